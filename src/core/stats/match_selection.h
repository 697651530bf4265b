// Which of a season's matches a report covers, how the team fared in them, and the filter in words.
#pragma once

#include "core/matches/match.h"
#include "core/stats/league_file.h"
#include "core/stats/report_definition.h"

#include <vector>

namespace volley {

struct MatchSelection {
    std::vector<bool> admitted; ///< For each of the matches, in their order.
    MatchTally tally;
    double games = 0;
    bool metInvalidDate = false; ///< A match was left out because its date, or a bound, is no date.
};

MatchSelection SelectMatches(const std::vector<MatchHeader>& matches, const MatchFilter& filter,
                             const ReportDefinition& definition);

/// What a title line ends in: "(ALL)", or "(:SEASON:)(vs Owls)(Game 2)(Home)".
QString DescribeFilter(const MatchFilter& filter, const ReportDefinition& definition, const QString& officialLabel);

} // namespace volley
