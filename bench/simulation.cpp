/*
 * Plays a match as chains of weighted chances. PlayMatch makes a Game for each game until one side
 * has three, Play runs rallies until the score decides it, and in a rally each step returns where
 * the ball stands, which picks the next step. Count records a touch in the player's stats for that
 * game, under the rotation of the moment. Game works on the Dice and PlayedMatch of its caller,
 * and once the last game is over Complete fills in the ratings and match totals.
 */
#include "simulation.h"

#include "core/matches/box_values.h"

#include <algorithm>
#include <numeric>

namespace volley {
namespace {

using enum Stat;

constexpr int GamesToWin = 3;
constexpr int Setter = 0;

/// Where a rally stands after a touch.
enum class Ball { Ours, Theirs, Won, Lost };

class Game {
public:
    Game(Dice& dice, PlayedMatch& match, int number, int threat)
        : dice_(dice), match_(match), number_(number), threat_(threat), serving_(dice.Chance(50))
    {
    }

    /// True when we win.
    bool Play(const Selection& selection)
    {
        for (const int starter : selection.starters)
            SendIn(starter);
        // Each substitute is sure of one of the games that every match has, and may get into the others.
        std::multimap<int, int> entries;
        // With three substitutes, the first is sure of game 1, the second of 2, the third of 3.
        // They enter at a total of 12 to 24 points, which a game to 25 is bound to reach.
        for (int turn = 0; const int substitute : selection.substitutes) {
            if (turn++ % GamesToWin + 1 == number_ || dice_.Chance(30))
                entries.emplace(dice_.Between(12, 24), substitute);
        }

        const int target = number_ == GameCount ? 15 : 25;
        int own = 0;
        int theirs = 0;
        while (std::max(own, theirs) < target || std::abs(own - theirs) < 2) {
            // The total grows by one with each rally, so no entry comes up twice.
            for (auto [entry, end] = entries.equal_range(own + theirs); entry != end; ++entry)
                SendIn(entry->second);
            const bool won = PlayRally();
            ++(won ? own : theirs);
            // We rotate on winning the serve back, and after 6 comes 1 again.
            if (won && !serving_)
                rotation_ = rotation_ % RotationCount + 1;
            serving_ = won;
        }
        match_.points[number_ - 1] = {QString::number(own), QString::number(theirs)};
        return own > theirs;
    }

private:
    bool PlayRally()
    {
        Ball ball = serving_ ? Serve() : Receive();
        while (ball == Ball::Ours || ball == Ball::Theirs)
            ball = ball == Ball::Ours ? Attack() : Defend();
        return ball == Ball::Won;
    }

    Ball Serve()
    {
        constexpr int AceRating = 4;
        const int server = In(1);
        Count(server, {Serves});
        const int rating = dice_.Weighted({9, 30, 32, 20, 9});
        for (int point = 0; point < rating; ++point)
            Count(server, {ServeRatingPoints});
        if (rating == 0)
            return Count(server, {ServeErrors}, Ball::Lost);
        return rating == AceRating ? Count(server, {Aces, Points}, Ball::Won)
                                   : Count(server, {GoodServes}, Ball::Theirs);
    }

    Ball Receive()
    {
        constexpr std::array Passes{ReceptionErrors, OnePointPasses, TwoPointPasses, ThreePointPasses};
        if (dice_.Chance(10))
            return Ball::Won;
        const Stat pass = Passes[dice_.Weighted({8, 19, 35, 38})];
        return Count(AnyOf({5, 6, 6, 1}), {Receptions, pass}, pass == ReceptionErrors ? Ball::Lost : Ball::Ours);
    }

    Ball Attack()
    {
        const int hitter = AnyOf({4, 4, 4, 3, 3, 2, 2, 6});
        const int helper = dice_.Chance(10) ? AnyOf({1, 5}) : hitter;
        // If the helper drawn is the hitter, the setter sets after all.
        const int setter = helper == hitter ? court_[Setter] : helper;
        const int type = AttackType(hitter);
        Count(setter, {Sets}, {}, type);
        if (dice_.Chance(2))
            return Count(setter, {AssistErrors, BallHandlingErrors}, Ball::Lost, type);
        if (dice_.Chance(1))
            return Count(hitter, {CenterlineViolations}, Ball::Lost);

        Count(hitter, {Attacks}, {}, type);
        // A fixed bonus of 0 to 12 that makes some hitters better throughout: player 1 has 7,
        // player 2 has 1. The weights below need not sum to 100, as Weighted adds them up.
        const int skill = hitter * 7 % 13;
        switch (dice_.Weighted({30 + skill, 14, 50})) {
        case 0: Count(setter, {Assists}, {}, type); return Count(hitter, {Kills, Points}, Ball::Won, type);
        case 1: return Count(hitter, {AttackErrors}, Ball::Lost, type);
        default: return Count(hitter, {GoodAttacks}, Ball::Theirs, type);
        }
    }

    Ball Defend()
    {
        if (dice_.Chance(11))
            return Ball::Won;
        // Drawn even when no blocker is needed; moving it into the cases would change the draws
        // that follow.
        const int blocker = In(dice_.Chance(50) ? 2 : 4);
        switch (dice_.Weighted({2, 4, 2, 14, 78})) {
        case 0: return Count(In(dice_.Between(2, 4)), {BlockAttempts, SoloBlocks, Points}, Ball::Won);
        case 1:
            // Two players share the block, but the point goes to one of them, so the rally counts
            // once.
            Count(In(3), {BlockAttempts, AssistedBlocks});
            return Count(blocker, {BlockAttempts, AssistedBlocks, Points}, Ball::Won);
        case 2: return Count(blocker, {BlockAttempts, BlockErrors}, Ball::Lost);
        case 3: Count(In(dice_.Between(2, 4)), {BlockAttempts}); break;
        default: break;
        }
        if (dice_.Chance(threat_))
            return Ball::Lost;
        return Count(In(std::array{1, 5, 6}[dice_.Below(3)]), {Digs}, Ball::Ours);
    }

    /// Mostly the type that goes with the hitter's zone, where the team has it.
    int AttackType(int hitter)
    {
        const int count = Stats(hitter).AttackTypeCount();
        // Types count from 1. A back-row hitter goes with type 5, so a team with four types draws
        // any of them instead.
        const int usual = hitter == In(4) ? 2 : hitter == In(3) ? 3 : hitter == In(2) ? 4 : 5;
        return usual <= count && dice_.Chance(75) ? usual : dice_.Between(1, count);
    }

    int In(int zone) const { return court_[RoleIn(zone, rotation_)]; }

    /// The player in one of the zones, but never the setter.
    int AnyOf(std::initializer_list<int> zones)
    {
        // This ends because just one setter is on the court, as long as the zones name at least
        // two different ones.
        for (;;) {
            if (const int player = In(zones.begin()[dice_.Below(std::ssize(zones))]); RoleOf(player) != Setter)
                return player;
        }
    }

    void SendIn(int player)
    {
        // The newcomer replaces whoever has the same role. Games is set, not added to, so it stays
        // 1 however often a player is sent in.
        court_[RoleOf(player)] = player;
        Stats(player).Set(Games, {}, 1);
    }

    /// Counts a touch, and passes on what comes of it.
    Ball Count(int player, std::initializer_list<Stat> stats, Ball next = {}, int attackType = 1)
    {
        const BreakdownCell cell{rotation_, attackType};
        StatVector& counts = Stats(player);
        for (const Stat stat : stats)
            counts.Set(stat, cell, counts.At(stat, cell) + 1);
        return next;
    }

    StatVector& Stats(int player) { return match_.stats.at(player)[number_]; }

    Dice& dice_;
    PlayedMatch& match_;
    int number_;
    int threat_;
    bool serving_;
    int rotation_ = 1;
    std::array<int, CourtSize> court_{}; ///< By role.
};

/// Stores each game's ratings and adds the games up, as saving a player does.
void Complete(MatchStats& stats)
{
    for (int game = 1; game <= GameCount; ++game) {
        // The ratings come first, since the sum into MatchSlot must include them. Running this
        // twice would count the games twice.
        const StatValues boxes = BoxValues(stats[game], {});
        for (const Stat rating : {PassingRating, ServeRating})
            stats[game].Set(rating, {}, boxes[rating]);
        stats[MatchSlot] += stats[game];
    }
}

} // namespace

int Dice::Weighted(std::initializer_list<int> weights)
{
    // With {8, 19, 35, 38} and a draw of 30, the rest goes 22, 3, -32, which gives place 2. A
    // weight of 0 is never chosen, and the sum must be above 0.
    int rest = Below(std::accumulate(weights.begin(), weights.end(), 0));
    return static_cast<int>(std::ranges::find_if(weights, [&](int weight) { return (rest -= weight) < 0; }) -
                            weights.begin());
}

PlayedMatch PlayMatch(Dice& dice, const Selection& selection, int threat, int attackTypeCount)
{
    PlayedMatch match;
    for (const int player : selection.starters)
        match.stats[player] = EmptyMatchStats(attackTypeCount);
    for (const int player : selection.substitutes)
        match.stats[player] = EmptyMatchStats(attackTypeCount);

    // At 2 to 1 the next is game 4, and 2 + 2 + 1 makes 5 the highest number.
    for (int won = 0, lost = 0; std::max(won, lost) < GamesToWin;)
        ++(Game(dice, match, won + lost + 1, threat).Play(selection) ? won : lost);
    for (auto& [player, stats] : match.stats)
        Complete(stats);
    return match;
}

} // namespace volley
