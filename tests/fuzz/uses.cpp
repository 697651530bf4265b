/*
 * Puts what the readers have parsed through the work the program would do with it: reports, edits,
 * printing and saving. The central test is the round trip, in which a value is formatted, passed
 * through Stored as encoded bytes, parsed again and compared. Require turns a difference into an
 * exception, and many other calls are made only to see that they finish, so their results are
 * dropped. Reports from any source end in Store or StoreLines. Request supplies a small season for
 * the operations that need one around the value on trial.
 */
#include "fuzz/uses.h"

#include "core/files/code_page.h"
#include "core/files/files.h"
#include "core/matches/match_result.h"
#include "core/matches/stat_entry.h"
#include "core/matches/stat_sheet.h"
#include "core/matches/stepping.h"
#include "core/plans/derived_sheets.h"
#include "core/plans/editing.h"
#include "core/plans/league_tools.h"
#include "core/plans/plan_file.h"
#include "core/plans/sheet_sort.h"
#include "core/reports/column_chart.h"
#include "core/reports/exports.h"
#include "core/reports/page_layout.h"
#include "core/reports/print_area.h"
#include "core/reports/report_reader.h"
#include "core/reports/report_sort.h"
#include "core/stats/match_chart.h"
#include "core/stats/match_reports.h"
#include "core/stats/report_layout.h"
#include "core/stats/stat_table.h"
#include "core/team/field_rules.h"
#include "core/team/player_import.h"
#include "core/team/team_file.h"
#include "core/team/team_record.h"
#include "core/team/team_reports.h"
#include "core/team/team_store.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <stdexcept>

namespace volley::fuzz {
namespace {

// A fixed day and not the clock, so that the same input takes the same path on any date.
const QDate Today(2026, 10, 14);
const Paper Letter{{12240, 15840}, {360, 360}, 2};

// Measures text without any font of the machine, so page layout repeats everywhere: five
// characters are 2000 wide in every font, and every line is 800 high.
class Typewriter : public TextMetrics {
public:
    double Width(PrintFont /*font*/, const QString& text) const override { return 400.0 * text.size(); }
    double LineHeight(PrintFont /*font*/) const override { return 800; }
};

Report Reread(const Report& report)
{
    return ParseReport(Stored(FormatReport(report)));
}

/// The report as the file gives it back must come back the same from a second save.
void Store(const std::optional<Report>& report)
{
    if (!report)
        return;
    // The comparison starts from the first rereading and not from the report itself, since a
    // compiled report may hold something that its file form does not keep. UseReport is stricter,
    // because its report has come from such a file already.
    const Report read = Reread(*report);
    Require(Reread(read) == read, "a report is stored as it is");
}

void StoreLines(const QStringList& lines)
{
    const Report read = ParseReport(Stored(lines));
    Require(Reread(read) == read, "a report is stored as it is");
}

/// Stats as a file can hold them: a figure has as many digits as are written.
QByteArray StoredStats(const MatchStats& stats)
{
    // Stats are compared as text, one line to a slot, so two figures that are written alike count
    // as equal.
    QByteArray text;
    for (const StatVector& slot : stats)
        text += slot.Format('|') + '\n';
    return text;
}

QByteArray StoredStats(const SlotLines& lines)
{
    return StoredStats(lines.Parse(1).stats);
}

/// The file keeps a match number without blanks at its ends, and "0" for the points of a game where none were entered.
Match AsKept(Match match)
{
    match.header.number = TrimBlanks(match.header.number);
    for (Score& game : match.header.points) {
        for (QString* points : {&game.own, &game.opponent}) {
            // Any points whose leading number is not above zero become "0", for example "-3",
            // while "25" is left alone. Without this a sound save would look like a change.
            if (LeadingNumber(*points) <= 0)
                *points = "0";
        }
    }
    return match;
}

/// The stats of every block, in the order of the file.
std::vector<std::pair<int, QByteArray>> BlockStats(const PlayerFile& player)
{
    std::vector<std::pair<int, QByteArray>> stats;
    for (const PlayerBlock& block : player.Blocks())
        stats.emplace_back(block.matchNumber, StoredStats(block.stats));
    return stats;
}

void Print(const ReportPage& page, const PageSetup& setup)
{
    PrintedReport report{.heading = page.heading.join(u'\n'), .key = page.key.value_or(""), .rows = page.rows};
    report.rowHeights.assign(page.rows.size(), 2000);
    // The first row holds the headings, so there must be at least one row; UsePage returns before
    // printing an empty page. Widths follow the headings: "Player" gives 6000.
    for (const QString& heading : page.rows.front())
        report.columns.push_back({static_cast<int>(1000 * heading.size())});
    LayOutPages(report, {setup, Letter, Typewriter()});
}

void ShowInGameForm(const MatchStats& stats)
{
    StatSheet sheet(1);
    // The stats are put in before the game, rotation and attack type are switched, and packed
    // after the last step, so that the checks and the chart work on the changed sheet.
    sheet.ShowPlayer(stats);
    sheet.SwitchGameSlot(1);
    sheet.SwitchRotation(1);
    sheet.SwitchAttackType(1);
    sheet.Step(Stat::Kills, 1);
    sheet.Pack();
    CheckStatEntry(sheet.Values());
    MatchChartPoints(sheet.Stats(), Stat::KillEfficiency, Breakdown::Game);
}

void Edit(Plan& plan, int index)
{
    RebuildSheet(plan, index, {});
    Sheet& sheet = plan.sheets[index];
    SheetEdit edit(plan, index);
    // Walks along the last row, stepping even columns down and odd ones up. Row 0 holds the
    // headings, so a sheet with nothing below them is skipped. Sorting after each cell may bring
    // another row to this place, and the next column then works on that one.
    for (Cell cell{sheet.Rows() - 1, 0}; cell.row > 0 && cell.col < sheet.Cols(); ++cell.col) {
        std::ignore = edit.Step(cell, sheet.Text(cell), cell.col % 2 == 0 ? -1 : 1, Today);
        edit.Enter(cell);
        SortSheet(sheet, cell.col, Qt::AscendingOrder);
    }
    // Moving and deleting need a row below the headings. Whether the move is possible does not
    // matter, so its answer is ignored.
    if (sheet.Rows() > 1) {
        std::ignore = edit.Exchange({1, 1}, SheetMove::RowDown);
        edit.DeleteRows(1, 1);
    }
}

} // namespace

QStringList Stored(const QStringList& lines)
{
    // Stands in for a save and a load without the disk: characters pass through the code page, so
    // text it cannot hold comes back changed.
    return DecodeLines(View(EncodeLines(lines)));
}

void Require(bool holds, const char* promise)
{
    // Throws a logic_error and not a FileError, so that Try does not take a broken promise for a
    // refusal. The text completes the sentence begun here and has to be a clause.
    if (!holds)
        throw std::logic_error(std::string("It is not true that ") + promise);
}

SeasonRequest Request()
{
    // Built on the first call and returned by value, so each caller may change its copy without
    // affecting the next input. The headings are built last because they depend on the chosen
    // stats.
    static const SeasonRequest usual = [] {
        SeasonRequest request{.team = {.name = "Owls", .players = {{.name = "Ann", .id = "1"}}}};
        request.files.teamFileName = "t.tm";
        for (const Stat stat : {Stat::Kills, Stat::GoodAttacks, Stat::KillEfficiency, Stat::KillsPerGame})
            request.definition.chosen[stat] = true;
        request.layout.headings = BuildStatHeadings(request.definition, UserStatNames());
        return request;
    }();
    return usual;
}

void UseRequest(const SeasonRequest& request)
{
    Store(CompileStatsReport(request).result);
}

void UseTeam(Team team)
{
    // Compared before file numbers are given out, as the numbering is not part of what was read.
    Require(ParseTeam(Stored(FormatTeam(team))) == team, "a team is stored as it is");
    StoreLines(FormatRoster(team, RosterNotes::Included));
    StoreLines(FormatLineupCard(team, team.lineups[0], {}, Today));
    SeasonRequest request = Request();
    // As the program opens a team, so that each player's statistics have a file of their own. With no number left
    // above the highest, the program refuses the team as a damaged one.
    try {
        GiveFileNumbers(team, request.files);
    } catch (const FileError& error) {
        Require(error.Number() == ErrorNumber::Overflow, "only a lack of file numbers stops the numbering");
        return;
    }
    request.team = team;
    UseRequest(request);
}

void UseImport(std::vector<Player> players)
{
    // The smaller of the two sizes is taken, so this only ever shortens the list and never adds
    // blank players.
    players.resize(std::min<std::size_t>(players.size(), MaxPlayers));
    for (Player& player : players) {
        // An import may bring text that a team file cannot hold. The comparison below is therefore
        // with the cleaned players and not with the imported ones.
        TakeUnstorable(player);
        player = Tidied(player);
    }
    Require(ParseTeam(Stored(FormatTeam({.players = players}))).players == players, "players are stored as they are");
}

void UseMatches(const MatchFile& matches)
{
    if (const std::optional<TeamRecord> record = CalcTeamRecord(matches))
        record->Ratio();
    try {
        Store(CompileMatchSummary(Request(), matches).report);
    } catch (const FileError& error) {
        Require(error.Number() == ErrorNumber::Overflow, "only a figure too large to hold stops the summary");
    }
    Store(CompileMatchSchedule(Request(), matches, MatchNotes::Included).report);
    CompileLeagueFile(Request(), Today);
    // The reports above must cope with an empty file, but the saves below need a match with the
    // number 1.
    if (matches.Count() == 0)
        return;

    Match match = matches.Record(1);
    const MatchStats totals = matches.Totals(1).Parse(1).stats;
    // First a save that changes nothing. With returns a new file and leaves `matches` as it was,
    // so the second save further down starts from the original again.
    const MatchFile resaved = matches.With(1, match, totals);
    Require(resaved.Count() == matches.Count(), "a save keeps every match");
    for (int number = 1; number <= matches.Count(); ++number) {
        Require(resaved.Record(number) == (number == 1 ? AsKept(match) : matches.Record(number)) &&
                    StoredStats(resaved.Totals(number)) == StoredStats(matches.Totals(number)),
                "a match is stored as it is");
    }

    // The match is now changed as a user might change it. Both the games won and the opponent's
    // points are settled before saving, so what is compared is a finished header.
    match.header.date = StepDate(match.header.date, 1);
    match.header.time = StepTime(match.header.time, -1);
    TakeOpponentPoints(match.header, totals);
    SettleGamesWon(match.header, match.header.venue == Venue::Home);
    const MatchFile saved = matches.With(1, match, totals);
    Require(saved.Count() == matches.Count() && !saved.IsCutShort() && saved.Record(1) == AsKept(match) &&
                StoredStats(saved.Totals(1)) == StoredStats(totals),
            "a changed match is stored as it is");
}

void UsePlayer(const PlayerFile& player)
{
    SeasonRequest request = Request();
    request.subject = "Ann";
    UseRequest(request);

    // A file without blocks gives empty stats, so that the form, the report and the save are tried
    // even then.
    const MatchStats stats =
        player.Blocks().empty() ? EmptyMatchStats(1) : player.Blocks().front().stats.Parse(1, TooLargeEnds::Line).stats;
    ShowInGameForm(stats);
    Store(CompileMatchReport(request, {}, {{request.team.players[0], "Ann", [&] { return stats; }}}));
    const PlayerFile saved(player.Rewritten("Ann", 1, &stats));
    Require(saved.Find(1) && saved.Strays().empty() && std::ranges::none_of(saved.Blocks(), &PlayerBlock::cutShort),
            "a save mends the file");
    std::vector<std::pair<int, QByteArray>> others = BlockStats(player);
    std::vector<std::pair<int, QByteArray>> stored = BlockStats(saved);
    // Match 1 is left out on both sides because it was replaced. Numbers of 0 or below are removed
    // only from the old blocks, as the save must drop them: from blocks 0, 1 and 2 just block 2
    // may remain beside the new one.
    std::erase_if(others, [](const auto& block) { return block.first <= 0 || block.first == 1; });
    std::erase_if(stored, [](const auto& block) { return block.first == 1; });
    Require(stored == others && StoredStats(saved.Find(1)->stats) == StoredStats(stats),
            "every match's stats are stored as they are");
}

void UseReport(const Report& report)
{
    Require(Reread(report) == report, "a report is stored as it is");
    std::ranges::for_each(report, UsePage);
}

void UsePage(const ReportPage& page)
{
    Require(Reread({page}) == Report{page}, "a page is stored as it is");
    FormatTabText(page);
    FormatCommaText(page);
    FormatHtml(page, {});
    FormatRoster(page.rows, "Owls");
    // Everything below takes the first row for the headings, while the exports above have to
    // accept a page without rows.
    if (page.rows.empty())
        return;

    Print(page, {});
    Table table = page.rows;
    FillGamesBack(table);
    // Each sort starts from the order the last one left, with the direction alternating from
    // column to column.
    for (int column = 0; column < table.front().size(); ++column) {
        SortRows(table, column, {.ascending = column % 2 == 0, .minimumAttacks = 1});
        ColumnPoints(table, {.column = column, .lastRow = static_cast<int>(table.size()) - 1, .groupBelow = 1});
    }
    LeagueMerge({Request().layout}, "Title", page, page).Add({.record = LeagueRecord(), .rows = {{"Ann"}}}, table);
}

void UsePageSetup(const PageSetup& setup)
{
    WritePageSetup(setup);
    Require(ReadPageSetup() == setup, "the page setup is stored as it is");
    SteppedMargin(setup.margins[PageSetup::Left], 1, .25);
    try {
        Print({.heading = {ExpandHeading(setup.heading, Request().team)}, .rows = Table(3, {"Player", "Kills"})},
              WithinReach(setup, Letter));
    } catch (const FileError& error) {
        // Margins from a file may take up the whole sheet. That is the one error accepted here;
        // any other number breaks the promise.
        Require(error.Number() == ErrorNumber::Printer, "margins that leave no room are a printer error");
    }
}

void UseLeagueTeam(const LeagueTeam& team)
{
    LeagueMerge merge({Request().layout}, "Title");
    Table players{merge.HeadingRow()};
    merge.Add(team, players);
    // A second team with 2 wins and 1 loss is added, so that the standings have someone to compare
    // the first with.
    merge.Add({.record = LeagueRecord{.tally = {.wins = 2, .losses = 1}}}, players);
    ReportPage standings = merge.Standings();
    // The games back are filled in while the arguments are evaluated, so before the sort. value()
    // throws if the standings have no such column.
    SortRows(standings.rows, FillGamesBack(standings.rows).value(), {.includeLastRow = true});
    Store(Report{{.title = "Players", .rows = players}});
    Store(Report{standings});
}

void UsePlan(const Plan& original)
{
    Plan plan = original;
    for (int sheet = 0; sheet < SheetsPerPlan; ++sheet)
        Edit(plan, sheet);
    if (plan.type == PlanType::Draft)
        CalculateRatings(plan.sheets[draft::Ratings]);
    if (plan.type == PlanType::League) {
        // Starts over from the plan as it was read, so the standings do not rest on cells that
        // Edit has changed. For a league the last check below therefore covers the recalculated
        // plan and not the edited one.
        plan = original;
        // A link could name any file of this machine.
        for (int row = 1; row < plan.sheets[league::Teams].Rows(); ++row)
            plan.sheets[league::Teams].SetText({row, league::TeamFile}, {});
        RecalculateStandings(plan);
        ScheduleRoundRobin(plan);
    }
    Require(ParsePlan(Stored(FormatPlan(original))) == original, "a plan is stored as it is");
    Require(ParsePlan(Stored(FormatPlan(plan))) == plan, "a changed plan is stored as it is");
}

} // namespace volley::fuzz
