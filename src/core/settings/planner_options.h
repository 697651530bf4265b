// The check marks of the planner's Table menu, kept in planner.ini.
#pragma once

#include <QString>

namespace volley {

struct PlannerOptions {
    bool autoNumber = true;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;

    bool operator==(const PlannerOptions&) const = default;
};

/// A missing file, and each missing line, leaves the values above. Throws FileError for a file that is there but cannot
/// be read.
PlannerOptions ReadPlannerOptions();
void WritePlannerOptions(const PlannerOptions& options);

} // namespace volley
