// Plays a match rally by rally, and counts every touch of our players.
#pragma once

#include "core/matches/match.h"

#include <map>
#include <random>
#include <vector>

namespace volley {

/// Chance that is the same with every standard library, which the distributions of <random> are not.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int Below(qsizetype limit) { return static_cast<int>(engine_() % static_cast<unsigned>(limit)); }
    int Between(int least, int most) { return least + Below(most - least + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

    /// The place of one of `weights`, each as likely as it is great.
    int Weighted(std::initializer_list<int> weights);

private:
    std::mt19937 engine_;
};

constexpr int CourtSize = 6;

/// Players are known by their places on the roster. A place also tells the role: the setter first, then the others in
/// serving order, and so on for each further six.
constexpr int RoleOf(int player)
{
    return player % CourtSize;
}

/// The role that stands in `zone` of the court. Zone 1 serves, and 2 to 4 are at the net.
constexpr int RoleIn(int zone, int rotation)
{
    return (zone + rotation - 2) % CourtSize;
}

struct Selection {
    std::array<int, CourtSize> starters; ///< By role.
    std::vector<int> substitutes;
};

struct PlayedMatch {
    std::array<Score, GameCount> points;
    std::map<int, MatchStats> stats; ///< Of everyone selected.
};

/// Best of five, with rally scoring. `threat` is the percentage of the opponent's attacks that are kills.
PlayedMatch PlayMatch(Dice& dice, const Selection& selection, int threat, int attackTypeCount);

} // namespace volley
