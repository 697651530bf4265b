/*
 * Works out what one tap changes, without keeping state: ScoreCount takes the rally as it stood
 * and returns the new rally with the points to add. It settles who is serving from the tapped
 * stat, then lets EndRally hand out the point and the serve. The returned rally has to go into the
 * next call, or side outs and assisted blocks are miscounted. RelatedStat stands apart and names
 * the total that a stat belongs to.
 */
#include "core/matches/live_rules.h"

#include "core/text/fields.h"

#include <algorithm>

namespace volley {
namespace {

using enum Stat;

bool IsOneOf(Stat stat, std::initializer_list<Stat> stats)
{
    return std::ranges::find(stats, stat) != stats.end();
}

bool IsServe(Stat stat)
{
    return IsOneOf(stat, {Aces, Serves, ServeErrors, GoodServes});
}

bool IsReception(Stat stat)
{
    return IsOneOf(stat, {Receptions, ThreePointPasses, TwoPointPasses, OnePointPasses});
}

bool WinsRally(Stat stat)
{
    return IsOneOf(stat, {Kills, Aces, SoloBlocks, AssistedBlocks});
}

bool LosesRally(Stat stat)
{
    return IsOneOf(stat, {AttackErrors, AssistErrors, ServeErrors, ReceptionErrors, BlockErrors});
}

void Award(RallyOutcome& outcome, Side side, int points)
{
    (side == Side::Own ? outcome.ownPoints : outcome.opponentPoints) += points;
}

/// Awards the point if the rules give `winner` one, and the serve. Returns whether there was a point.
bool EndRally(RallyOutcome& outcome, Side winner, int step, const ScoringRules& rules)
{
    // Read before the serve moves below: without rally scoring, the point depends on who served
    // this rally.
    const bool served = outcome.rally.serving == winner;
    const bool scores = served || rules.rallyScoring;
    if (scores)
        Award(outcome, winner, step);
    // Taking a count back (step -1) is never a side out, so with us as the winner it leaves the
    // serve where it is.
    outcome.sideOut = winner == Side::Own && !served && step > 0;
    if (winner == Side::Opponent || outcome.sideOut)
        outcome.rally.serving = winner;
    return scores;
}

void ScoreOwnAssistedBlock(RallyOutcome& outcome, int step, const ScoringRules& rules)
{
    const bool scored = EndRally(outcome, Side::Own, step, rules);
    // EndRally runs for the second blocker too. Say the opponent serves without rally scoring: the
    // first block is a side out without a point, and the second, now on our serve, would score 1
    // but for this reset.
    if (outcome.rally.blockCounted)
        outcome.ownPoints = 0;
    outcome.rally.blockCounted |= scored || outcome.sideOut;
}

} // namespace

Side SideOf(const QString& entry)
{
    return entry.contains(u"OPPONENT", Qt::CaseInsensitive) ? Side::Opponent : Side::Own;
}

RallyOutcome ScoreCount(const Rally& rally, const Tap& tap, const ScoringRules& rules)
{
    // The mark lasts through a run of assisted blocks; a tap of another stat clears it.
    RallyOutcome outcome{.rally = {rally.serving, rally.blockCounted && tap.stat == AssistedBlocks}};
    if (tap.stat == Points)
        Award(outcome, tap.side, tap.step);
    if (!rules.fastTrack)
        return outcome;

    const Side other = tap.side == Side::Own ? Side::Opponent : Side::Own;
    // A serve or a pass shows who is serving, whatever the rally said, so our ace scores even
    // without rally scoring. This has to come before EndRally, which compares the server with the
    // winner.
    if (IsServe(tap.stat))
        outcome.rally.serving = tap.side;
    else if (IsReception(tap.stat))
        outcome.rally.serving = other;

    if (tap.stat == AssistedBlocks && tap.side == Side::Own)
        ScoreOwnAssistedBlock(outcome, tap.step, rules);
    else if (WinsRally(tap.stat))
        outcome.playerPoints = EndRally(outcome, tap.side, tap.step, rules) ? tap.step : 0;
    else if (LosesRally(tap.stat))
        EndRally(outcome, other, tap.step, rules);
    return outcome;
}

std::optional<Stat> RelatedStat(Stat stat, const UserStatNames& names)
{
    const auto when = [](bool named, Stat total) { return named ? std::optional(total) : std::nullopt; };
    const QString name = names.Name(stat);
    switch (stat) {
    case Kills:
    case AttackErrors: return Attacks;
    case Assists:
    case AssistErrors: return Sets;
    case Aces:
    case ServeErrors: return Serves;
    case ReceptionErrors: return Receptions;
    case GoodAttacks: return when(SameText(name.left(4), u"GOOD"), Attacks);
    case GoodServes: return when(SameText(name.left(4), u"GOOD"), Serves);
    case ServeRatingPoints: return when(SameText(name, u"S-OFF"), Serves);
    case ThreePointPasses: return when(SameText(name, u"3PT"), Receptions);
    case TwoPointPasses: return when(SameText(name, u"2PT"), Receptions);
    case OnePointPasses: return when(SameText(name, u"1PT"), Receptions);
    // These three depend on the name of the BlockAttempts box, not on their own names.
    case SoloBlocks:
    case AssistedBlocks:
    case BlockErrors: return when(SameText(names.Name(BlockAttempts), u"BLOCK ATT"), BlockAttempts);
    default: return std::nullopt;
    }
}

} // namespace volley
