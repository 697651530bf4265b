/*
 * Decodes and parses one team's league file at a time, then spreads it over three tables: the
 * players go to a table that the caller holds, the team totals and the standings to pages that
 * LeagueMerge keeps. Values find their columns by heading text, so rows can join a page whose
 * columns stand in another order. The first row of each table must therefore be its headings
 * before Add runs. A FileError part way through a file does not discard the lines read before it.
 */
#include "core/reports/league_merge.h"

#include "core/stats/stat_rows.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <utility>

namespace volley {
namespace {

const QString TotalsSubject = "Team Totals";
const QString StandingsSubject = "League Standings:";
const QStringList StandingsHeadings{
    "Team",  "Year",   "Wins",    "Losses",    "Ties", "Winning%", "Run Scored (RS)", "Runs Given Up (RGU)",
    "Ratio", "Avg RS", "Avg RGU", "Games Back"};

// `stats` must have one entry for each heading, as StatsUnder returns it. Team and name are
// written last, over whatever a stat put there.
QStringList Cells(const LeagueRow& row, const QStringList& headings, const std::vector<std::optional<Stat>>& stats)
{
    QStringList cells;
    for (const std::optional<Stat>& stat : stats)
        cells << (stat ? SignedNumber(row.values[*stat]) : QString());
    if (const qsizetype team = headings.indexOf("Team"); team >= 0)
        cells[team] = row.teamText;
    // Without a "Name" heading the name takes the first column, so there must be at least one
    // heading.
    cells[std::max<qsizetype>(headings.indexOf("Name"), 0)] = row.name;
    return cells;
}

/// In the order of StandingsHeadings, without the games back.
QStringList StandingsCells(const LeagueRecord& record, bool perMille)
{
    const MatchTally& tally = record.tally;
    const double matches = tally.Matches();
    // A tie counts as half a win: 6 wins and 2 ties in 10 matches give 0.7, shown as 700 or 0.700.
    // A team without matches gets 0 instead of a division by zero.
    const double share = matches > 0 ? (tally.wins + tally.ties / 2) / matches : 0;
    // Quotients of counts, rounded as the fractions that they are.
    const auto average = [&](double sum) { return matches > 0 ? FormatDigits(sum / matches, "####0.0") : "0"; };
    return {record.team,
            record.year,
            ShortNumber(tally.wins),
            ShortNumber(tally.losses),
            ShortNumber(tally.ties),
            perMille ? FormatDigits(share * 1000, "####0") : FormatDigits(share, "#####0.000"),
            ShortNumber(tally.scored),
            ShortNumber(tally.given),
            FormatDigits(tally.given > 0 ? tally.scored / tally.given : 0, "####0.0") + ":1",
            average(tally.scored),
            average(tally.given)};
}

} // namespace

LeagueTeam ParseLeagueTeam(const QString& fileName, const QStringList& lines)
{
    if (lines.isEmpty())
        return {.failure = ErrorNumber::PastEndOfFile};

    LeagueTeam team;
    // The team is filled in as the lines are decoded, so a line that fails leaves everything
    // before it in place. Only FileError is caught.
    try {
        const QString first = DecodeLeagueLine(lines.front());
        const std::optional<LeagueHeader> header = LeagueHeader::Parse(first);
        team.entry = TrimBlanks(header ? header->team + u':' + header->date : fileName + u':');
        if (!header)
            team.note = first;
        if (lines.size() > 1)
            team.record = LeagueRecord::Parse(DecodeLeagueLine(lines[1]));
        for (const QString& line : lines.mid(2))
            team.rows.push_back(LeagueRow::Parse(DecodeLeagueLine(line)));
    } catch (const FileError& error) {
        team.failure = error.Number();
    }
    return team;
}

LeagueMerge::LeagueMerge(MergeOptions options, const QString& title, ReportPage totals, ReportPage standings)
    : options_(std::move(options)), totals_(std::move(totals)), standings_(std::move(standings))
{
    // A given page is continued only if it has the expected subject and at least its heading row.
    if (totals_.subject != TotalsSubject || totals_.rows.empty())
        totals_ = {.subject = TotalsSubject, .heading = {title, "Team Totals:"}, .rows = {HeadingRow()}};
    if (standings_.subject != StandingsSubject || standings_.rows.empty())
        standings_ = {.subject = StandingsSubject, .heading = {title, StandingsSubject}, .rows = {StandingsHeadings}};

    // Teams can only be ranked when all their percentages have one scale.
    if (standings_.rows.size() > 1) {
        // The first team already listed decides for all: "0.700" has a point and turns per mille
        // off, "700" turns it on. Without that column, value(-1) is empty and the option stands.
        const QString earlier = standings_.rows[1].value(standings_.rows[0].indexOf("Winning%"));
        if (!earlier.isEmpty())
            options_.perMille = !earlier.contains(u'.');
    }
}

QStringList LeagueMerge::HeadingRow() const
{
    return QStringList{"Name", "Team"} + ColumnHeadings(options_.layout, options_.abbreviated);
}

void LeagueMerge::Add(const LeagueTeam& team, Table& players)
{
    if (team.record)
        AddStandings(*team.record);

    const StatColumns playerStats = StatsUnder(players.front());
    const StatColumns totalStats = StatsUnder(totals_.rows.front());
    for (const LeagueRow& row : team.rows) {
        const bool isTotals = row.IsTeamTotals();
        Table& table = isTotals ? totals_.rows : players;
        table.push_back(Cells(row, table.front(), isTotals ? totalStats : playerStats));
    }
}

QString LeagueMerge::Heading(Stat stat, bool abbreviated) const
{
    const StatHeading& heading = options_.layout.headings[stat];
    return abbreviated ? heading.brief : heading.full;
}

LeagueMerge::StatColumns LeagueMerge::StatsUnder(const QStringList& headings) const
{
    // Two stats may have one heading. The selected ones then come first, from left to right, and none comes twice.
    std::vector<Stat> unplaced(options_.layout.order.begin(), options_.layout.order.end());
    std::ranges::stable_partition(unplaced, [this](Stat stat) { return options_.layout.headings[stat].selected; });

    StatColumns stats(headings.size());
    // The report's own form of headings is matched first, then the other, so a page made with full
    // headings can still take rows from a merge that uses brief ones. A stat placed in the first
    // pass is gone from `unplaced` by the second.
    for (const bool abbreviated : {options_.abbreviated, !options_.abbreviated}) {
        for (qsizetype column = 0; column < headings.size(); ++column) {
            const auto stat = std::ranges::find(unplaced, TrimBlanks(headings[column]), [&](Stat candidate) {
                return TrimBlanks(Heading(candidate, abbreviated));
            });
            if (!stats[column] && stat != unplaced.end()) {
                stats[column] = *stat;
                unplaced.erase(stat);
            }
        }
    }
    return stats;
}

void LeagueMerge::AddStandings(const LeagueRecord& record)
{
    const QStringList cells = StandingsCells(record, options_.perMille);
    QStringList row;
    // A heading that is not in StandingsHeadings has index -1 and gets an empty cell. So does
    // "Games Back": its index is 11, and the cells end at 10.
    for (const QString& heading : std::as_const(standings_.rows.front()))
        row << cells.value(StandingsHeadings.indexOf(heading));
    standings_.rows.push_back(row);
}

} // namespace volley
