/*
 * Compiles a season request into report pages or into the lines of a league file. Both entry
 * points build one SeasonReader, which must read the matches before any player, and then walk the
 * roster with ReadPlayers. The report path repeats that walk for every section it lays out and
 * passes the players to a SectionWriter; the league path walks once and gives up unless all files
 * could be read. AddUpTeam makes the team rows for both. The player lists hold references into the
 * request and the reader, so both have to outlive them.
 */
#include "core/stats/season_report.h"

#include "core/stats/derived_stats.h"
#include "core/stats/report_layout.h"
#include "core/stats/stat_rows.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <span>

namespace volley {
namespace {

using enum ReportOption;

// Copying an entry, as AddUpTeam does for its listed players, copies two references and no stats.
struct ReportedPlayer {
    const Player& player;
    const PlayerSeason& season;
};
using ReportedPlayers = std::vector<ReportedPlayer>;

bool IsReported(const Player& player, const SeasonRequest& request)
{
    // Any other subject is a player's name, compared without leading blanks. A player asked for by
    // name is reported even if he is a coach or stands for the opponents, whatever the options
    // say.
    if (request.subject != TeamSubject && request.subject != EveryPlayerSubject)
        return TrimLeft(player.name) == TrimLeft(request.subject);
    if (player.IsOpponents() && !request.definition.Has(OpponentsStats))
        return false;
    // The "~" keeps a word from matching across the two fields: position "CO" with number "ACH" is
    // no coach, while "Head Coach" in either field is.
    const bool isCoach = QString(player.position + u'~' + player.number).contains(u"COACH", Qt::CaseInsensitive);
    return !isCoach || request.subject == EveryPlayerSubject || request.definition.Has(ShowCoaches);
}

bool HasLeftTheTeam(const Player& player)
{
    const QString position = TrimBlanks(player.position);
    return SameText(position, u"OFF- CUT FROM TEAM") || SameText(position, u"TRADED");
}

/// Whether reading stopped at a player whose file failed.
bool EndsAtDamagedFile(const ReportedPlayers& players)
{
    // Looking at the last player is enough, because ReadPlayers adds nobody after a failed file.
    return !players.empty() && !players.back().season.whole;
}

/// Nothing after a Cancel. Reading stops at a player whose file fails, who comes last.
std::optional<ReportedPlayers> ReadPlayers(const SeasonRequest& request, SeasonReader& reader, const Progress& progress,
                                           const QString& pageSuffix = {})
{
    // Progress counts the lines of the team file, whose first two hold no player.
    constexpr int HeaderLines = 2;
    const QString text = "Compiling data for " + request.subject + pageSuffix;

    ReportedPlayers players;
    // Skipped players count as well, so the progress ends at 100 percent: with 10 players the
    // first call reports 3 of 12 and the last 12 of 12.
    for (int line = HeaderLines; const Player& player : request.team.players) {
        if (!progress(Percent(++line, std::ssize(request.team.players) + HeaderLines), text))
            return std::nullopt;
        if (!IsReported(player, request))
            continue;
        // The player is added before the check, so one whose file failed is still in the list and
        // a player's page can show the matches read before the failure.
        players.push_back({player, reader.ReadPlayer(player)});
        if (EndsAtDamagedFile(players))
            break;
    }
    return players;
}

/// The rows of a team report or a league file.
struct TeamTotals {
    ReportedPlayers listed;
    std::optional<StatValues> others;
    StatValues team;
};

TeamTotals AddUpTeam(std::span<const ReportedPlayer> players, const MatchSelection& matches,
                     const ReportDefinition& definition)
{
    TeamTotals totals;
    // The team's games start at those of the selection and rise to the highest count of any
    // player: 12 selected games and a player with 14 give 14.
    float games = Single(matches.games);
    for (const ReportedPlayer& entry : players) {
        const StatValues& own = entry.season.totals;
        if (definition.Has(GroupCutAndTraded) && HasLeftTheTeam(entry.player)) {
            // Stays empty until the first such player turns up, and the callers write the row only
            // if it is filled.
            StatValues others = totals.others.value_or(StatValues());
            totals.others = ComputeDerivedStats(others += own, definition.PercentFactor(), AssistedBlock::Half);
        } else {
            totals.listed.push_back(entry);
        }
        // Opponents get a row but stay out of the team's sum. Cut and traded players do count
        // towards it, even when they are grouped.
        if (!entry.player.IsOpponents())
            totals.team += own;
        games = std::max(games, own[Stat::Games]);
    }
    // Replaces the sum over the players, which counts a game once for each of them: three players
    // with 10 games each make 30, not 10. It has to happen before the derived stats are computed,
    // because the stats per game divide by it.
    totals.team[Stat::Games] = games;
    totals.team[Stat::Matches] = Single(matches.tally.Matches());
    totals.team = ComputeDerivedStats(totals.team, definition.PercentFactor(), AssistedBlock::Half);
    return totals;
}

QString RecordLine(const MatchTally& tally, const ReportDefinition& definition)
{
    // The flags add up as 0 or 1, so this is true when exactly one of the three is on. The game
    // and user section does not count here.
    const bool oneSection = definition.Has(Offense) + definition.Has(Defense) + definition.Has(ServingPassing) == 1;
    // A report on defense or serving alone names its kind instead of the record. With game dates
    // shown it falls through and gets wins and losses.
    if (oneSection && !definition.Has(Offense) && !definition.Has(ShowGameDates))
        return definition.Has(Defense) ? "Blocking / Dig Report" : "Serving Report";

    QString line = "Wins= " + SignedNumber(tally.wins) + " Losses= " + SignedNumber(tally.losses);
    if (tally.ties > 0)
        line += " Ties= " + SignedNumber(tally.ties);
    if (oneSection && definition.Has(Offense))
        line += "\rAttack / Assist Report";
    return line;
}

/// What follows the name in the title of a player's report.
QString PlayerInfo(const Player& player, const ReportDefinition& definition)
{
    QStringList details;
    if (definition.Has(Age))
        details << " Age: " + player.age + u' ';
    if (definition.Has(Grade))
        details << " Grade: " + player.grade + u' ';
    if (definition.Has(Height))
        details << " Height: " + player.height + u' ';
    // Two or three details move to a line of their own; a single one stays beside the name.
    if (details.size() > 1)
        details.prepend("\r");
    // Added after the count, so the number never causes the break and stays in front of it: number
    // 7, age 16 and grade 11 give " #7 \r Age: 16  Grade: 11 ".
    if (definition.Has(PlayerNumbers))
        details.prepend(" #" + player.number + u' ');
    return details.join(QString());
}

/// Lays out one section of a report.
class SectionWriter {
public:
    SectionWriter(const SeasonRequest& request, const SeasonReader& reader, const SectionPage& section)
        : request_(request), reader_(reader), section_(section), definition_(section.definition),
          filterText_(u' ' + DescribeFilter(request.filter, definition_, request.officialLabel))
    {
    }

    /// A damaged file ends the section where it stands: what follows its player, the key included, is not written.
    Report Pages(const ReportedPlayers& players) const
    {
        const bool cutShort = EndsAtDamagedFile(players);
        Report pages;
        if (request_.subject == TeamSubject) {
            // Leaves the damaged player out of the team rows: of 8 players read, the last one
            // damaged, 7 are laid out. The subtraction cannot go below zero, since a cut needs at
            // least one player.
            const auto before = std::span(players).first(players.size() - (cutShort ? 1 : 0));
            pages.push_back(TeamPage(AddUpTeam(before, reader_.Selection(), definition_), cutShort));
        } else {
            for (const ReportedPlayer& entry : players)
                pages.push_back(PlayerPage(entry.player, entry.season));
        }
        // When no player is reported, as with a name that is not on the roster, a bare page stands
        // in, so that front() and back() below have something to refer to.
        if (pages.empty())
            pages.push_back({.subject = request_.subject});
        pages.front().title = section_.title;
        if (!cutShort)
            pages.back().key = KeyLine(section_.layout);
        return pages;
    }

private:
    /// Without its closing rows when `cutShort`.
    ReportPage TeamPage(const TeamTotals& totals, bool cutShort) const
    {
        ReportPage page = NewPage(ExpandHeading(request_.headingTemplate, request_.team), PlayerHeadings(definition_));
        page.heading << RecordLine(reader_.Selection().tally, definition_);
        for (const ReportedPlayer& entry : totals.listed)
            page.rows.push_back(Row(PlayerCells(definition_, entry.player.name, entry.player), entry.season.totals));
        // The closing rows would add up only the players before the damaged file, so they are left
        // out.
        if (cutShort)
            return page;
        if (totals.others)
            page.rows.push_back(Row(PlayerCells(definition_, OthersRowName), *totals.others));
        page.rows.emplace_back();
        page.rows.push_back(Row(PlayerCells(definition_, "Total for Team "), totals.team, LeadingZero::Dropped));
        return page;
    }

    ReportPage PlayerPage(const Player& player, const PlayerSeason& season) const
    {
        const Team& team = request_.team;
        // The label headings go through MatchCells like the match rows, so both gain or lose the
        // type and date cells together.
        ReportPage page = NewPage(TrimRight(team.year) + u' ' + team.name + " Stats for " + player.name +
                                      PlayerInfo(player, definition_),
                                  MatchCells({.opponent = "GAME", .date = "Date", .type = "Type"}));
        for (const PlayerSeason::MatchRow& match : season.matches)
            page.rows.push_back(Row(MatchCells(reader_.Header(match.matchNumber)), match.stats));
        if (season.whole)
            page.rows.push_back(Row(MatchCells({.opponent = "Totals"}), season.totals));
        return page;
    }

    // The first row of a page holds its column headings: the label cells, then one for each
    // selected stat. Rows added later need the same number of label cells to line up.
    ReportPage NewPage(const QString& title, const QStringList& labelHeadings) const
    {
        return {.subject = request_.subject,
                .heading = {title + filterText_},
                .rows = {labelHeadings + ColumnHeadings(section_.layout, definition_.Has(AbbreviatedHeadings))}};
    }

    QStringList MatchCells(const MatchHeader& match) const
    {
        QStringList cells{OpponentCell(definition_, match.opponent)};
        if (definition_.Has(ShowGameTypes))
            cells << match.type;
        if (definition_.Has(ShowGameDates))
            cells << match.date;
        return cells;
    }

    QStringList Row(const QStringList& label, const StatValues& values, LeadingZero zero = LeadingZero::Shown) const
    {
        return StatRow(label, values, section_.layout, definition_.PercentFactor(), zero);
    }

    // The writer borrows these and must not outlive them; CompilePages uses it within a single
    // expression.
    const SeasonRequest& request_;
    const SeasonReader& reader_;
    const SectionPage& section_;
    const ReportDefinition& definition_;
    // Built from definition_, so it must stay declared after it: members are initialized in the
    // order of declaration.
    QString filterText_;
};

std::optional<Report> CompilePages(const SeasonRequest& request, SeasonReader& reader, const Progress& progress)
{
    Report report;
    for (const SectionPage& section : SplitIntoSections(request.definition, request.layout)) {
        // A titled section without columns is dropped, but an untitled one is laid out even then.
        if (section.title && section.layout.Columns().empty())
            continue;
        // Each section asks for the players anew. The reader keeps their seasons, so later
        // sections use what the first one read.
        const std::optional<ReportedPlayers> players = ReadPlayers(request, reader, progress, section.ProgressSuffix());
        // A cancel in a later section also discards the pages of the sections before it.
        if (!players)
            return std::nullopt;
        std::ranges::move(SectionWriter(request, reader, section).Pages(*players), std::back_inserter(report));
        // The next section would stop at the same player, so the report ends here.
        if (EndsAtDamagedFile(*players))
            break;
    }
    return report;
}

std::optional<QStringList> CompileLeagueLines(const SeasonRequest& request, SeasonReader& reader, QDate today,
                                              const Progress& progress)
{
    // A league file is sent to other teams, so one that lacks players is not written at all.
    const std::optional<ReportedPlayers> players = ReadPlayers(request, reader, progress);
    if (!players || EndsAtDamagedFile(*players))
        return std::nullopt;

    const QString& team = request.team.name;
    const QString year = TrimRight(request.team.year);
    const TeamTotals totals = AddUpTeam(*players, reader.Selection(), request.definition);
    QStringList lines{LeagueHeader{team, DateStamp(today)}.Format(),
                      LeagueRecord{team, year, reader.Selection().tally}.Format()};
    // A player's row gives his name and then "team:year"; the team's own row below gives the
    // team's name and puts LeagueTotalsMark where the others have the team.
    for (const ReportedPlayer& entry : totals.listed)
        lines << LeagueRow{TrimLeft(entry.player.name), team + u':' + year, entry.season.totals}.Format();
    if (totals.others)
        lines << LeagueRow{OthersRowName, team + u':' + year, *totals.others}.Format();
    lines << LeagueRow{team, LeagueTotalsMark + u':' + year, totals.team}.Format();

    // Encoding comes last and covers every line, the header and record included.
    std::ranges::transform(lines, lines.begin(), EncodeLeagueLine);
    return lines;
}

} // namespace

Compiled<Report> CompileStatsReport(const SeasonRequest& request, const Progress& progress)
{
    SeasonReader reader(request.files, request.filter, request.definition);
    std::optional<Report> report = reader.ReadMatches() ? CompilePages(request, reader, progress) : std::nullopt;
    // The warnings are copied out before the reader goes. A report can come with `whole` false,
    // when it holds what was laid out up to the damaged file.
    return {std::move(report), reader.Warnings(), !reader.MetDamagedFile()};
}

Compiled<QStringList> CompileLeagueFile(SeasonRequest request, QDate today, const Progress& progress)
{
    // Changes its own copy of the request. Both settings must be made before the reader is built,
    // because the reader takes the definition by value and its player totals have to follow the
    // same one as AddUpTeam.
    request.subject = TeamSubject;
    request.definition.Set(Percentages, true);
    SeasonReader reader(request.files, request.filter, request.definition);
    std::optional<QStringList> lines =
        reader.ReadMatches() ? CompileLeagueLines(request, reader, today, progress) : std::nullopt;
    return {std::move(lines), reader.Warnings(), !reader.MetDamagedFile()};
}

} // namespace volley
