/*
 * Sorts small tables with SortRows and fills a Games Back column with FillGamesBack, then compares
 * the order or the cells with what is expected. TableOf turns a short text into a table whose
 * first row holds the headings, and Column reads one column back without its heading. SortRows
 * changes the table it is given, so cases build their own; only the long sort goes on with the
 * same one.
 */
#include "core/reports/report_sort.h"
#include "support/folder_test.h"

namespace volley {
namespace {

/// Rows parted by "/", cells by ",".
Table TableOf(const QString& text)
{
    Table table;
    // split keeps empty parts, so "A,,2" gives three cells, the middle one empty.
    for (const QString& row : text.split(u'/'))
        table.push_back(row.split(u','));
    return table;
}

QStringList Column(const Table& table, int column)
{
    QStringList cells;
    for (const QStringList& row : table)
        cells << row[column];
    return cells.mid(1);
}

TEST(ReportSort, OrdersEveryKindOfCell)
{
    // For figures ascending means smallest first, but names and dates turn it round: false puts
    // Amy before Zoe and 12/27/95 before 02/01/02. Empty and blank cells come last either way, and
    // equal ones such as 3.0 and 3 keep their order.
    const struct {
        const char* heading;
        int column;
        bool ascending;
        QStringList cells;
        QStringList sorted;
    } cases[] = {
        {"K", 1, false, {"", "-5", " 0", "12", "3.0", " ", "3", ".5"}, {"12", "3.0", "3", ".5", " 0", "-5", "", " "}},
        {"K",
         1,
         true,
         {" ", "0.0", "2000", "-.2", "0", "-3", "", "7"},
         {"-3", "-.2", "7", "2000", "0.0", "0", " ", ""}},
        {"Name",
         0,
         false,
         {"Bo", "", "anna", "Zoe", "Amy", "10 Z", "9 Y"},
         {"9 Y", "10 Z", "Amy", "anna", "Bo", "Zoe", ""}},
        {"Name", 0, true, {"", "Amy", "", "zoe", "Bo"}, {"zoe", "Bo", "Amy", "", ""}},
        {"Team", 0, false, {"14U Red", "Aces", "14u blue", "12U Red"}, {"12U Red", "14u blue", "14U Red", "Aces"}},
        {"Type", 1, false, {"League", "Season", "scrimmage"}, {"Season", "scrimmage", "League"}},
        {"Reps", 1, false, {"70", ";warm-up", "3", "40"}, {";warm-up", "70", "40", "3"}},
        {"Date",
         1,
         false,
         {"", "01/02/03", "TBA", "12/27/95", "02/01/02"},
         {"12/27/95", "02/01/02", "01/02/03", "TBA", ""}},
        {"Date", 1, true, {"12/27/95", "", "01/02/03"}, {"01/02/03", "12/27/95", ""}},
    };
    for (const auto& [heading, column, ascending, cells, sorted] : cases) {
        Table table{{heading, heading}};
        for (const QString& cell : cells)
            table.push_back({cell, cell});
        // Without includeLastRow the last cell could be taken for a totals row and stay put.
        SortRows(table, column, {.ascending = ascending, .includeLastRow = true});
        EXPECT_EQ(Column(table, column), sorted);
    }
}

TEST(ReportSort, RowsBelowAMinimumComeAfterAllOthersAndTheLastRowStays)
{
    const struct {
        SortOptions options;
        const char* names;
    } cases[] = {
        {{}, "b d c a e Totals"},
        {{.includeLastRow = true}, "Totals b d c a e"},
        {{.minimumAttacks = 10}, "c a e b d Totals"},
        {{.ascending = true, .minimumAttacks = 10}, "e a c d b Totals"},
        {{.minimumAttacks = 10, .minimumServes = 5}, "a e b d c Totals"},
    };
    // With a minimum of 10 attacks, c (10) qualifies, while b (4) and d (9) go below e in spite of
    // their 9 and 6 kills. A minimum of 5 serves moves c (4) down too.
    for (const auto& [options, names] : cases) {
        Table table = TableOf("P,TA,K,Serves/a,20,3,5/b,4,9,9/c,10,5,4/d,9,6,9/e,15,-1,9/Totals,58,22,36");
        SortRows(table, 2, options);
        EXPECT_EQ(Column(table, 0).join(u' '), names);
    }
}

TEST(ReportSort, OnlyATotalsRowKeepsItsPlaceAtTheFoot)
{
    const struct {
        const char* last;
        SortOptions options;
        const char* names;
    } cases[] = {
        // A report cut short at a damaged player file ends with its last player.
        {"Bea,26", {}, "Gia Bea Hana Dana"},
        {"Bea,26", {.ascending = true}, "Dana Hana Bea Gia"},
        {"Total for Team ,93", {}, "Gia Hana Dana Total for Team "},
        {"Totals,93", {.ascending = true}, "Dana Hana Gia Totals"},
        {"Total for Game,93", {}, "Gia Hana Dana Total for Game"},
        {"Team Totals,93", {}, "Gia Hana Dana Team Totals"},
        {"Total for Team ,93", {.includeLastRow = true}, "Total for Team  Gia Hana Dana"},
        {"TOTAL,26", {}, "Gia TOTAL Hana Dana"},
        {"Others,26", {}, "Gia Others Hana Dana"},
    };
    // The name decides whether the last row stays: Team Totals does, while TOTAL and Others are
    // sorted like players, their 26 falling between 30 and 21.
    for (const auto& [last, options, names] : cases) {
        Table table = TableOf(QString("Name,K/Dana,16/Hana,21/Gia,30/") + last);
        SortRows(table, 1, options);
        EXPECT_EQ(Column(table, 0).join(u' '), names) << last;
    }

    Table single = TableOf("Name,K/Ann,3");
    SortRows(single, 1, {});
    EXPECT_EQ(Column(single, 0), QStringList{"Ann"});
}

TEST(ReportSort, ALongSortIsStableAndLosesNoRowWhenStopped)
{
    Table table{{"P", "K"}};
    // 7919 leaves 19 when divided by 100, so each value from 0 to 99 comes 50 times and an
    // unstable sort would show.
    for (int row = 0; row < 5000; ++row)
        table.push_back({QString::number(row), QString::number(row * 7919 % 100)});
    Table expected = table;
    std::stable_sort(expected.begin() + 1, expected.end(),
                     [](const QStringList& a, const QStringList& b) { return a[1].toInt() > b[1].toInt(); });

    // False from the progress call stops the sort. The next sort starts from what this one left,
    // so it can only match if no row was lost and no equal rows changed places.
    EXPECT_FALSE(SortRows(table, 1, {}, [](int, const QString& text) { return text != "Sorting by K"; }));
    EXPECT_NE(table, expected);
    EXPECT_TRUE(SortRows(table, 1, {}));
    EXPECT_EQ(table, expected);
}

TEST(ReportSort, GamesBackFindsItsColumnsByHeading)
{
    Table standings = TableOf("Team,Games Back,Losses,Winning%,Wins/A,,2,833,10/B,,4,667,8/C,,3,769,10");
    // B is ((10 - 8) + (4 - 2)) / 2 = 2 games behind A, and C is (0 + 1) / 2 = .5.
    EXPECT_EQ(FillGamesBack(standings), 3);
    EXPECT_EQ(Column(standings, 1), (QStringList{" 0", " 2", " .5"}));

    // With no Winning% heading nothing is filled in, so the x stays.
    Table other = TableOf("Team,Games Back,Losses,Wins/A,x,2,10");
    EXPECT_EQ(FillGamesBack(other), std::nullopt);
    EXPECT_EQ(other[1][1], "x");
}

} // namespace
} // namespace volley
