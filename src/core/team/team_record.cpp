/*
 * Adds up games and counts wins, losses and ties over the matches that are not deleted, giving no
 * record at all once a total leaves the signed 16-bit range.
 */
#include "core/team/team_record.h"

#include "core/text/numbers.h"

#include <utility>

namespace volley {

std::optional<QString> TeamRecord::Ratio() const
{
    if (gamesLost <= 0)
        return std::nullopt;
    // The cast keeps the fraction: 7 won and 2 lost give 3.5, where whole numbers would give 3.
    return FormatDigits(static_cast<double>(gamesWon) / gamesLost, "##.##");
}

std::optional<TeamRecord> CalcTeamRecord(const MatchFile& matches)
{
    if (matches.IsCutShort())
        return std::nullopt;

    TeamRecord record;
    for (int number = 1; number <= matches.Count(); ++number) {
        const MatchHeader match = matches.Header(number);
        if (match.IsDeleted())
            continue;

        const double won = LeadingNumber(match.gamesWon.own);
        const double lost = LeadingNumber(match.gamesWon.opponent);
        record.gamesWon = WholeNumber(record.gamesWon + won);
        record.gamesLost = WholeNumber(record.gamesLost + lost);
        if (!std::in_range<qint16>(record.gamesWon) || !std::in_range<qint16>(record.gamesLost))
            return std::nullopt;
        // Three games to one is a win, one to one a tie, and a forfeit without games a tie as
        // well.
        if (won + lost > 0 || match.IsForfeit())
            ++(won > lost ? record.wins : won < lost ? record.losses : record.ties);
    }
    return record;
}

} // namespace volley
