/*
 * Builds a round robin from the Teams sheet and works out the standings. Both start from
 * LeagueTeams, so its order decides the pairings and the order in which the standings are first
 * filled. A record comes from the plan's games or, for a team with a link, from a team or league
 * file; either way it ends up as a MatchTally. File errors pass through to the caller.
 */
#include "core/plans/league_tools.h"

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/plans/sheet_sort.h"
#include "core/reports/league_merge.h"
#include "core/team/team_files.h"
#include "core/team/team_record.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <utility>

namespace volley {
namespace {

using namespace league;

bool Names(const QString& cell, const QString& team)
{
    return SameText(TrimBlanks(cell), team);
}

/// Cell `col` of the first row that names `team`. Teams and Standings have the names in the same column.
QString TextOfTeam(const Sheet& sheet, const QString& team, int col)
{
    for (int row = 1; row < sheet.Rows(); ++row) {
        if (Names(sheet.Text({row, TeamName}), team))
            return sheet.Text({row, col});
    }
    return {};
}

MatchTally RecordInGames(const Sheet& games, const QString& team)
{
    MatchTally record;
    for (const QStringList& game : games.DataRows()) {
        const bool atHome = Names(game[Home], team);
        // Equal flags mean that the team stands in neither place or in both, and such a game
        // counts for nothing, as does one that lacks a score.
        if (atHome == Names(game[Visitors], team) || IsBlank(game[HomeScore]) || IsBlank(game[VisitorsScore]))
            continue;
        const double scored = LeadingNumber(game[atHome ? HomeScore : VisitorsScore]);
        const double given = LeadingNumber(game[atHome ? VisitorsScore : HomeScore]);
        ++(scored > given ? record.wins : scored < given ? record.losses : record.ties);
        record.scored += scored;
        record.given += given;
    }
    return record;
}

MatchTally RecordInTeamFile(const QString& path)
{
    if (!Look(path))
        throw FileError(ErrorNumber::FileNotFound, path);
    const QString matchPath = TeamFiles::At(path).MatchPath();
    const std::optional<TeamRecord> team = CalcTeamRecord(MatchFile::Read(matchPath));
    if (!team)
        throw FileError(ErrorNumber::PastEndOfFile, matchPath);
    // Braces refuse an int variable for a double, hence the cast. Games won and lost take the
    // places that points scored and given have in RecordInGames.
    const auto number = [](int count) { return static_cast<double>(count); };
    return {number(team->wins), number(team->losses), number(team->ties), number(team->gamesWon),
            number(team->gamesLost)};
}

MatchTally LinkedRecord(const QString& path)
{
    if (path.endsWith(".tm", Qt::CaseInsensitive))
        return RecordInTeamFile(path);

    const LeagueTeam file = ParseLeagueTeam(NameOf(path), ReadLines(path));
    if (file.note || !file.record)
        throw FileError(file.failure.value_or(ErrorNumber::TypeMismatch), path);
    return file.record->tally;
}

} // namespace

QStringList LeagueTeams(const Plan& plan)
{
    QStringList teams;
    for (const QStringList& row : plan.sheets[Teams].DataRows()) {
        // The first spelling wins: "Hawks" followed by "hawks " gives one team, "Hawks".
        if (const QString name = TrimBlanks(row[TeamName]);
            !name.isEmpty() && !teams.contains(name, Qt::CaseInsensitive))
            teams << name;
    }
    return teams;
}

bool HasGames(const Plan& plan)
{
    return std::ranges::any_of(plan.sheets[Games].DataRows(), HasEntries);
}

void ScheduleRoundRobin(Plan& plan)
{
    const QStringList teams = LeagueTeams(plan);
    Sheet& games = plan.sheets[Games];
    games.SetDataRows({});
    const auto addGame = [&](qsizetype home, qsizetype visitors, bool swapped) {
        games.AddRow({QString::number(games.Rows())});
        games.SetText({games.Rows() - 1, swapped ? Visitors : Home}, teams[home]);
        games.SetText({games.Rows() - 1, swapped ? Home : Visitors}, teams[visitors]);
    };

    // An odd number of teams stand in a circle. In each round those equally far from one of them meet, while that one
    // rests or plays the team that is left over.
    const qsizetype circle = teams.size() - 1 + teams.size() % 2;
    // Four teams give a circle of 3 and so three rounds. Round 0 has team 0 at home to team 3,
    // then team 2 at home to team 1, as odd distances are swapped. A single team gives a circle of
    // 1 and no game.
    for (qsizetype round = 0; round < circle; ++round) {
        if (circle < teams.size())
            addGame(round, circle, round % 2 == 1);
        // Adding circle before the remainder keeps the second index from going negative.
        for (qsizetype distance = 1; distance <= circle / 2; ++distance)
            addGame((round + distance) % circle, (round - distance + circle) % circle, distance % 2 == 1);
    }
}

void RecalculateStandings(Plan& plan)
{
    // The work goes into a copy, so an error thrown by LinkedRecord leaves the plan as it was, and
    // the notes can still be read from the old standings.
    Sheet standings = plan.sheets[Standings];
    standings.SetDataRows({});
    for (const QString& team : LeagueTeams(plan)) {
        const QString link = TrimBlanks(TextOfTeam(plan.sheets[Teams], team, TeamFile));
        const MatchTally record = link.isEmpty() ? RecordInGames(plan.sheets[Games], team) : LinkedRecord(link);
        standings.AddRow({QString(), team, ShortNumber(record.wins), ShortNumber(record.losses),
                          ShortNumber(record.ties), QString(), ShortNumber(record.scored), ShortNumber(record.given),
                          TextOfTeam(plan.sheets[Standings], team, Notes)});
    }

    // The order matters: games back are filled in once all the records stand, the sort needs them,
    // and places are numbered by the sorted rows. Teams level on games back therefore still get
    // different places.
    WriteGamesBack(standings, Behind);
    SortSheet(standings, Behind, Qt::AscendingOrder);
    for (int row = 1; row < standings.Rows(); ++row)
        standings.SetText({row, Place}, QString::number(row));
    plan.sheets[Standings] = std::move(standings);
}

} // namespace volley
