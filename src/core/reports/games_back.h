// How many games each team of a league stands behind the leader.
#pragma once

#include <span>
#include <vector>

namespace volley {

struct WinsAndLosses {
    double wins = 0;
    double losses = 0;
};

/// One value for each team, in their order, and none negative. The leader is the first team with the most wins (a
/// record of 0-0 while nobody has won), unless another stands better: then it is the one with most wins over losses.
std::vector<double> GamesBack(std::span<const WinsAndLosses> teams);

} // namespace volley
