/*
 * Tests the plans, which are sets of sheets, from the single cell up to the stored file: the
 * companion of a column, edits and the times and numbers that follow from them, sorting, sheets
 * computed from other sheets, the text form of a plan and the lists to pick from. A typical case
 * builds a plan with PlanWith, changes it through SheetEdit or a free function and compares the
 * result with RowsOf, so that input and expectation share one notation. Row 0 of a sheet holds the
 * captions, so the first data row is row 1 of a Cell.
 */
#include "core/files/file_error.h"
#include "core/plans/derived_sheets.h"
#include "core/plans/editing.h"
#include "core/plans/league_tools.h"
#include "core/plans/pick_lists.h"
#include "core/plans/plan_file.h"
#include "core/plans/sheet_sort.h"
#include "support/folder_test.h"

#include <map>
#include <set>

namespace volley {
namespace {

using enum PlanType;

/// Rows are written "1|30|6:00 PM".
void SetRows(Sheet& sheet, const QStringList& rows)
{
    // Without this the new rows would come after those already there. The captions in row 0 stay.
    sheet.SetDataRows({});
    // An empty text splits into one empty cell and so still adds a row, which is how the cases ask
    // for a blank one.
    for (const QString& row : rows)
        sheet.AddRow(row.split(u'|'));
}

// The sheet is an index from 0 and must be one that the plan type has. The other sheets stay as
// NewPlan makes them.
Plan PlanWith(PlanType type, int sheet, const QStringList& rows)
{
    Plan plan = NewPlan(type);
    SetRows(plan.sheets[sheet], rows);
    return plan;
}

/// The data rows in the same form, as far as they have text.
QStringList RowsOf(const Sheet& sheet)
{
    QStringList rows;
    for (QStringList row : sheet.DataRows()) {
        // Cells go from the right end until one has text: "2|Zoe||9.5" keeps its gap, and a row of
        // blanks becomes an empty text but still counts as a row.
        while (!row.isEmpty() && IsBlank(row.last()))
            row.removeLast();
        rows << row.join(u'|');
    }
    return rows;
}

TEST(PlanLayoutTest, EveryColumnHasItsCompanion)
{
    const struct {
        PlanType type;
        int sheet;
        // One sign for each column, parted by blanks: "^" for a spin button, a file name for a
        // pick list, nothing for neither. The seven columns of Practice sheet 2 are four spin
        // buttons and three lists, and column 7, beyond them, gets plan7.txt.
        QString companions;
    } cases[] = {
        {Practice, 2, "^ ^ ^ ^ plan4.txt plan5.txt plan6.txt | plan7.txt"},
        {TeamSchedule, 0, "^ ^ sched2.txt ^ sched4.txt sched5.txt sched6.txt sched7.txt | sched8.txt"},
        {TeamSchedule, 1, "^ ^ sched2.txt ^ sched4.txt sched5.txt | sched6.txt"},
        {League, 0, "^ planteam.dat league2.txt league3.txt league4.txt league5.txt league6.txt | league7.txt"},
        {League, 1, "^ ^ ^ league3.txt planteam.dat ^ planteam.dat ^ league8.txt league9.txt | league10.txt"},
        {League, 2, "^ planteam.dat ^ ^ ^ ^ ^ ^ league8.txt | league9.txt"},
        {Draft, 0,
         "^ draft1_1.txt draft1_2.txt draft1_3.txt draft1_4.txt draft1_5.txt draft1_6.txt draft1_7.txt | draft1_8.txt"},
        {Draft, 1,
         "^ draft2_1.txt planteam.dat ^ draft2_4.txt draft2_5.txt draft2_6.txt ^ ^ ^ draft2_10.txt | draft2_11.txt"},
        {Draft, 2, "^ draft3_1.txt planteam.dat ^ | draft3_4.txt"},
        {Other, 0, "       | "},
    };
    // After "|", a column that a plan file brings beyond those of the layout.
    for (const auto& [type, sheet, companions] : cases) {
        const int laidOut = NewPlan(type).sheets[sheet].Cols();
        QStringList found;
        // Runs one column past the layout on purpose, with "|" put in before that extra column.
        for (int col = 0; col <= laidOut; ++col) {
            if (col == laidOut)
                found << "|";
            const Companion companion = CompanionOf(type, sheet, col);
            found << (companion.kind == Companion::Spin ? "^" : companion.listFile);
        }
        EXPECT_EQ(found.join(u' '), companions);
    }
}

TEST(PracticeTimesTest, AnEditBringsAllTimesIntoLine)
{
    // The second activity starts when the first ends and itself runs past midnight, so an edit in
    // row 1 shows whether the change is carried on and whether the clock wraps.
    const QStringList evening{"1|30|11:00 PM|11:30 PM", "2|45|11:30 PM|12:15 AM"};
    const struct {
        Cell cell;
        QString text;
        // Minutes set the end: 90 from 11:00 PM gives 12:30 AM, and row 2 moves along. An end sets
        // the minutes, even to -15 for 10:45 PM, yet 12:20 AM after 11:30 PM counts as 50. A text
        // that is no time stays as a start but is replaced as an end. A start typed into row 2
        // gives way to the end above it, and a new caption changes no times.
        QStringList rows;
    } cases[] = {
        {{1, 1}, "90", {"1|90|11:00 PM|12:30 AM", "2|45|12:30 AM|1:15 AM"}},
        {{1, 1}, "8.5", {"1|8.5|11:00 PM|11:08 PM", "2|45|11:08 PM|11:53 PM"}},
        {{1, 1}, "40000", {"1|40000|11:00 PM|11:00 PM", "2|45|11:30 PM|12:15 AM"}},
        {{1, 2}, "18:00", {"1|30|6:00 PM|6:30 PM", "2|45|6:30 PM|7:15 PM"}},
        {{1, 2}, "soon", {"1|30|soon|12:30 AM", "2|45|11:30 PM|12:15 AM"}},
        {{1, 3}, "10:45 PM", {"1|-15|11:00 PM|10:45 PM", "2|45|10:45 PM|11:30 PM"}},
        {{2, 3}, "12:20 AM", {"1|30|11:00 PM|11:30 PM", "2|50|11:30 PM|12:20 AM"}},
        {{2, 3}, "late", {"1|30|11:00 PM|11:30 PM", "2|0|11:30 PM|11:30 PM"}},
        {{2, 2}, "9:00 AM", evening},
        {{0, 3}, "Until", evening},
    };
    for (const auto& [cell, text, rows] : cases) {
        // A fresh plan for each case, since the edit writes straight into the plan it is given.
        Plan plan = PlanWith(Practice, 0, evening);
        SheetEdit(plan, 0).Write(cell, text);
        EXPECT_EQ(RowsOf(plan.sheets[0]), rows) << qPrintable(text);
    }
}

// Row 2 is blank, so the start of row 3 comes from the end of row 1, 6:30 PM, and the 30 minutes
// are what is left until 7:00 PM.
TEST(PracticeTimesTest, AnEndTypedIntoANewRowCountsFromTheActivitiesAbove)
{
    Plan plan = PlanWith(Practice, 0, {"1|30|6:00 PM|6:30 PM", "", ""});
    SheetEdit(plan, 0).Write({3, practice::EndTime}, "7:00 PM");
    EXPECT_EQ(RowsOf(plan.sheets[0]).last(), "|30|6:30 PM|7:00 PM");
}

TEST(PracticeTimesTest, MovesAndDeletionsKeepTheStartOfThePractice)
{
    Plan plan = PlanWith(Practice, 0, {"a|10|6:00 PM|6:10 PM", "b|20|6:10 PM|6:30 PM", "c|30|6:30 PM|7:00 PM"});
    SheetEdit edit(plan, 0);
    // The rows change places whole, whatever the column of the cell. Then the times are counted
    // again from 6:00 PM: 20 minutes for b to 6:20, 10 for a to 6:30, so c stays put.
    EXPECT_TRUE(edit.Exchange({2, 4}, SheetMove::RowUp));
    EXPECT_EQ(RowsOf(edit.Cells()),
              QStringList({"b|20|6:00 PM|6:20 PM", "a|10|6:20 PM|6:30 PM", "c|30|6:30 PM|7:00 PM"}));
    // The row that held 6:00 PM goes, but its start passes to c, the first activity left.
    edit.DeleteRows(1, 2);
    EXPECT_EQ(RowsOf(edit.Cells()), QStringList({"c|30|6:00 PM|6:30 PM"}));
    // A deletion that begins at row 0 still leaves the sheet one row.
    edit.DeleteRows(0, 1);
    EXPECT_EQ(edit.Cells().Rows(), 1);
}

// The limits hold for the target, not the source: a cell of row 0 or column 0 may move down or
// right, but none may move up or left into them. Column 6 is the last of the seven.
TEST(SheetEditTest, NothingMovesIntoTheFirstRowOrColumnOrPastTheLast)
{
    const struct {
        Cell cell;
        SheetMove move;
        bool possible;
    } cases[] = {
        {{1, 3}, SheetMove::RowUp, false},       {{2, 3}, SheetMove::RowDown, false},
        {{0, 3}, SheetMove::RowDown, true},      {{1, 1}, SheetMove::ColumnLeft, false},
        {{1, 2}, SheetMove::ColumnLeft, true},   {{1, 0}, SheetMove::ColumnRight, true},
        {{1, 6}, SheetMove::ColumnRight, false},
    };
    for (const auto& [cell, move, possible] : cases) {
        Plan plan = PlanWith(Other, 0, {"", ""});
        SheetEdit edit(plan, 0);
        edit.Write(cell, "x");
        EXPECT_EQ(edit.Exchange(cell, move), possible);
        // A refused move must leave the text where it was typed.
        EXPECT_EQ(edit.Cells().Text(possible ? Moved(cell, move) : cell), "x");
        // No case touches this cell. It was not given by the row text and reads as one blank, not
        // as an empty text.
        EXPECT_EQ(edit.Cells().Text({2, 5}), " ");
    }
}

// Enter goes one column on, and from the last column, 5, to the start of the next row. What it
// fills in depends on the cell it leaves.
TEST(SheetEditTest, EnterWritesTheWeekdayAndStartsTheNextRow)
{
    Plan plan = PlanWith(TeamSchedule, 1, {"2.5|06/05/16", " | ", "9|TBA"});
    SheetEdit edit(plan, 1);
    EXPECT_EQ(edit.Enter({1, 1}), (Cell{1, 2}));
    // "TBA" is no date, so no weekday is written, but the cursor still moves on.
    EXPECT_EQ(edit.Enter({3, 1}), (Cell{3, 2}));
    for (const int row : {1, 2, 3})
        EXPECT_EQ(edit.Enter({row, 5}), (Cell{row + 1, 0}));
    // Row 2 was blank and gets the number above plus one, 2.5 + 1 = 3.5, and the date above
    // without its weekday. Row 3 has text and is left alone. Leaving it adds a fourth row, with 10
    // and the "TBA" copied.
    EXPECT_EQ(RowsOf(edit.Cells()), QStringList({"2.5|06/05/16|Sunday", "3.5|06/05/16", "9|TBA", "10|TBA"}));
}

// A blank cell first takes the value above it, or a default where there is none, and is then
// stepped. Game times go by 15 minutes: 7:30 PM above gives 7:45 PM, and without a row above 5:45
// PM is one step down from 6:00 PM. A copied "TBA" cannot be stepped and stays.
TEST(SheetEditTest, TheSpinButtonFillsInAndSteps)
{
    const struct {
        PlanType type;
        QStringList rows;
        int col;
        int step;
        // The last row after the step, with what depends on it: a date brings its weekday, and an
        // end time its minutes. From 11:59 PM one step up gives 12:00 AM and 60 minutes, not a
        // negative length.
        QString last;
    } cases[] = {
        {TeamSchedule, {""}, 3, -1, "|||5:45 PM"},
        {TeamSchedule, {"|||7:30 PM", "||| "}, 3, 1, "|||7:45 PM"},
        {TeamSchedule, {"|||12:00 AM"}, 3, -1, "|||11:45 PM"},
        {TeamSchedule, {"|||TBA", ""}, 3, 1, "|||TBA"},
        {TeamSchedule, {"|12/31/05"}, 1, 1, "|01/01/06|Sunday"},
        {TeamSchedule, {"|03/01/04", ""}, 1, -1, "|02/29/04|Sunday"},
        {League, {""}, 0, -1, "-1"},
        {League, {"2.5"}, 0, 1, "3.5"},
        {TeamSchedule, {""}, 1, 1, "|10/15/03|Wednesday"},
        {Practice, {"|10"}, 2, 1, "|10|11:46 PM|11:56 PM"},
        {Practice, {"|60|12:00 PM|1:00 PM"}, 3, -1, "|59|12:00 PM|12:59 PM"},
        {Practice, {"|59|11:00 PM|11:59 PM"}, 3, 1, "|60|11:00 PM|12:00 AM"},
    };
    for (const auto& [type, rows, col, step, last] : cases) {
        Plan plan = PlanWith(type, 0, rows);
        // Data rows count from 1, so the number of rows is also the index of the last one.
        const Cell cell{static_cast<int>(rows.size()), col};
        // The fixed date stands in for today and keeps the outcome the same on any day. A blank
        // date with none above steps from it, here to 10/15/03.
        EXPECT_TRUE(SheetEdit(plan, 0).Step(cell, plan.sheets[0].Text(cell), step, QDate(2003, 10, 14)));
        EXPECT_EQ(RowsOf(plan.sheets[0]).last(), last);
    }
}

// Blank cells come last in both directions, and equal keys keep their order: 7P stays before 7A,
// as both count as 7. Names compare by character code, so "bea" follows "Bod". A column headed
// "Player" is sorted upwards even when the descending order is asked for.
TEST(SheetSortTest, SortsAsCaptionedWithBlanksLast)
{
    const struct {
        QString heading;
        QString cells;
        QString ascending;
        QString descending;
    } cases[] = {
        {"Score", "3|2000||-7|10", "-7|3|10|2000|", "2000|10|3|-7|"},
        {"Name", "Bod|Anne| |bea|Ann|Bob", "Ann|Anne|Bob|Bod|bea|", "bea|Bod|Bob|Anne|Ann|"},
        {"Time", "1:00 PM|6:45 AM||6:00 AM", "6:00 AM|6:45 AM|1:00 PM|", "1:00 PM|6:45 AM|6:00 AM|"},
        {"Date", "01/15/09||12/05/08", "12/05/08|01/15/09|", "01/15/09|12/05/08|"},
        {"Class", "8A|7P|7A", "7P|7A|8A", "8A|7P|7A"},
        {"Start", "6:45 PM|21:19|9:00 AM|Bob|6:00 PM|20|18", "9:00 AM|6:00 PM|18|6:45 PM|20|21:19|Bob",
         "Bob|21:19|20|6:45 PM|6:00 PM|18|9:00 AM"},
        {"Player", "b|a", "a|b", "a|b"},
        // A sign beyond the colon ranks as its code, as a letter does.
        {"Reps", "70|;warm-up|3|40", "3|40|;warm-up|70", "70|;warm-up|40|3"},
    };
    for (const auto& [heading, cells, ascending, descending] : cases) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            Sheet sheet({heading});
            SetRows(sheet, cells.split(u'|'));
            SortSheet(sheet, 0, order);
            EXPECT_EQ(RowsOf(sheet).join(u'|'), order == Qt::AscendingOrder ? ascending : descending);
        }
    }
}

// A time as the planner writes it counts in hours, so 6:45 PM is 18.75. Another form falls back to
// its leading number, as 6 for "6:00 pm" or "06:00 PM" and 21 for "21:19". Without a leading
// number the code of the first character counts, 66 for "Bus". Blanks have no key.
TEST(SheetSortTest, OnlyThePlannersOwnTimesCountAsTimesOnTheScaleOfNumbersAndWords)
{
    const struct {
        QString heading;
        QString text;
        std::optional<double> key;
    } cases[] = {
        {"Time", "6:00 PM", 18},
        {"Time", "6:45 PM", 18.75},
        {"Notes", " 9:00 AM ", 9},
        {"Time", "12:00 AM", 0},
        {"Time", "12:30 PM", 12.5},
        {"Time", "21:19", 21},
        {"Time", "6:00 pm", 6},
        {"Time", "06:00 PM", 6},
        {"Time", "6:00:30 PM", 6},
        {"Time", "13:00 PM", 13},
        {"Time", "7A", 7},
        {"Notes", "Bus 6:00 PM", 'B'},
        {"Notes", "bus", 'b'},
        {"Notes", ":30", 0},
        {"Notes", ";30", ';'},
        {"Notes", "+30", 30},
        {"Notes", "\u00C9lan", 0xC9},
        {"Date", "6:00 PM", 18},
        {"Time", "  ", std::nullopt},
    };
    for (const auto& [heading, text, key] : cases) {
        const std::optional<SortKey> found = SortKeyOf(text, heading);
        // Compares the first part of the key, the number, and keeps a missing key apart from a key
        // of 0.
        EXPECT_EQ(found ? std::optional(found->first) : std::nullopt, key) << qPrintable(text);
    }
}

TEST(SheetSortTest, ACancelledSortLosesNoRow)
{
    Sheet sheet({"#"});
    SetRows(sheet, {"5", "4", "3", "2", "1"});
    // The callback refuses to go on at the one text "Sorting by #". By then the rows are ordered
    // in pairs, 4 5, 2 3 and 1, and those five must all still be there.
    SortSheet(sheet, 0, Qt::AscendingOrder, [](int, const QString& text) { return text != "Sorting by #"; });
    EXPECT_EQ(RowsOf(sheet), QStringList({"4", "5", "2", "3", "1"}));
}

TEST(SheetSortTest, GamesBackGoesIntoTheColumnOfThatNameAndPutsTheLeaderFirst)
{
    Sheet sheet = PlanWith(League, 2, {"||||||9", "|Ants|10|5||keep", "|Bees|9|2", "|Cats|9|3"}).sheets[2];
    // The usual column loses its caption and another one gets it in small letters, so the column
    // must be found by its caption, whatever the case. "keep" shows that the old column is not
    // written.
    sheet.SetText({0, league::Behind}, "Streak");
    sheet.SetText({0, league::Scored}, "games back");
    SortSheet(sheet, league::Scored, Qt::DescendingOrder);
    // Half the sum of the leader's extra wins and the team's extra losses: for Ants against Bees
    // (9 - 10 + 5 - 2) / 2 = 1. The fewest games back come first although the order asked for is
    // descending. The row without a team loses its 9 and goes last.
    EXPECT_EQ(RowsOf(sheet), QStringList({"|Bees|9|2||| 0", "|Cats|9|3||| .5", "|Ants|10|5||keep| 1", ""}));
}

TEST(DerivedSheetsTest, CombinedHoldsGamesAndPracticesEarliestFirst)
{
    Plan plan = PlanWith(TeamSchedule, 0, {"1|01/05/09|Monday|7:00 PM|Gym|Us|Them|Bus", "2", "3|12/20/08"});
    SetRows(plan.sheets[1], {"1|01/05/09|Monday|9:00 AM|Hall|Serves"});
    // The descending order is passed to show that it has no effect on this sheet. The row with
    // nothing but its number is left out, the others are numbered anew, and on the same date 9:00
    // AM comes before 7:00 PM.
    RebuildSheet(plan, schedule::Combined, {.sortOrder = Qt::DescendingOrder});
    EXPECT_EQ(RowsOf(plan.sheets[2]), QStringList({"1|12/20/08", "2|01/05/09|Monday|9:00 AM|Hall|Practice||Serves",
                                                   "3|01/05/09|Monday|7:00 PM|Gym|Us|Them|Bus"}));
}

TEST(DerivedSheetsTest, RatingsFeedTheDraftAndTheChangesOfANamedRowComeBack)
{
    Plan plan = PlanWith(Draft, 1, {"1|Zoe||||||2.5|3|4", "2|Amy|Reds|1||||5", "3|||6||||-2|1", "4"});
    CalculateRatings(plan.sheets[draft::Ratings]);
    RebuildSheet(plan, draft::Picks, {});
    // Zoe's three figures add up to 2.5 + 3 + 4 = 9.5, while Amy and the nameless row keep the
    // ratings they had. The picks stand by name, not by rating, with the nameless row last and the
    // row "4" left out.
    EXPECT_EQ(RowsOf(plan.sheets[2]), QStringList({"1|Amy|Reds|1", "2|Zoe||9.5", "3|||6"}));

    SheetEdit edit(plan, draft::Picks);
    edit.Write({2, 0}, "2");
    edit.Write({2, draft::Team}, " Blues ");
    edit.Write({3, draft::Team}, "Nobody");
    edit.Clear({1, draft::Team, 1, draft::Team});
    // The way back goes by name: row 2 of the picks is Zoe, who is row 1 here. Her team arrives
    // without its outer blanks, her new number does not arrive at all, and "Nobody" has no name to
    // go by. Clearing a team counts as a change too.
    EXPECT_EQ(RowsOf(plan.sheets[1]),
              QStringList({"1|Zoe|Blues|9.5||||2.5|3|4", "2|Amy||1||||5", "3|||6||||-2|1", "4"}));
}

using LeagueTest = FolderTest;

TEST_F(LeagueTest, InARoundRobinEveryTwoTeamsMeetOnceAndHostAlike)
{
    for (int count = 2; count <= 9; ++count) {
        Plan plan = NewPlan(League);
        for (int team = 0; team < count; ++team)
            plan.sheets[league::Teams].AddRow({"", QString::number(team)});
        ScheduleRoundRobin(plan);

        // A set of two names has no order, so a return game with home and visitors swapped would
        // be refused as a second meeting.
        std::set<std::set<QString>> meetings;
        std::map<QString, int> homeOverAway;
        for (const QStringList& game : plan.sheets[league::Games].DataRows()) {
            EXPECT_NE(game[league::Home], game[league::Visitors]);
            EXPECT_TRUE(meetings.insert({game[league::Home], game[league::Visitors]}).second);
            ++homeOverAway[game[league::Home]];
            --homeOverAway[game[league::Visitors]];
        }
        // No pair came twice, so this total means that none is missing: four teams need 4 * 3 / 2
        // = 6 games.
        EXPECT_EQ(std::ssize(meetings), count * (count - 1) / 2);
        EXPECT_EQ(std::ssize(homeOverAway), count);
        // With an even number of teams each plays an odd number of games, so a surplus of 1 cannot
        // be avoided.
        for (const auto& [team, surplus] : homeOverAway)
            EXPECT_LE(std::abs(surplus), 1) << count << " teams";
    }
}

TEST_F(LeagueTest, StandingsComeFromTheScoresOrFromLinkedFiles)
{
    // The linked file holds its text as character codes, each with a blank before and a comma
    // after: "D" becomes " 68,".
    QByteArray record;
    for (const char character : QByteArray("Dogs:2024 Wins=  5 Losses=  1 Ties=  0 Scored=  16 Given=  4"))
        record += ' ' + QByteArray::number(character) + ',';
    Put("dogs.lea", " 124,\r\n" + record + "\r\n");
    Put("cats.tm", "");
    Put("CATS.GAM", "1|Ants|||3|1|||Season" + QByteArray("\r\n").repeated(9));

    Plan plan =
        PlanWith(League, 0, {"1|Ants", "2|Bees|||| ", "3|Cats||||" + Path("cats.tm"), "4|Dogs||||dogs.lea", "5"});
    // "bees " must match Bees despite its case and blank, and the last game lacks a score and does
    // not count. Cats has a linked file, so its 3 to 0 loss counts for Ants but not for Cats.
    SetRows(plan.sheets[1], {"||||Ants|1|bees |3", "||||Bees|2|Ants|2", "||||Ants|3|Cats|0", "||||Ants|3|Bees"});
    SetRows(plan.sheets[2], {"1|Ants|9||||||Host", "2|Gone"});
    RecalculateStandings(plan);
    // Ants scored 1 + 2 + 3 = 6 and keeps "Host" from its old row, while its old 9 wins and the
    // row "Gone" disappear. Bees is (5 - 1 + 0 - 1) / 2 = 1.5 games behind Dogs; ties do not
    // enter.
    EXPECT_EQ(RowsOf(plan.sheets[2]), QStringList({"1|Dogs|5|1|0| 0|16|4", "2|Bees|1|0|1| 1.5|5|3",
                                                   "3|Cats|1|0|0| 1.5|3|1", "4|Ants|1|1|1| 2|6|5|Host"}));

    Put("notes.lea", "no league file\r\n");
    for (const char* link : {"gone.tm", "gone.lea", "notes.lea", "CATS.GAM"}) {
        plan.sheets[0].SetText({2, league::TeamFile}, link);
        // Taken after the link is set, so that the comparison shows what the failed calculation
        // itself changed. One bad link must leave the standings as they were, not half updated.
        const Plan before = plan;
        EXPECT_THROW(RecalculateStandings(plan), FileError) << link;
        EXPECT_EQ(plan, before);
    }
}

TEST(PlanFileTest, HoldsThreeTitledPages)
{
    Plan plan = PlanWith(Draft, 2, {"1|Amy"});
    plan.sheets[2].SetNotes("Round one\nNo trades");
    // The 2 puts the Draft sheet first, ahead of Players. ParsePlan still returns an equal plan,
    // so it goes by the titles of the pages and not by their order.
    const QStringList lines = FormatPlan(plan, 2);
    EXPECT_EQ(lines.first(8), QStringList({":next:Draft", "Plan a Tryout and Draft", "Round one", "No trades",
                                           ":end:", "#\tName\tTeam\tRating\t", "1\tAmy\t\t\t", ":next:Players"}));
    EXPECT_EQ(ParsePlan(lines), plan);
}

TEST(PlanFileTest, WhateverIsTypedComesBack)
{
    // Texts that look like markers, with and without an apostrophe before them. Both ":end:" and
    // "':end:" must come back as typed, so the stored form has to keep them apart.
    const QStringList texts{":end:", " :end: ", ":next:x", ":KEY:", ":ENDKEY:", "':end:", "'':KEY:", "'", "", " <CF> "};
    for (const PlanType type : {Practice, TeamSchedule, League, Draft, Other}) {
        Plan plan = NewPlan(type);
        for (Sheet& sheet : plan.sheets) {
            SetRows(sheet, texts);
            sheet.SetText({0, 0}, ":KEY:");
            // Line breaks at both ends check that blank first and last lines of a note survive.
            sheet.SetNotes(u'\n' + texts.join(u'\n') + u'\n');
        }
        EXPECT_EQ(ParsePlan(FormatPlan(plan)), plan);
    }
}

TEST(PlanFileTest, ACellOrANoteKeepsItsBlanks)
{
    QStringList lines = FormatPlan(PlanWith(Draft, 2, {}), 2);
    ASSERT_EQ(lines.mid(0, 4),
              QStringList({":next:Draft", "Plan a Tryout and Draft", ":end:", "#\tName\tTeam\tRating\t"}));
    lines.insert(2, "  Round one ");
    lines.insert(3, " No trades  ");
    // The two lines of notes have moved the captions from index 3 to 5, so the first data row goes
    // in at 6.
    lines.insert(6, " 1 \t Amy \t\t\t");

    const std::optional<Plan> plan = ParsePlan(lines);
    ASSERT_TRUE(plan);
    const std::pair<QString, QString> texts[] = {{plan->sheets[2].Notes(), "  Round one \n No trades  "},
                                                 {RowsOf(plan->sheets[2]).value(0), " 1 | Amy "}};
    for (const auto& [read, expected] : texts)
        EXPECT_EQ(read, expected);
}

TEST(PlanFileTest, ADamagedFileIsNoPlan)
{
    const QString sound = FormatPlan(NewPlan(League)).join(u'\n');
    // Nothing at all, a page missing, a page cut off before its end marker, another subject, the
    // same title twice and a column missing. The copies are needed because replace changes the
    // text it is called on.
    const QString damaged[] = {
        "",
        sound.left(sound.indexOf(":next:Standings")),
        sound.left(sound.lastIndexOf(":end:")),
        QString(sound).replace("Schedule/Track a League", "TEAM"),
        QString(sound).replace(":next:Games", ":next:Teams"),
        QString(sound).replace("Umpire\t", ""),
    };
    for (const QString& text : damaged)
        EXPECT_EQ(ParsePlan(text.split(u'\n')), std::nullopt) << qPrintable(text);
}

using PickListFileTest = FolderTest;

TEST_F(PickListFileTest, OnlyAMissingFileIsCreatedAndSeeded)
{
    // A file created without entries gives one blank line at first, and two when it is read back.
    EXPECT_EQ(LoadPickList("draft2_5.txt"), QStringList({""}));
    EXPECT_EQ(LoadPickList("draft2_5.txt"), QStringList({"", ""}));
    EXPECT_EQ(LoadPickList("draft2_4.txt"), QStringList({"Righty", "Lefty", "Both"}));
    EXPECT_EQ(Bytes("draft2_4.txt"), "Righty\r\nLefty\r\nBoth\r\n");
    EXPECT_EQ(LoadPickList("plan4.txt"), QStringList());
    EXPECT_EQ(Bytes("plan4.txt"), "");

    // The file now exists but cannot be read. Taking it for a missing one would put a new list in
    // the place of the user's own.
    Obstruct("draft2_6.txt");
    EXPECT_THROW(LoadPickList("draft2_6.txt"), FileError);
}

} // namespace
} // namespace volley
