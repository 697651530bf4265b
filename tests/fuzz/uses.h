// What the program does with the things that it reads: it compiles, sorts, merges, prints and stores them again.
#pragma once

#include "core/matches/match_file.h"
#include "core/matches/player_file.h"
#include "core/plans/plan.h"
#include "core/reports/league_merge.h"
#include "core/settings/page_setup.h"
#include "core/stats/season_report.h"

namespace volley::fuzz {

/// Throws unless the promise holds.
void Require(bool holds, const char* promise);

/// The lines as a file gives them back.
QStringList Stored(const QStringList& lines);

/// For a few stats of the season in the current directory.
SeasonRequest Request();

void UseRequest(const SeasonRequest& request);
void UseTeam(Team team);
void UseImport(std::vector<Player> players);
void UseMatches(const MatchFile& matches);
void UsePlayer(const PlayerFile& player);
/// Each page is used on its own as well.
void UseReport(const Report& report);
void UsePage(const ReportPage& page);
void UsePageSetup(const PageSetup& setup);
void UseLeagueTeam(const LeagueTeam& team);
void UsePlan(const Plan& plan);

} // namespace volley::fuzz
