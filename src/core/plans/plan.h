// The five types of plan: their three sheets, the columns of each, and what helps to fill a column in.
#pragma once

#include "core/plans/sheet.h"

#include <QStringList>

#include <array>

namespace volley {

enum class PlanType { Practice, TeamSchedule, League, Draft, Other };

constexpr int SheetsPerPlan = 3;

// Rules find sheets and columns by their places, whatever the coach has made of the headings.
namespace practice {
enum Column { Minutes = 1, StartTime, EndTime };
} // namespace practice

namespace schedule {
enum SheetIndex { Games, Practices, Combined };
enum Column { Date = 1, Time = 3, PracticeNotes = 5 };
} // namespace schedule

namespace league {
enum SheetIndex { Teams, Games, Standings };
enum TeamsColumn { TeamName = 1, TeamFile = 5 };
enum GamesColumn { Home = 4, HomeScore, Visitors, VisitorsScore };
enum StandingsColumn { Place, Team, Wins, Losses, Ties, Behind, Scored, Given, Notes };
} // namespace league

namespace draft {
enum SheetIndex { Players, Ratings, Picks };
enum Column { Name = 1, Team, Rating, Speed = 7, Offense, Defense };
} // namespace draft

struct Plan {
    PlanType type = PlanType::Practice;
    std::array<Sheet, SheetsPerPlan> sheets;

    bool operator==(const Plan&) const = default;
};

/// A plan of headings and one row to start in.
Plan NewPlan(PlanType type);

/// What the types are called, in their order.
QStringList PlanTypeNames();

QString SheetTitle(PlanType type, int sheet);

/// The width that a column starts with, in twips.
int ColumnWidth(PlanType type, int sheet, int col);

/// What stands by the cell editor in a column.
struct Companion {
    enum Kind { None, Spin, PickList, TeamFileList };

    Kind kind = None;
    QString listFile;
};

Companion CompanionOf(PlanType type, int sheet, int col);

} // namespace volley
