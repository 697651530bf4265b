// The shape that all stats reports share: a page for each section, and the heading from the page setup's template.
#pragma once

#include "core/stats/report_definition.h"
#include "core/stats/stat_layout.h"
#include "core/team/team.h"

#include <optional>
#include <vector>

namespace volley {

struct SectionPage {
    std::optional<QString> title; ///< "Offense", "Defense" or "Serving"; none in a report that is not split.
    ReportDefinition definition;  ///< With the other pages' sections turned off.
    StatLayout layout;            ///< Without the other pages' stats.

    /// What a progress text ends in: " : Defense", or nothing.
    QString ProgressSuffix() const { return title ? " : " + *title : QString(); }
};

/// One page for each section that is on, when separate reports are asked for and there are several; else one page.
std::vector<SectionPage> SplitIntoSections(const ReportDefinition& definition, const StatLayout& layout);

/// The template with the first "Year$" and "$Year" replaced by the season, and "Team$" and "$Team" by the team's name.
QString ExpandHeading(QString headingTemplate, const Team& team);

} // namespace volley
