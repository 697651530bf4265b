// The statistics.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"

namespace volley {

class Statistics : public StatisticsService {
public:
    Statistics(Workspace& workspace, Shell& shell);

    bool CompileStatsReport(const QString&, Filter) override { return false; }
    bool CompileLeagueFile() override { return false; }
    bool ShowFilter(const FilterRequest&) override { return false; }
    void LoadDefinition() override {}
    StatLayout BuildStatLayout(const ReportDefinition&) override { return {}; }
    void ShowStatOrder() override {}
    bool EditStatNames(const QString&, const QStringList&) override { return false; }
    bool EditTextFile(const QString&, const QStringList&, Reset) override { return false; }
    void Unload() override {}
};

} // namespace volley
