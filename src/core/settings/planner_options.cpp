/*
 * Keeps the planner's numbering and sort choices as three flag lines.
 */
#include "core/settings/planner_options.h"

#include "core/files/files.h"
#include "core/text/fields.h"

namespace volley {
namespace {

constexpr auto FileName = "planner.ini";

} // namespace

PlannerOptions ReadPlannerOptions()
{
    const QStringList lines = ReadLinesIfPresent(FileName).value_or(QStringList());
    // An empty file leaves numbering on. The third line alone decides the sort order; the second
    // is written as its opposite but not consulted here.
    return {lines.isEmpty() || ParseFlag(lines[0]),
            ParseFlag(lines.value(2)) ? Qt::DescendingOrder : Qt::AscendingOrder};
}

void WritePlannerOptions(const PlannerOptions& options)
{
    const bool ascending = options.sortOrder == Qt::AscendingOrder;
    WriteLines(FileName, {FlagText(options.autoNumber), FlagText(ascending), FlagText(!ascending)});
}

} // namespace volley
