// The plan file: a report of three pages, one for each sheet, with the plan's type as subject and the notes as heading.
#pragma once

#include "core/plans/plan.h"

#include <optional>

namespace volley {

/// The pages follow in their order, but for sheet `first`, which is put in front.
QStringList FormatPlan(const Plan& plan, int first = 0);

/// Nothing for lines that are no whole plan.
std::optional<Plan> ParsePlan(const QStringList& lines);

} // namespace volley
