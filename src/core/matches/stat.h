// The 52 stats of the program, by their stored numbers.
#pragma once

#include <array>
#include <cstddef>

namespace volley {

/// The stats that the coach names bear their factory names here.
enum class Stat {
    // Entered by rotation and attack type.
    Kills,
    Attacks,
    AttackErrors,
    Assists,
    Sets,
    AssistErrors,
    GoodAttacks,
    Points,
    // Entered by rotation.
    Aces = 8,
    Serves,
    ServeErrors,
    GoodServes,
    ServeRatingPoints,
    TwoPointPasses,
    Receptions,
    ReceptionErrors,
    ThreePointPasses,
    SoloBlocks,
    AssistedBlocks,
    BlockErrors,
    BlockAttempts,
    Digs,
    OnePointPasses,
    // Entered for the game as a whole; the two ratings are computed.
    Games = 23,
    CenterlineViolations,
    BallHandlingErrors,
    User2,
    PassingRating,
    ServeRating,
    User3,
    User4,
    User5,
    User6,
    User7,
    User8,
    // Derived.
    KillEfficiency = 35,
    KillsPerGame,
    AssistEfficiency,
    AssistsPerGame,
    AttacksPerGame,
    DigsPerGame,
    ServeEfficiency,
    ReceivingEfficiency,
    BlocksPerGame,
    BlockEfficiency,
    PointsPerGame,
    ServesPerGame,
    TotalBlocks,
    AcesPerGame,
    AcePercentage,
    AcesPerError,
    Matches = 51,
};

constexpr int StatCount = 52;
constexpr int StatBoxCount = 35;

constexpr int NumberOf(Stat stat)
{
    return static_cast<int>(stat);
}

constexpr bool HasAttackTypes(Stat stat)
{
    return stat < Stat::Aces;
}

constexpr bool HasRotations(Stat stat)
{
    return stat < Stat::Games;
}

/// The stats from `First` to `Last`, in the order of their numbers.
template <Stat First, Stat Last>
constexpr auto StatRange = [] {
    std::array<Stat, NumberOf(Last) - NumberOf(First) + 1> stats{};
    for (int number = NumberOf(First); Stat & stat : stats)
        stat = static_cast<Stat>(number++);
    return stats;
}();

constexpr auto AllStats = StatRange<Stat::Kills, Stat::Matches>;
/// The stats that have a box on the Game Form.
constexpr auto BoxStats = StatRange<Stat::Kills, Stat::User8>;

/// One `T` for every stat.
template <typename T>
struct PerStat {
    std::array<T, StatCount> values{};

    constexpr T& operator[](Stat stat) { return values[static_cast<std::size_t>(stat)]; }
    constexpr const T& operator[](Stat stat) const { return values[static_cast<std::size_t>(stat)]; }
    bool operator==(const PerStat&) const = default;
};

using StatValues = PerStat<float>;

} // namespace volley
