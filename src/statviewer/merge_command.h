// File > Merge: one run of the league merge, from its questions to its last file.
#pragma once

#include "core/reports/league_merge.h"
#include "statviewer/merge_bar.h"
#include "statviewer/report_document.h"

#include <optional>

namespace volley {

class MergeCommand {
public:
    MergeCommand(const ViewerContext& context, ReportView& view, ReportDocument& document, MergeBar& bar);

    /// Reports its own failures; what was merged before one stays. True when a player's row was added.
    bool Run();

private:
    void Merge();
    MergeOptions OptionsUnder(const ReportDefinition& definition) const;
    bool ShowFilter() const;
    bool StartNew();
    bool StartAdding(const ReportDefinition& definition);
    void MergeChosenFiles();
    void MergeFile(const QString& path);
    /// `anew` also empties the players' page and the page that a merge leaves unused, as a new merge does.
    void WritePages(bool anew = false) const;

    ViewerContext context_;
    ReportView& view_;
    ReportDocument& document_;
    MergeBar& bar_;
    std::optional<LeagueMerge> merge_;
    bool addedPlayers_ = false;
};

} // namespace volley
