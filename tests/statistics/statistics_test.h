// The program with the small season open, and the files that a coach has once a match has been entered.
#pragma once

#include "core/settings/definition_files.h"
#include "core/settings/user_stat_names.h"
#include "support/app_test.h"
#include "support/small_season.h"

namespace volley {

class StatisticsTest : public AppTest {
protected:
    using Filter = StatisticsService::Filter;

    StatisticsTest()
    {
        small_season::Put(TeamFiles::At(Path("tigers.tm")));
        WriteLines("tigers.def", UserStatNames().Lines());
        WriteLines("types.dat", {"Season", "Playoffs", "DELETED", "Season", "ALL-STAR"});
        WriteLines("headings.inf", {});

        ReportDefinition definition;
        definition.chosen[Stat::Kills] = definition.chosen[Stat::Attacks] = true;
        SaveReportOptions("PRINTOUT.INF", definition);
        Start(Path("tigers.tm"));
    }

    StatisticsService& Statistics() { return Frame().Statistics(); }

    /// The filter dialog will come, be worked by `use`, and be closed with `button`.
    void ExpectFilter(
        const std::function<void()>& use = [] {}, const QString& button = "cmdOK")
    {
        ExpectDialog("frmSorttype", [use, button] {
            use();
            Click(button);
        });
    }

    bool Compile(const QString& who = "TEAM") { return Statistics().CompileStatsReport(who, Filter::Ask); }
    bool ShowFilter() { return Statistics().ShowFilter({}); }
};

} // namespace volley
