/*
 * Checks games back from a leader that need not have the most wins: 10-5 trails 9-2 by ((9 - 10) +
 * (5 - 2)) / 2 = 1.
 */
#include "core/reports/games_back.h"

#include <gmock/gmock.h>

namespace volley {
namespace {

TEST(GamesBackTest, CountsFromTheLeaderAndIsNeverNegative)
{
    const struct {
        std::vector<WinsAndLosses> teams;
        std::vector<double> behind;
    } cases[] = {
        {{{10, 2}, {8, 4}, {10, 3}, {5, 5}}, {0, 2, .5, 4}},
        {{{10, 5}, {9, 2}}, {1, 0}},
        {{{1, 4}, {2, 3}}, {1, 0}},
        {{{0, 2}, {0, 1}}, {1, .5}},
        {{}, {}},
    };
    for (const auto& [teams, behind] : cases)
        EXPECT_EQ(GamesBack(teams), behind);
}

} // namespace
} // namespace volley
