// The Game Form's reports: of the match shown, of all matches, of the season, and the league disk.
#pragma once

#include "core/stats/match_reports.h"
#include "gameform/records/match_editor.h"

namespace volley {

class StatChart;

class ReportCommands {
public:
    ReportCommands(FormContext& form, MatchEditor& editor, StatChart& chart)
        : form_(form), model_(form.model), editor_(editor), chart_(chart)
    {
    }

    /// Reports the game, rotation and attack type shown; on the chart page, prints the chart.
    void PrintGame();
    /// The same, after turning to the totals of the whole match.
    void PrintMatch();

    void Summary();
    void Schedule();

    void TeamStats();
    void PlayerStats();
    /// The same without asking for pending changes to be saved first.
    void StoredPlayerStats();

    /// Compiles the league file and tells where it is; or, with a drive's letter, copies it there.
    void MakeLeagueFile(std::optional<QChar> drive = {});

private:
    bool RequireSaved(bool matchIsPending) const;
    bool ConfirmMatchReport() const;
    bool SaveMatch();
    void ReportMatch();
    bool ListMatches(const QString& extension, const QString& status,
                     const std::function<MatchListing(const Progress&)>& compile);
    void CopyToDisk(QChar drive) const;

    /// `filter` with the game, rotation and attack type that the form shows; and the other way round.
    MatchFilter InView(MatchFilter filter) const;
    void ShowView(const MatchFilter& view);
    SeasonRequest Request(const MatchFilter& filter, const StatLayout& layout = {}) const;

    FormContext& form_;
    MatchModel& model_;
    MatchEditor& editor_;
    StatChart& chart_;
};

} // namespace volley
