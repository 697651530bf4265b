/*
 * Checks live scoring one tap at a time, then over rallies, games and a whole match. ScoreCount
 * works out what a tap does to score and serve from the rally before it and returns the next
 * rally, so a caller has to hand each result's rally to the next call; Game does this and adds up
 * the points. The remaining tests cover which total a stat also counts towards, and the short
 * labels that stand for entries.
 */
#include "core/matches/live_rules.h"
#include "core/matches/match_result.h"
#include "core/matches/short_label.h"
#include "support/folder_test.h"

namespace volley {
namespace {

using enum Stat;
using enum Side;

constexpr ScoringRules RallyScoring;
constexpr ScoringRules SideOutScoring{.rallyScoring = false};
constexpr ScoringRules NoFastTrack{.fastTrack = false};

TEST(LiveRules, EachCountScoresAndPassesTheServeAsTheRulesSay)
{
    // Fields left out of an expected outcome are zero or false, so {{Opponent}} alone also demands
    // that nobody scores and no side out is counted.
    struct Case {
        ScoringRules rules;
        Side serving;
        Tap tap;
        RallyOutcome outcome; // The rally, our points, theirs, the player's, side out.
    };
    // Under side-out scoring our kill scores only while we serve; otherwise it just wins the
    // serve. Some counts reveal who served: our ace scores without a side out even if the opponent
    // was noted as serving, and a good serve corrects the server with no score. With the fast
    // track off a kill changes nothing, while Points still scores and leaves the serve alone.
    const std::vector<Case> cases{
        {SideOutScoring, Own, {Own, Kills}, {{Own}, 1, 0, 1}},
        {SideOutScoring, Opponent, {Own, Kills}, {{Own}, 0, 0, 0, true}},
        {RallyScoring, Opponent, {Own, SoloBlocks}, {{Own}, 1, 0, 1, true}},
        {SideOutScoring, Opponent, {Own, Aces}, {{Own}, 1, 0, 1}},
        {SideOutScoring, Opponent, {Own, ServeErrors}, {{Opponent}}},
        {RallyScoring, Own, {Own, ServeErrors}, {{Opponent}, 0, 1}},
        {SideOutScoring, Opponent, {Own, BlockErrors}, {{Opponent}, 0, 1}},
        {SideOutScoring, Own, {Own, ReceptionErrors}, {{Opponent}}},
        {RallyScoring, Opponent, {Own, GoodServes}, {{Own}}},
        {RallyScoring, Own, {Own, TwoPointPasses}, {{Opponent}}},
        {RallyScoring, Own, {Own, Digs}, {{Own}}},
        {SideOutScoring, Opponent, {Own, AssistedBlocks}, {{Own, true}, 0, 0, 0, true}},
        {SideOutScoring, Own, {Opponent, Aces}, {{Opponent}, 0, 1, 1}},
        {SideOutScoring, Own, {Opponent, Kills}, {{Opponent}}},
        {RallyScoring, Own, {Opponent, AssistedBlocks}, {{Opponent}, 0, 1, 1}},
        {SideOutScoring, Opponent, {Opponent, AttackErrors}, {{Own}, 0, 0, 0, true}},
        {RallyScoring, Own, {Opponent, ServeErrors}, {{Own}, 1, 0, 0, true}},
        {SideOutScoring, Own, {Opponent, AssistErrors}, {{Own}, 1}},
        {RallyScoring, Opponent, {Opponent, Receptions}, {{Own}}},
        {NoFastTrack, Opponent, {Own, Kills}, {{Opponent}}},
        {NoFastTrack, Opponent, {Own, Points}, {{Opponent}, 1}},
        {RallyScoring, Own, {Opponent, Points}, {{Own}, 0, 1}},
        // Taking a count back never rotates.
        {SideOutScoring, Own, {Own, Kills, -1}, {{Own}, -1, 0, -1}},
        {RallyScoring, Opponent, {Own, Kills, -1}, {{Opponent}, -1, 0, -1}},
        {RallyScoring, Opponent, {Opponent, AttackErrors, -1}, {{Opponent}, -1}},
    };
    // The loop variable must stay a reference: its distance from cases.data() is the case number
    // in a failure message.
    for (const Case& c : cases)
        EXPECT_EQ(ScoreCount({c.serving}, c.tap, c.rules), c.outcome) << "case " << &c - cases.data();
}

/// A game's score, kept by the rules alone.
struct Game {
    Rally rally;
    int own = 0;
    int opponent = 0;
    int sideOuts = 0;

    void Play(std::initializer_list<Tap> taps, const ScoringRules& rules = RallyScoring)
    {
        // The rally carries over from tap to tap, and between Play calls too, which lets a second
        // block see that the first has scored.
        for (const Tap& tap : taps) {
            const RallyOutcome outcome = ScoreCount(rally, tap, rules);
            rally = outcome.rally;
            own += outcome.ownPoints;
            opponent += outcome.opponentPoints;
            sideOuts += outcome.sideOut ? 1 : 0;
        }
    }
};

TEST(LiveRules, OurAssistedBlockScoresOnceARally)
{
    Game game;
    // Three taps give one point. The single side out also shows that a new game begins with the
    // opponent serving.
    game.Play({{Own, AssistedBlocks}, {Own, AssistedBlocks}, {Own, AssistedBlocks}});
    EXPECT_EQ(std::tie(game.own, game.sideOuts), std::tuple(1, 1));

    // The dig clears the mark that our block has scored, so the next block brings us to 2. The
    // opponent's assisted blocks are not held back this way: two taps are two points.
    game.Play({{Own, Digs}, {Own, AssistedBlocks}, {Opponent, AssistedBlocks}, {Opponent, AssistedBlocks}});
    EXPECT_EQ(std::tie(game.own, game.opponent), std::tuple(2, 2));
}

TEST(LiveRules, AFiveGameMatchComesOutAsItWasPlayed)
{
    // The opening tap agrees with the current server, so it moves neither score nor serve. In the
    // block variant two taps must still yield one point.
    const auto winRally = [](Game& game, int kind) {
        const bool serving = game.rally.serving == Own;
        game.Play({{Own, serving ? GoodServes : ThreePointPasses}});
        if (kind % 3 == 0)
            game.Play({{Own, Assists}, {Own, Kills}});
        else if (kind % 3 == 1)
            game.Play({{Own, AssistedBlocks}, {Own, AssistedBlocks}});
        else
            game.Play({{Own, Sets}, {Opponent, Digs}, {Opponent, AttackErrors}});
    };
    const auto loseRally = [](Game& game, int kind) {
        if (kind % 2 == 0)
            game.Play({{Own, Digs}, {Opponent, Kills}});
        else
            game.Play({{Own, game.rally.serving == Own ? ServeErrors : ReceptionErrors}});
    };

    constexpr std::array<std::pair<int, int>, GameCount> Scores{{{25, 20}, {23, 25}, {28, 26}, {14, 25}, {15, 13}}};
    MatchHeader header;
    for (int number = 0; number < GameCount; ++number) {
        const auto [own, opponent] = Scores[number];
        Game game;
        // Each round is lost before it is won, so every win up to the lower score takes the serve
        // back: 25-20 gives 20 side outs, and the last 5 wins come on our own serve. Winning first
        // would give 21, because the opponent serves at the start.
        for (int rally = 0; rally < std::max(own, opponent); ++rally) {
            if (rally < opponent)
                loseRally(game, rally);
            if (rally < own)
                winRally(game, rally);
        }
        EXPECT_EQ(std::tie(game.own, game.opponent, game.sideOuts), std::tuple(own, opponent, std::min(own, opponent)));
        header.points[number] = {QString::number(game.own), QString::number(game.opponent)};
    }
    SettleGamesWon(header, true);
    EXPECT_EQ(header.gamesWon, (Score{"3", "2"}));
}

TEST(LiveRules, AUserStatCountsTowardsATotalOnlyUnderItsName)
{
    const UserStatNames factory;
    const UserStatNames renamed({"Tips", "Points", "Jump", "s-off", "A", "B", "Touches", "C"});
    // Each row holds a stat, its total under the factory names and its total under the renamed
    // ones. GoodAttacks counts towards Attacks only under the factory names, AttackErrors under
    // both. ServeRatingPoints goes the other way and gains Serves with the renamed list.
    const std::vector<std::tuple<Stat, std::optional<Stat>, std::optional<Stat>>> cases{
        {AttackErrors, Attacks, Attacks}, {Assists, Sets, Sets},
        {Aces, Serves, Serves},           {ReceptionErrors, Receptions, Receptions},
        {GoodAttacks, Attacks, {}},       {GoodServes, Serves, {}},
        {ServeRatingPoints, {}, Serves},  {ThreePointPasses, Receptions, {}},
        {TwoPointPasses, Receptions, {}}, {OnePointPasses, Receptions, {}},
        {BlockErrors, BlockAttempts, {}}, {Digs, {}, {}}};
    for (const auto& [stat, underFactoryNames, underOthers] : cases) {
        EXPECT_EQ(RelatedStat(stat, factory), underFactoryNames) << NumberOf(stat);
        EXPECT_EQ(RelatedStat(stat, renamed), underOthers) << NumberOf(stat);
    }
}

TEST(ShortLabels, StandForTheEntryTheyWereMadeFrom)
{
    const QStringList entries{"Ann Lee", "12 Bea Cruz", "     7 Cy", "Dot", "     Eve Fox", "Gus  Hay"};
    // A number takes precedence over the name and gets one leading blank. Otherwise the label is
    // the first letter and the character after the next blank, which for "Gus  Hay" is the second
    // blank.
    const QStringList labels{"AL", " 12", " 7", "D", "EF", "G "};
    for (int place = 0; place < entries.size(); ++place) {
        EXPECT_EQ(ShortLabel(entries[place]), labels[place]);
        EXPECT_EQ(FindByShortLabel(entries, labels[place]), place);
    }
    // A number is found without its leading blank as well.
    EXPECT_EQ(FindByShortLabel(entries, "7"), 2);
    EXPECT_EQ(FindByShortLabel(entries, "ZZ"), std::nullopt);
}

} // namespace
} // namespace volley
