/*
 * Describes the sheets of each plan type in constant tables and answers from them what title,
 * width and entry aid a sheet or column has. NewPlan builds its starting sheets from the same
 * tables. The plan type picks a Layout by its number, the sheet index a SheetLayout and the column
 * index a Column, so an entry's position in these tables carries meaning.
 */
#include "core/plans/plan.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace volley {
namespace {

// How a cell gets its text, which CompanionOf turns into the aid beside it. Team draws on one file
// for all plan types, while Listed and TeamFile have files named after their column.
enum class Entry { Typed, Spun, Listed, Team, TeamFile };
using enum Entry;

struct Column {
    const char* heading;
    int width;
    Entry entry;
};

constexpr Column Number{"#", 600, Spun};
constexpr Column Date{"Date", 1300, Spun};
constexpr Column Day{"Day", 1700, Listed};
constexpr Column Time{"Time", 1350, Spun};
constexpr Column Location{"Location", 1900, Listed};
constexpr Column Score{"Score", 850, Spun};
constexpr Column Name{"Name", 2400, Listed};
constexpr Column Rating{"Rating", 950, Spun};
constexpr Column Notes{"Notes", 2800, Listed};
constexpr Column Free{"", 1700, Typed};

// clang-format off
constexpr Column Activities[] = {
    Number, {"Min", 750, Spun}, {"StartTime", 1400, Spun}, {"EndTime", 1400, Spun}, {"Activity", 3400, Listed},
    {"Coach", 1900, Listed}, Notes};
// RebuildCombined relies on TeamPractices having the same columns as this up to the location,
// followed directly by its notes.
constexpr Column TeamGames[] = {
    Number, Date, Day, Time, Location, {"Home", 1900, Listed}, {"Visitors", 1900, Listed}, Notes};
constexpr Column TeamPractices[] = {Number, Date, Day, Time, Location, Notes};
constexpr Column LeagueTeams[] = {
    Number, {"Team Name", 2200, Team}, {"Coach", 1900, Listed}, {"Phone", 1700, Listed}, {"Email", 2400, Listed},
    {"Team File", 2200, TeamFile}, Notes};
constexpr Column LeagueGames[] = {
    Number, Date, Time, Location, {"Home", 1900, Team}, Score, {"Visitors", 1900, Team}, Score,
    {"Umpire", 1500, Listed}, Notes};
constexpr Column LeagueStandings[] = {
    {"Place", 850, Spun}, {"Team", 2200, Team}, {"Wins", 900, Spun}, {"Loses", 900, Spun}, {"Ties", 900, Spun},
    {"Games Back", 1650, Spun}, {"Scored", 1050, Spun}, {"Given", 1050, Spun}, Notes};
constexpr Column DraftPlayers[] = {
    Number, Name, {"Address", 2400, Listed}, {"City", 1700, Listed}, {"State", 1000, Listed}, {"Zip", 1200, Listed},
    {"Phone", 1700, Listed}, Notes};
constexpr Column DraftRatings[] = {
    Number, Name, {"Team", 1700, Team}, Rating, {"Height", 1150, Listed}, {"Weight", 1150, Listed},
    {"Position", 1500, Listed}, {"Speed", 950, Spun}, {"Offense", 1100, Spun}, {"Defense", 1150, Spun}, Notes};
// These are the first four columns of DraftRatings in the same order. RebuildDraft hands over
// whole rows and CarryToRatings copies by column number, so a column moved in one must move in the
// other.
constexpr Column DraftPicks[] = {Number, Name, {"Team", 2200, Team}, Rating};
constexpr Column FreeColumns[] = {Free, Free, Free, Free, Free, Free, Free};

struct SheetLayout {
    const char* title;
    std::span<const Column> columns;
};

struct Layout {
    const char* name;
    const char* listPrefix;
    SheetLayout sheets[SheetsPerPlan];
};

// Must stay in the order of PlanType, whose value is the index here; PlanTypeNames returns the
// names in this order too.
constexpr Layout Layouts[] = {
    {"Plan a Practice", "plan", {{"Practice 1", Activities}, {"Practice 2", Activities}, {"Practice 3", Activities}}},
    {"Plan a Team Schedule", "sched", {{"Game", TeamGames}, {"Practice", TeamPractices}, {"Combined", TeamGames}}},
    {"Schedule/Track a League", "league",
     {{"Teams", LeagueTeams}, {"Games", LeagueGames}, {"Standings", LeagueStandings}}},
    {"Plan a Tryout and Draft", "draft", {{"Players", DraftPlayers}, {"Ratings", DraftRatings}, {"Draft", DraftPicks}}},
    {"Other", "", {{"Sheet 1", FreeColumns}, {"Sheet 2", FreeColumns}, {"Sheet 3", FreeColumns}}},
};
// clang-format on

const Layout& LayoutOf(PlanType type)
{
    return Layouts[static_cast<int>(type)];
}

/// A file may bring more columns than the layout has: they are as wide as its last.
const Column& ColumnOf(PlanType type, int sheet, int col)
{
    const std::span<const Column> columns = LayoutOf(type).sheets[sheet].columns;
    return columns[std::min<std::size_t>(col, columns.size() - 1)];
}

/// Columns beyond the layout take their own lists, as notes do, wherever a plan keeps lists.
Entry EntryOf(PlanType type, int sheet, int col)
{
    // In a Teams sheet, which has 7 columns in its layout, column 9 is Listed and uses
    // league9.txt, with its width taken from column 6. In an Other plan, whose prefix is empty, it
    // is Typed.
    if (col < std::ssize(LayoutOf(type).sheets[sheet].columns))
        return ColumnOf(type, sheet, col).entry;
    return std::string_view(LayoutOf(type).listPrefix).empty() ? Typed : Listed;
}

QString ListFile(PlanType type, int sheet, int col)
{
    // Column 6 of Ratings, sheet index 1 of a draft, gives draft2_6.txt, one of the names in
    // SeedLines. Other types leave the sheet out, so column 4 of all three practice sheets shares
    // plan4.txt. The column index is part of the name, so moving a column ties it to a different
    // file.
    const QString ofSheet = type == PlanType::Draft ? QString::number(sheet + 1) + u'_' : QString();
    return LayoutOf(type).listPrefix + ofSheet + QString::number(col) + ".txt";
}

Sheet NewSheet(PlanType type, const SheetLayout& layout)
{
    QStringList headings;
    for (const Column& column : layout.columns)
        headings << column.heading;

    Sheet sheet(headings);
    // Row 0 holds the headings, so this becomes row 1, the row that gets a practice's first start
    // time below.
    sheet.AddRow();
    RenumberRows(sheet);
    if (type == PlanType::Practice)
        sheet.SetText({1, practice::StartTime}, "12:00 PM");
    return sheet;
}

} // namespace

Plan NewPlan(PlanType type)
{
    Plan plan{type};
    for (int sheet = 0; sheet < SheetsPerPlan; ++sheet)
        plan.sheets[sheet] = NewSheet(type, LayoutOf(type).sheets[sheet]);
    return plan;
}

QStringList PlanTypeNames()
{
    QStringList names;
    for (const Layout& layout : Layouts)
        names << layout.name;
    return names;
}

QString SheetTitle(PlanType type, int sheet)
{
    return LayoutOf(type).sheets[sheet].title;
}

int ColumnWidth(PlanType type, int sheet, int col)
{
    return ColumnOf(type, sheet, col).width;
}

Companion CompanionOf(PlanType type, int sheet, int col)
{
    switch (EntryOf(type, sheet, col)) {
    case Spun: return {Companion::Spin};
    case Listed: return {Companion::PickList, ListFile(type, sheet, col)};
    case Team: return {Companion::PickList, "planteam.dat"};
    case TeamFile: return {Companion::TeamFileList, ListFile(type, sheet, col)};
    case Typed: break;
    }
    return {};
}

} // namespace volley
