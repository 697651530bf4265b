// The report compiler: a season's stats for the team, one player or every player, and the league file.
#pragma once

#include "core/progress.h"
#include "core/reports/report.h"
#include "core/stats/season_reader.h"
#include "core/stats/stat_layout.h"

#include <QDate>

namespace volley {

/// The two subjects that are no roster name.
constexpr QLatin1StringView TeamSubject("TEAM");
constexpr QLatin1StringView EveryPlayerSubject("ALL");

struct SeasonRequest {
    Team team;
    TeamFiles files;
    QString subject = TeamSubject;
    ReportDefinition definition;
    MatchFilter filter;
    StatLayout layout;
    QString headingTemplate;
    QString officialLabel;
};

template <typename Result>
struct Compiled {
    std::optional<Result> result; ///< Nothing when the compile was cancelled, or failed as the last warning tells.
    std::vector<DataWarning> warnings;
    /// False when a player's file failed: a report then stops where it stood, as the last warning tells.
    bool whole = true;
};

/// Where several players have match rows, each has a page; those without a title continue the page before them.
/// A player's file that fails cuts the report short: the pages before it stay whole, and its own page ends with the
/// rows that came before that file (in a player's report, the matches read before the failure).
Compiled<Report> CompileStatsReport(const SeasonRequest& request, const Progress& progress = NoProgress);

/// The lines of the league file as they are stored. It holds the whole team and all stats, whatever the request's
/// subject and layout; a player's file that fails leaves no lines at all.
Compiled<QStringList> CompileLeagueFile(SeasonRequest request, QDate today, const Progress& progress = NoProgress);

} // namespace volley
