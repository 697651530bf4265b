/*
 * Tries one file reader at a time on arbitrary bytes and hands back, as a function, the work to be
 * done on its result. Each table entry joins a reader to the file it works on and to a seed that
 * makes a sound input. A reader parses at once and keeps the result in the function it returns, so
 * parsing runs inside the catch of Try and the use runs outside it. Readers of bytes are given the
 * input directly, while readers of files find it in the current directory, where Try has put it.
 * Uses may rewrite that file, so Try checks it first.
 */
#include "fuzz/readers.h"

#include "core/files/code_page.h"
#include "core/files/files.h"
#include "core/matches/attack_names.h"
#include "core/matches/list_files.h"
#include "core/matches/stat_entry.h"
#include "core/plans/pick_lists.h"
#include "core/plans/plan_file.h"
#include "core/reports/report_reader.h"
#include "core/settings/definition_files.h"
#include "core/settings/headings_file.h"
#include "core/settings/installation.h"
#include "core/settings/outside_program.h"
#include "core/settings/planner_options.h"
#include "core/settings/program_settings.h"
#include "core/settings/stat_order.h"
#include "core/settings/viewer_settings.h"
#include "core/stats/report_definition.h"
#include "core/stats/stat_table.h"
#include "core/team/layout_notes.h"
#include "core/team/player_import.h"
#include "core/team/position_list.h"
#include "core/team/team.h"
#include "core/team/team_file.h"
#include "core/text/numbers.h"
#include "fuzz/uses.h"

#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace volley::fuzz {
namespace {

QStringList Lines(const QByteArray& bytes)
{
    return DecodeLines(View(bytes));
}

Use TeamReader(const QByteArray& bytes)
{
    // The capture is evaluated while TeamReader runs, not when the returned function is called. A
    // FileError from ParseTeam therefore reaches the catch in Try and counts as a refusal, whereas
    // one that escaped from the use would leave Try as a fault. The other readers are built the
    // same way.
    return [team = ParseTeam(Lines(bytes))] { UseTeam(team); };
}

Use MatchReader(const QByteArray& bytes)
{
    const MatchFile matches(bytes);
    // Matches are numbered from 1 to Count(). The results are dropped: asking for them here lets a
    // FileError come out as a refusal, before UseMatches asks for the same records outside the
    // catch.
    for (int number = 1; number <= matches.Count(); ++number) {
        matches.Record(number);
        matches.Totals(number).Slot(MatchSlot, 1);
    }
    return [matches] { UseMatches(matches); };
}

Use PlayerReader(const QByteArray& bytes)
{
    const PlayerFile player(bytes);
    // One slot of each block is read now for the same reason as in MatchReader, so that a damaged
    // figure is refused while Try still catches it.
    for (const PlayerBlock& block : player.Blocks())
        block.stats.Slot(MatchSlot, 1);
    return [player] { UsePlayer(player); };
}

/// The Stat Viewer shows a damaged page as far as it goes.
Use ReportReader(const QByteArray& bytes)
{
    Report report;
    for (const PageText& text : SplitPages(Lines(bytes))) {
        // Called only to see that it copes with the page; its answer is not needed, and the page
        // is parsed whatever it says.
        HasOnlyTotals(text);
        report.push_back(ParsePage(text).page);
    }
    return [report] { UseReport(report); };
}

Use LeagueReader(const QByteArray& bytes)
{
    // The name is passed beside the lines because the parser asks for one; the text itself comes
    // from the input and not from that file.
    return [team = ParseLeagueTeam("t.lea", Lines(bytes))] { UseLeagueTeam(team); };
}

/// Chance seldom spells anything in a league file's character codes, so this one starts from the plain text.
Use DecodedLeagueReader(const QByteArray& bytes)
{
    QStringList lines = Lines(bytes);
    // Each line is encoded in place, so that ParseLeagueTeam, which expects the character codes,
    // gets back to the text of the input.
    std::ranges::transform(lines, lines.begin(), EncodeLeagueLine);
    return [team = ParseLeagueTeam("t.lea", lines)] { UseLeagueTeam(team); };
}

Use PlanReader(const QByteArray& bytes)
{
    // The parser may give no plan without throwing. The returned function then does nothing, but
    // it is still a function, so Try reports the input as read and not as refused.
    return [plan = ParsePlan(Lines(bytes))] {
        if (plan)
            UsePlan(*plan);
    };
}

/// A team file is imported by way of the team reader.
Use ImportReader(const QByteArray& bytes)
{
    // One tab anywhere makes the whole input tab-separated, even if it holds commas too; the seed
    // has no tab and so is read by commas.
    const ImportKind kind = bytes.contains('\t') ? ImportKind::Tab : ImportKind::Comma;
    return [players = ParseImport(bytes, kind)] { UseImport(players); };
}

Use NotesReader(const QByteArray& bytes)
{
    const QStringList lines = Lines(bytes);
    // Note 2 is copied over note 1. The loop then starts at 2, so it also shows that the source of
    // the copy is untouched. Both the lines and the note are captured by value, which keeps the
    // original at hand for the comparison.
    return [lines, note = LayoutNote(lines, 2)] {
        const QStringList changed = WithLayoutNote(lines, 1, note);
        Require(LayoutNote(changed, 1) == note, "a note is stored as it is");
        for (int number = 2; number <= LayoutCount; ++number)
            Require(LayoutNote(changed, number) == LayoutNote(lines, number), "the other notes are kept");
    };
}

Use ListReader(const QString& file)
{
    // Three readers take the same file in turn, and their lines are joined only so that one call
    // can encode them all.
    return [values = ReadList(file) + ReadPositionList(file) + LoadPickList(file)] { EncodeLines(values); };
}

Use AttackNamesReader(const QString& /*file*/)
{
    // The names are read twice, once for the largest number of attack types and once for 3.
    // Writing back the shorter list must not cut the file: with the seed, Slide and Quick stand
    // after the first three names and have to survive the save.
    return [all = ReadAttackNames(MaxAttackTypes).names, names = ReadAttackNames(3).names] {
        WriteAttackNames(names);
        Require(ReadAttackNames(MaxAttackTypes).names == all,
                "the attack names are stored as they are, and the others kept");
    };
}

Use EntryMarksReader(const QString& /*file*/)
{
    return [marks = ReadEntryMarks()] {
        // Every box is asked for its successor under these marks, whatever the pattern; only the
        // call matters here, not the box it gives.
        for (const Stat box : BoxStats)
            NextBox(box, marks);
        WriteEntryMarks(marks);
        Require(ReadEntryMarks() == marks, "the marks are stored as they are");
    };
}

Use StatNamesReader(const QByteArray& bytes)
{
    return [names = UserStatNames(Lines(bytes))] {
        // The names make the round trip through encoded lines in memory, so no file is written.
        // Only afterwards do they go into a report, as headings and as the official label.
        Require(UserStatNames(Stored(names.Lines())) == names, "the names are stored as they are");
        SeasonRequest request = Request();
        request.layout.headings = BuildStatHeadings(request.definition, names);
        request.officialLabel = names.OfficialLabel();
        UseRequest(request);
    };
}

Use HeadingsReader(const QByteArray& bytes)
{
    // The input is laid over the headings of the usual request, so lines that name no known
    // heading still leave a full set to print.
    return [headings = WithUserHeadings(Request().layout.headings, Lines(bytes))] {
        SeasonRequest request = Request();
        request.layout.headings = headings;
        UseRequest(request);
    };
}

Use StatOrderReader(const QString& /*file*/)
{
    return [order = LoadStatOrder().order, ordering = StatOrdering::Load()] {
        // A damaged file may repeat a number or leave one out, yet both ways of loading must still
        // give each stat exactly once. This is checked before saving, since an order with a gap
        // could be stored faithfully and still lose a column.
        Require(std::ranges::is_permutation(order, AllStats) && std::ranges::is_permutation(ordering.Order(), AllStats),
                "every stat has one place");
        // Each save flushes the disk, which costs more than all the rest.
        for (const StatColumnOrder& stored : std::set{order, ordering.Order()}) {
            // The set has dropped one of the two orders if they are equal, so that case costs one
            // save. After each save both ways of loading must agree with what was written.
            SaveStatOrder(stored);
            Require(LoadStatOrder().order == stored && StatOrdering::Load().Order() == stored,
                    "the order is stored as it is");
        }
    };
}

Use DefinitionReader(const QString& file)
{
    // The first load passes FirstDefinition() and the one after the save passes {}. With the same
    // second argument in both, a field that the save left out could be filled in alike and go
    // unnoticed.
    return [file, definition = LoadReportOptions(file, FirstDefinition()).definition] {
        SaveReportOptions(file, definition);
        Require(LoadReportOptions(file, {}).definition == definition, "the definition is stored as it is");
        SeasonRequest request = Request();
        request.definition = definition;
        request.layout.headings = BuildStatHeadings(definition, UserStatNames());
        // Both date limits are switched on, so that the dates read from the file take part in the
        // report instead of lying unused.
        request.filter.useFromDate = request.filter.useToDate = true;
        UseRequest(request);
    };
}

Use ReportNamesReader(const QString& /*file*/)
{
    return [names = ReadReportNames()] {
        // The number of names must not depend on the input: an empty or overlong file has to give
        // DefinitionCount names as well.
        Require(names.size() == DefinitionCount, "there are ten report names");
        WriteReportNames(names);
        Require(ReadReportNames() == names, "the names are stored as they are");
    };
}

Use PageSetupReader(const QString& /*file*/)
{
    return [setup = ReadPageSetup()] { UsePageSetup(setup); };
}

/// The file keeps a font size to seven digits.
ViewerSettings KeptDigits(ViewerSettings settings)
{
    // Each size goes through the text form and back, as a save would take it. Applied to both
    // sides of a comparison, this leaves only differences that the file is able to hold.
    for (FontSetting* font : {&settings.headingFont, &settings.gridFont, &settings.keyFont})
        font->size = Single(LeadingNumber(ShortNumber(font->size)));
    return settings;
}

Use ViewerSettingsReader(const QByteArray& bytes)
{
    // KeptDigits is needed on both sides: the size parsed from the input may have more digits than
    // the one that was formatted and parsed again.
    return [settings = ParseViewerSettings(Lines(bytes))] {
        Require(KeptDigits(ParseViewerSettings(Stored(FormatViewerSettings(settings)))) == KeptDigits(settings),
                "the settings are stored as they are");
    };
}

Use ProgramSettingsReader(const QString& /*file*/)
{
    return [settings = ReadProgramSettings().settings] {
        WriteProgramSettings(settings);
        // The file keeps the recent teams in lower case, which names the same files.
        ProgramSettings expected = settings;
        // Only the expected copy is changed, after the original has been written, so the test
        // still hands the writer the names as they were read.
        for (QString& team : expected.recentTeams)
            team = team.toLower();
        const StoredSettings stored = ReadProgramSettings();
        // Once settings have been written, the next reading must no longer take itself for the
        // first run.
        Require(!stored.firstRun && stored.settings == expected, "the settings are stored as they are");
    };
}

Use PlannerOptionsReader(const QString& /*file*/)
{
    return [options = ReadPlannerOptions()] {
        WritePlannerOptions(options);
        Require(ReadPlannerOptions() == options, "the options are stored as they are");
    };
}

Use OutsideProgramReader(const QString& file)
{
    // The first line is noted before anything is written, and is empty if the file is missing or
    // has no lines. A program that was not given is written as empty text and must then read back
    // as present but empty, because the comparison is with a string and not with an absent value.
    return [file, first = ReadLinesIfPresent(file).value_or(QStringList()).value(0), program = ReadOutsideProgram()] {
        WriteOutsideProgram(program.value_or(""));
        Require(ReadOutsideProgram() == program.value_or("") && ReadLines(file).value(0) == first,
                "the program is stored as it is, under the file's first line");
    };
}

Use InstallationReader(const QString& file)
{
    return [installation = ReadInstallation(file)] { installation.WebPage("/"); };
}

// Every seed holds a value of its own, and none that its reader would take in its absence, in each field that a save
// writes back, so that a save which drops, moves or resets a field changes what is read.

/// A stat vector of one attack type with a figure of its own in every element, parted by `separator`.
QByteArray WholeSlot(char separator, int first)
{
    // Consecutive figures show a shift by one place: from 100 with a bar the line begins
    // "100|101|102|". The separator also follows the last element.
    QByteArray line;
    for (int element = 0; element < layout::ElementCount(1); ++element)
        line += QByteArray::number(first + element) + separator;
    return line;
}

QByteArray TeamSeed()
{
    QByteArray lineups;
    // The slots of all lineups stand in one line and are numbered through, "1~2~3~" and so on, so
    // that two exchanged slots or lineups would differ.
    for (int slot = 1; slot <= LayoutCount * LayoutSlots; ++slot)
        lineups += QByteArray::number(slot) + '~';
    return "Owls|2026|2|\n" + lineups +
           "|||\nAnn|1|a@b~1~2~3~11~17~5-9|555~a<CF>b~S~7\nBea|2|b@c~4~5~6~10~16~5-11|556~c<CF>d~OH~9\n"
           "Opponents|3|o@p~7~8~9~12~18~6-1|557~e<CF>f~L~0\n";
}

QByteArray MatchSeed()
{
    // Two matches are needed, because UseMatches saves the first again and compares the second
    // with what it was before.
    return "1|Owls~H|09/01/26|6:00 PM|3|2|Gym|Smith|Season|20|25|23|25|25|21|17|25|15|13\nWell<CF>played|-m 1\n" +
           WholeSlot('|', 100) +
           "\n3|5|\n1|4|1|\n2|6|\n7|\n.5|8|\n1|s2|3|\n"
           "2|Hawks~A|09/08/26|7:30 PM|1|3|Arena|Jones|Playoffs|25|19|22|25|25|20|25|16|15|12\nClose<CF>one|-m 2\n"
           "9|4|\n2|2|\n3|1|\n1|3|\n5|\n6|2|\n3|s1|\n";
}

QByteArray PlayerSeed()
{
    // Block 1 is parted by commas and block 2 by bars, so both forms are read. UsePlayer replaces
    // the stats of match 1, and block 2 is what shows that the others are kept.
    return "Ann\nGame# ,| 1\n4,9,1,7,\n3,5,2,\n1,4,1,6,\n2,8,\n.5,3,12,\n" + WholeSlot(',', 300) +
           "\nGame#| 2\n1|2|\n5|\n2|7|\n6|1|\n9|\n3|3|1|\n";
}

QByteArray ReportSeed()
{
    // A page of stats and a page of standings, each with title, table and key. The totals agree
    // with the rows: 4 and .5 make 4.5, and the dates span both days.
    return ":next: Offense\nTEAM\nTitle\n:end:\nPlayer\tDate\tK\t\nAnn\t1/2/26\t4\t\nBea\t1/1/26\t.5\t\n"
           "Totals\t1/1/26-1/2/26\t4.5\t\n:KEY:\n[K]-Kills \t\n:ENDKEY:\n:next: Standings\nLeague Standings:\nFall\n"
           ":end:\nTeam\tWins\tLosses\tWinning%\tGames Back\t\nOwls\t3\t1\t750\t1.5\t\n:KEY:\n[W]-Wins \t\n:ENDKEY:\n";
}

QByteArray DecodedLeagueSeed()
{
    // Left as plain text, since DecodedLeagueReader does the encoding itself; LeagueSeed has to
    // encode its lines because LeagueReader does not.
    return "|Owls|1-2-2026||\nOwls:2026 Wins= 3 Losses= 1 Ties= 0 Scored= 9 Given= 4\nAnn\tOwls:2026\t4\t9\t\n"
           "Owls\tTeam Totals:2026\t4\t9\t\n";
}

QByteArray LeagueSeed()
{
    QStringList lines{"|A|1||", "A:1 Wins= 3 Losses= 1 Ties= 2 Scored= 9 Given= 4", "B\tA\t4\t"};
    std::ranges::transform(lines, lines.begin(), EncodeLeagueLine);
    return EncodeLines(lines);
}

/// Every cell, heading and note of the plan its own; the headings in capitals, which the rules read as the usual ones.
/// Written out here rather than by the plan's writer, which it is to try.
template <PlanType Type>
QByteArray PlanSeed()
{
    // These fill the first five columns on every sheet. Column 1 is a date in a team schedule and
    // a plain number in the other types.
    const QStringList first{"1", Type == PlanType::TeamSchedule ? "1/2/26" : "15", "6:00 PM", "7:00 PM", "15"};
    const QStringList second{"2", Type == PlanType::TeamSchedule ? "1/9/26" : "20", "8:00 AM", "9:30 AM", "12"};
    QStringList lines;
    for (int sheet = 0; sheet < SheetsPerPlan; ++sheet) {
        lines << ":next: " + SheetTitle(Type, sheet) << PlanTypeNames().at(static_cast<int>(Type))
              << QString("Notes of sheet %1").arg(sheet + 1) << "and a second line"
              << ":end:";
        QString headings, one, two;
        // The number of columns comes from a new plan of this type, so the seed follows the
        // sheet's own shape. Past the fifth column value() falls back on the cell's own text:
        // column 5 of sheet 0 gives "F0a" in the first row and "F0b" in the second.
        for (int col = 0; col < NewPlan(Type).sheets[sheet].Cols(); ++col) {
            const QString own = QString("%1%2").arg(QChar(u'A' + col)).arg(sheet);
            headings += NewPlan(Type).sheets[sheet].Heading(col).toUpper() + u'\t';
            one += first.value(col, own + "a") + u'\t';
            two += second.value(col, own + "b") + u'\t';
        }
        lines << headings << one << two;
    }
    return EncodeLines(lines);
}

QByteArray EntryMarksSeed()
{
    // The first and the last box marked, and no two stretches of the same length in a row.
    constexpr std::string_view marked = "10110010111000101101100110100011101";
    static_assert(marked.size() == StatBoxCount);
    QByteArray lines;
    // A mark is written as -1 and its absence as 0, one line to a box; the assertion above keeps
    // the pattern as long as the list of boxes.
    for (const char mark : marked)
        lines += mark == '1' ? "-1\n" : "0\n";
    return lines;
}

QByteArray StatNamesSeed()
{
    return "Tips\nPts\nGood Sv\nSv Rate\nPerfect\nGood Pass\nBlk Try\nPoor Pass\nFree Ball\nOverpass\nNet\nFoot\n"
           "Rotation\nDig Err\nCover\nReferee\n";
}

QByteArray StatOrderSeed()
{
    // Neither the order of the numbers nor the factory order, and the matches played not last.
    QByteArray lines;
    // The steps of 19 give 5, 24, 43 and so on, each taken modulo StatCount. This reaches every
    // stat once as long as StatCount is not a multiple of 19; otherwise numbers would repeat and
    // the file would hold no complete order.
    for (int place = 0; place < StatCount; ++place)
        lines += QByteArray::number((place * 19 + 5) % StatCount) + '\n';
    return lines;
}

QByteArray DefinitionSeed()
{
    QByteArray lines;
    // Each option is the opposite of its default: one that is on by default gets 0, one that is
    // off gets -1. An option reset to its default while loading or saving therefore shows.
    for (const bool usual : ReportDefinition().options)
        lines += usual ? "0\n" : "-1\n";
    lines += "1/1/26\n1/1/27\n2100\n";
    // Every section, and two letters of none.
    for (const char* letter : {"B", "S", "", "X", "B", "", "S", "Z", "B", "S"})
        lines += QByteArray(letter) + '\n';
    // The pattern is uneven so that a shift shows: of the numbers 0 to 9, the stats 1, 2, 4, 7 and
    // 9 are off and the rest are on.
    for (int number = 0; number < StatCount; ++number)
        lines += number % 3 == 1 || number % 7 == 2 ? " 0\n" : "-1\n";
    return lines + "Y\n";
}

QByteArray ViewerSettingsSeed()
{
    return "Tahoma\n11.25\n0\n1\n1\n"       // the headings' font
           "1\n"                            // their alignment
           "Courier New\n8.5\n1\n1\n1\n"    // the grid's font
           "0\n1\n1\n0\n7\n0\n0\n0\n1\n1\n" // sorting, lines, spacing, what stays in view, the minimums
           "Verdana\n7.5\n0\n1\n1\n";       // the key's font
}

QByteArray ProgramSettingsSeed()
{
    return "2\n5\n7\n120\n250\n8100\n11000\n"        // colours, and the window's top, left, height and width
           "\"t.tm\"\nc:\\teams\\b.tm\n"             // the recent teams
           "&Sound Off\nd:\\backup\\\n\nc:\\start\n" // the sound, the folders
           "0\nFalse\nTrue\n-1\nTrue\n-1\n";         // the options
}

// clang-format off
#define SEED(bytes) [] { return QByteArray(bytes); }
// The file names must differ from each other, as PutSeeds writes them all into one directory.
// Readers that ignore their `file` argument call functions that take no name, so the name given
// here has to be the one those functions open. Seeds are plain function pointers, which is why
// SEED makes a lambda without captures.
constexpr Reader Table[] = {
    {"team", "t.tm", TeamReader, TeamSeed},
    {"matches", "t.GAM", MatchReader, MatchSeed},
    {"player", "t.1", PlayerReader, PlayerSeed},
    {"report", "t.sts", ReportReader, ReportSeed},
    {"league", "t.lea", LeagueReader, LeagueSeed},
    {"league-decoded", "decoded.lea", DecodedLeagueReader, DecodedLeagueSeed},
    {"practice-plan", "practice.pln", PlanReader, PlanSeed<PlanType::Practice>},
    {"schedule-plan", "schedule.pln", PlanReader, PlanSeed<PlanType::TeamSchedule>},
    {"league-plan", "league.pln", PlanReader, PlanSeed<PlanType::League>},
    {"draft-plan", "draft.pln", PlanReader, PlanSeed<PlanType::Draft>},
    {"import", "t.csv", ImportReader, SEED("\"Alder, \"\"Ann\"\"\",7,a@b,1,2,3,555,S\nZo\xc3\xab,8,z@y,4,5,6,556,OH\n")},
    {"layout-notes", "t.txt", NotesReader, SEED("<1>\nServe\n<2>\n<3> \nReceive\n<3>\nBase\n<4>\nFree ball\n<5>\nCover\n"
                                                "<6>\nTransition\n<7>\nRotate\n<8>\nSwitch\n<9>\nTimeout\n<10>\nLast\nline\n")},
    {"lists", "types.dat", ListReader, SEED("Season\n Playoffs \n")},
    {"attack-names", "attack.dat", AttackNamesReader, SEED("Spike\nTip\nRoll\nSlide\nQuick\n")},
    {"entry-marks", "GAME.INF", EntryMarksReader, EntryMarksSeed},
    {"stat-names", "t.def", StatNamesReader, StatNamesSeed},
    {"headings", "headings.inf", HeadingsReader, SEED("K,Kills\nA,Attacks\n")},
    {"stat-order", "STATORD.INF", StatOrderReader, StatOrderSeed},
    {"definition", "PRINTOUT.INF", DefinitionReader, DefinitionSeed},
    {"report-names", "reports.dat", ReportNamesReader,
     SEED("Season\nPlayoffs\nHome\nAway\nServing\nPassing\nBlocking\nSetters\nHitters\nLiberos\n")},
    {"page-setup", "PAGESET.INF", PageSetupReader, SEED("0\n0\n1\n0\n.6\n.7\n.8\n.9\n12\n3\n5\n0\n0\n0\nYear$<CF>Team$\n0\n")},
    {"viewer-settings", "viewer.dat", ViewerSettingsReader, ViewerSettingsSeed},
    {"program-settings", "defaults.inf", ProgramSettingsReader, ProgramSettingsSeed},
    {"planner-options", "planner.ini", PlannerOptionsReader, SEED("False\nFalse\nTrue\n")},
    {"outside-program", "import.inf", OutsideProgramReader, SEED("x\nscore.exe\n")},
    {"installation", "volley.ini", InstallationReader,
     SEED("webHost=example.org\nsupportAddress=a, b\nsupportTelephone=555-0199\ninstructionsFile=guide.txt\n"
          "videoAddress=https://example.org/v\n")},
};
#undef SEED
// clang-format on

/// In place, which is much quicker than the program's own way.
void Put(const char* name, const QByteArray& bytes)
{
    // The file is not emptied on opening, so after a shorter input the old tail remains until
    // ftruncate cuts it: 4 bytes over 10 leave 10 until then. If open fails, write returns -1,
    // which never equals a size, so that case also ends in the exception, even for empty input.
    const int file = open(name, O_WRONLY | O_CREAT, 0600);
    Require(write(file, bytes.constData(), bytes.size()) == bytes.size() && ftruncate(file, bytes.size()) == 0 &&
                close(file) == 0,
            "the input can be written");
}

} // namespace

std::span<const Reader> Readers()
{
    // The table is static, so the span and any Reader taken from it stay valid for the whole run.
    return Table;
}

const Reader& ReaderNamed(std::string_view name)
{
    const auto* found = std::ranges::find(Table, name, &Reader::name);
    // An unknown name throws here, before the end position could be dereferenced.
    Require(found != std::end(Table), "there is a reader of that name");
    return *found;
}

void PutSeeds()
{
    // All seeds are written and not just that of the reader on trial, because a use may need the
    // other files of the season, such as the stats of the team's players.
    for (const Reader& reader : Table)
        Put(reader.file, reader.seed());
    // The stats of the team's other players.
    for (const char* file : {"t.2", "t.3"})
        Put(file, PlayerSeed());
}

bool Try(const Reader& reader, const QByteArray& bytes, Depth depth)
{
    const auto* parse = std::get_if<Reader::OfBytes>(&reader.read);
    // A reader of bytes needs no file as long as nothing is used, which saves the disk in the
    // common case. A reader of files gets its input written anew on every call, since an earlier
    // use may have rewritten it.
    if (!parse || depth == Depth::ReadAndUse)
        Put(reader.file, bytes);
    // Stays empty if the reader throws a FileError, and that is what the result at the end
    // reports.
    Use use;
    try {
        use = parse ? (*parse)(bytes) : std::get<Reader::OfFile>(reader.read)(reader.file);
    } catch (const FileError&) {
        // The stated answer to a damaged file.
    }
    if (depth == Depth::ReadAndUse) {
        // This must come before the use, which may save to the same file. It is checked for
        // refused input too, as a reader must not alter a file that it turns down.
        Require(ReadBytes(reader.file) == bytes, "reading leaves the file as it is");
        if (use)
            use();
    }
    return use != nullptr;
}

} // namespace volley::fuzz
