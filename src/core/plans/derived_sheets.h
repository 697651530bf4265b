// What one sheet of a plan takes from the others: the combined schedule, the draft, and the players' ratings.
#pragma once

#include "core/plans/plan.h"
#include "core/settings/planner_options.h"

namespace volley {

/// Refills the Combined sheet from Game and Practice, earliest first, or the Draft sheet from Ratings, by name.
/// False for every other sheet, which is left alone.
bool RebuildSheet(Plan& plan, int sheet, const PlannerOptions& options);

/// Rates each player who has no team yet as speed plus offense plus defense, if that is more than 0.
void CalculateRatings(Sheet& ratings);

} // namespace volley
