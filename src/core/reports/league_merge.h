// Reads the league files of several teams and lays them out as the three pages of a league report.
#pragma once

#include "core/files/file_error.h"
#include "core/reports/report.h"
#include "core/stats/league_file.h"
#include "core/stats/stat_layout.h"

#include <optional>
#include <vector>

namespace volley {

/// What one league file holds.
struct LeagueTeam {
    /// "Tigers:12-13-2026", for the list of merged teams. Empty when not even the header could be read.
    QString entry;
    /// A first line that is no header: it belongs in the report's heading.
    std::optional<QString> note;
    std::optional<LeagueRecord> record;
    std::vector<LeagueRow> rows;
    /// What kept the rest of the file from being read.
    std::optional<ErrorNumber> failure;
};

/// `lines` are the file's, still encoded.
LeagueTeam ParseLeagueTeam(const QString& fileName, const QStringList& lines);

struct MergeOptions {
    StatLayout layout;
    bool abbreviated = true;
    bool perMille = true;
};

/// Every value goes under the heading that a page has for it, wherever that column stands.
class LeagueMerge {
public:
    /// Starts the totals and the standings afresh, unless pages of an earlier merge are given to add to.
    LeagueMerge(MergeOptions options, const QString& title, ReportPage totals = {}, ReportPage standings = {});

    /// "Name", "Team" and the selected stats.
    QStringList HeadingRow() const;

    /// Adds the team's players to `players`, which has its heading row, and the rest to the two pages.
    void Add(const LeagueTeam& team, Table& players);

    const ReportPage& Totals() const { return totals_; }
    const ReportPage& Standings() const { return standings_; }

private:
    using StatColumns = std::vector<std::optional<Stat>>;

    QString Heading(Stat stat, bool abbreviated) const;
    StatColumns StatsUnder(const QStringList& headings) const;
    void AddStandings(const LeagueRecord& record);

    MergeOptions options_;
    ReportPage totals_;
    ReportPage standings_;
};

} // namespace volley
