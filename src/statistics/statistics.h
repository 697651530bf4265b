// The statistics as the other windows use them: the filter, the headings, the season reports and the editors.
#pragma once

#include "core/settings/user_stat_names.h"
#include "core/stats/season_report.h"
#include "frame/shell.h"
#include "frame/workspace.h"
#include "statistics/definition_list.h"

#include <functional>
#include <memory>
#include <optional>

namespace volley {

class FilterDialog;
class StatOrderDialog;

class Statistics : public StatisticsService {
public:
    Statistics(Workspace& workspace, Shell& shell);
    ~Statistics() override;

    bool CompileStatsReport(const QString& who, Filter filter) override;
    bool CompileLeagueFile() override;
    bool ShowFilter(const FilterRequest& request) override;
    void EnableOption(ReportOption option, bool enabled) override;
    void LoadDefinition() override;
    StatLayout BuildStatLayout(const ReportDefinition& definition) override;
    void ShowStatOrder() override;
    bool EditStatNames(const QString& path, const QStringList& lines) override;
    bool EditTextFile(const QString& path, const QStringList& lines, Reset reset, const EntryRule& rule) override;
    void Unload() override;
    bool HasUnstored() const override { return unstored_; }

private:
    /// The steps that every compile shares, then `compile`, which stores its result. False when a step before
    /// `compile` failed, as the error report told.
    bool Compile(const QString& who, const std::function<void(const SeasonRequest&)>& compile);

    FilterDialog& Dialog();
    UserStatNames StatNames() const;
    StatHeadings WithHeadingsFile(const StatHeadings& builtIn, const ReportDefinition& definition);

    Workspace& workspace_;
    Shell& shell_;
    std::optional<DefinitionList> definitions_;
    bool unstored_ = false;
    std::unique_ptr<FilterDialog> dialog_;
    std::unique_ptr<StatOrderDialog> statOrder_;
    bool filterConfirmed_ = false; ///< Until it is, no report takes the filter as it stands.
};

} // namespace volley
