// The league file, <team>.lea, for its writer and its readers: a header, the team's record, then rows of all 52 stats.
#pragma once

#include "core/matches/stat.h"
#include "core/team/team_files.h"

#include <QString>

#include <optional>

namespace volley {

/// A league file's percentages are always times 100.
constexpr int LeaguePercentFactor = 100;

/// What stands in place of the team's name in the team text of its totals row.
constexpr QLatin1StringView LeagueTotalsMark("Team Totals");

/// The row of the players who were cut or traded, here and in a team report.
constexpr QLatin1StringView OthersRowName("Others");

/// Every line is stored as the codes of its characters: "ab" is " 97, 98,".
QString EncodeLeagueLine(const QString& plain);

/// Control characters other than TAB become blanks. Throws FileError for a code beyond 0 to 255.
QString DecodeLeagueLine(const QString& stored);

/// The first line.
struct LeagueHeader {
    QString team;
    QString date;

    QString Format() const;
    /// Nothing for a line of plain text.
    static std::optional<LeagueHeader> Parse(const QString& line);

    bool operator==(const LeagueHeader&) const = default;
};

/// How a team fared in some matches. Scored and given are games, or the points of one game of each match.
struct MatchTally {
    double wins = 0;
    double losses = 0;
    double ties = 0;
    double scored = 0;
    double given = 0;

    double Matches() const { return wins + losses + ties; }

    bool operator==(const MatchTally&) const = default;
};

/// The second line.
struct LeagueRecord {
    QString team;
    QString year;
    MatchTally tally;

    QString Format() const;
    /// A figure that the line lacks is 0.
    static LeagueRecord Parse(const QString& line);

    bool operator==(const LeagueRecord&) const = default;
};

/// Every further line.
struct LeagueRow {
    QString name;
    QString teamText; ///< "Tigers:2024", or "Team Totals:2024".
    StatValues values;

    bool IsTeamTotals() const { return teamText.contains(LeagueTotalsMark); }

    QString Format() const;
    /// Values that the line lacks are 0. A value too large to hold throws FileError (overflow).
    static LeagueRow Parse(const QString& line);

    bool operator==(const LeagueRow&) const = default;
};

/// Copies the team's league file into `diskRoot`, which ends in a separator, unless the data folder lies on that disk.
void CopyLeagueFile(const TeamFiles& files, const QString& diskRoot);

} // namespace volley
