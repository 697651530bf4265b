// What the program knows of each stat: its kind, its report section and its built-in headings.
#pragma once

#include "core/settings/user_stat_names.h"
#include "core/stats/report_definition.h"
#include "core/stats/stat_layout.h"

namespace volley {

/// The game and user stats, whose section a report definition chooses.
inline constexpr std::array AssignableStats{Stat::Games,
                                            Stat::CenterlineViolations,
                                            Stat::BallHandlingErrors,
                                            Stat::User2,
                                            Stat::User3,
                                            Stat::User4,
                                            Stat::User5,
                                            Stat::User6,
                                            Stat::User7,
                                            Stat::User8,
                                            Stat::Matches};

constexpr bool IsDerived(Stat stat)
{
    return stat >= Stat::KillEfficiency && stat < Stat::Matches;
}

Section SectionOf(Stat stat, const ReportDefinition& definition);

/// The option that turns one of the four sections on.
ReportOption OptionOf(Section section);

/// The built-in headings, with the coach's names for the user stats, and the stats that `definition` selects.
StatHeadings BuildStatHeadings(const ReportDefinition& definition, const UserStatNames& names);

} // namespace volley
