/*
 * Settles a header's scores in place, reading the typed texts as numbers. When the games are
 * counted from the points, TakeOpponentPoints has to run before SettleGamesWon for the raised
 * scores to count.
 */
#include "core/matches/match_result.h"

#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>

namespace volley {

bool IsLeftOutOfTotals(const QString& name)
{
    const QString capitals = TrimBlanks(name).toUpper();
    return capitals.endsWith(u"OPPONENT") || capitals.endsWith(u"OPPONENTS");
}

void TakeOpponentPoints(MatchHeader& header, const MatchStats& opponent)
{
    for (int game = 1; game <= GameCount; ++game) {
        QString& score = header.points[game - 1].opponent;
        const int counted = WholeNumber(opponent[game].At(Stat::Points, {}));
        // A count of 0 replaces nothing, so an empty score stays empty.
        if (counted > std::max(0.0, LeadingNumber(score)))
            score = QString::number(counted);
    }
}

void SettleGamesWon(MatchHeader& header, bool fromPoints)
{
    qint64 won = fromPoints ? 0 : WholeNumber(header.gamesWon.own);
    qint64 lost = fromPoints ? 0 : WholeNumber(header.gamesWon.opponent);
    for (const Score& game : header.points) {
        // A tie counts for neither side: 25-20, 20-25 and 15-15 give 1 to 1. For typed figures the
        // lead is 0, so the loop adds nothing.
        const double lead = fromPoints ? LeadingNumber(game.own) - LeadingNumber(game.opponent) : 0;
        won += lead > 0 ? 1 : 0;
        lost += lead < 0 ? 1 : 0;
    }
    if (won + lost > 0)
        header.gamesWon = {QString::number(won), QString::number(lost)};
}

} // namespace volley
