// What the statistics and the printing do for the other windows. Both live as long as the program runs.
#pragma once

#include "controls/chart.h"
#include "controls/text_box.h"
#include "core/stats/report_definition.h"
#include "core/stats/stat_layout.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace volley {

/// How the filter dialog is set up for one showing. What is not named stays as the last showing left it.
struct FilterRequest {
    QString caption;
    std::map<ReportOption, bool> enabled;
    /// Options that are enabled again when the dialog has closed.
    std::vector<ReportOption> enabledAfterwards;
    std::optional<bool> homeAndAwayEnabled;
    bool typesEnabled = true;
    /// After this showing, the next season report asks for its filter even where it would take it as it stands.
    bool seasonReportsAskAgain = false;
};

class StatisticsService {
public:
    enum class Filter { Ask, AsItStands };
    enum class Reset { Hidden, Offered };

    virtual ~StatisticsService() = default;

    /// Compiles the season report of a roster name, "TEAM" or "ALL" and shows it in the Stat Viewer, also as far as a
    /// damaged player's file let it go. These two report their own failures, and are true only when the whole file
    /// was written.
    virtual bool CompileStatsReport(const QString& who, Filter filter) = 0;
    [[nodiscard]] virtual bool CompileLeagueFile() = 0;

    /// Shows the filter dialog, which edits Workspace::definition and Workspace::filter. False when it was cancelled.
    [[nodiscard]] virtual bool ShowFilter(const FilterRequest& request) = 0;
    /// Enables or greys one of its options for the showings to come.
    virtual void EnableOption(ReportOption option, bool enabled) = 0;

    /// Makes sure that Workspace::definition holds the stored definition; the first time ever, this tells the user.
    virtual void LoadDefinition() = 0;

    /// The headings and the column order in force under `definition`. Tells the user when it selects no stat.
    virtual StatLayout BuildStatLayout(const ReportDefinition& definition) = 0;

    virtual void ShowStatOrder() = 0;

    /// The editor for the user stat names, and for a text file that holds `lines`, into which only what `rule` admits
    /// is typed or pasted. True when the file was changed.
    virtual bool EditStatNames(const QString& path, const QStringList& lines) = 0;
    virtual bool EditTextFile(const QString& path, const QStringList& lines, Reset reset = Reset::Hidden,
                              const EntryRule& rule = {}) = 0;

    /// Stores the definition in use and the report names, reporting a failure: when a team closes, and at exit. What
    /// could not be stored is kept for the next time.
    virtual void Unload() = 0;
    [[nodiscard]] virtual bool HasUnstored() const = 0;
};

/// It works on the report in the Stat Viewer, and keeps Workspace::pageSetup.
class PrintService {
public:
    enum class Rows { All, Leaders };

    virtual ~PrintService() = default;

    /// Reads the page setup, at start-up; and stores it, reporting a failure, when a team closes and at exit.
    virtual void Load() = 0;
    virtual void Unload() = 0;
    /// The page setup could not be stored the last time.
    [[nodiscard]] virtual bool HasUnstored() const = 0;

    virtual void ShowPageSetup() = 0;
    virtual void PrintStatGrid(Rows rows) = 0;
    virtual void CountPrintPages() = 0;
    virtual void AutoAdjustGrid() = 0;

    /// Prints any window's chart inside the margins, on a page of its own, and reports its own failures.
    virtual void PrintChart(const ChartContent& chart, const ChartPrint& style) = 0;
};

} // namespace volley
