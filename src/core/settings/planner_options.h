// The check marks of the planner's Table menu, kept in planner.ini.
#pragma once

#include <QString>

namespace volley {

struct PlannerOptions {
    bool autoNumber = true;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};

/// A missing file, and each missing line, leaves the values above.
PlannerOptions ReadPlannerOptions();
void WritePlannerOptions(const PlannerOptions& options);

} // namespace volley
