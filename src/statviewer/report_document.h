// The file behind the report on view: loading it, turning its pages, saving and exporting it.
#pragma once

#include "statviewer/report_view.h"
#include "statviewer/save_target.h"

#include <functional>
#include <optional>

namespace volley {

/// The pages of a league report, which leaves the third unused.
enum LeaguePage { PlayersPage, TotalsPage, UnusedPage, StandingsPage };

/// A report is split into the page files PAGE1 to PAGE4 of the data folder, and the tabs show these.
class ReportDocument : public QObject {
public:
    ReportDocument(const ViewerContext& context, ReportView& view);

    /// Empty when the report has no file.
    const QString& Path() const { return path_; }
    QString PagePath(int page) const;
    /// Nothing when what is shown is no page of the page files.
    std::optional<int> PageOnView() const { return page_; }

    /// Reports its own failures, and then shows what could be read as a report without a file.
    void LoadStatFile(const QString& path);
    /// False when unsaved work keeps the page from being turned, or the page cannot be read.
    bool SwitchPage(int page);

    /// True when the report is in its file afterwards.
    bool Save();
    /// Asks for a name. Only the report form makes that file the report's own.
    bool SaveAs(SaveForm form);

    /// Each offers to save an edited report, and is false when it must stay: before another is loaded, and on closing.
    [[nodiscard]] bool ClearStatReport();
    [[nodiscard]] bool ConfirmClose();
    void DropEdits() { edited_ = false; }

    /// Shows an empty report without a file.
    void Blank();
    /// What is shown is page 1 from now on, and is not in its page file yet.
    void BecomeFirstPage();

    /// Runs when ClearStatReport has let the report go.
    std::function<void()> whenCleared;

private:
    void Read(const QString& path);
    void Split(const std::vector<PageText>& pages);
    std::optional<int> PageAt(const QString& path) const;
    QString Name() const;
    bool SaveStatFile(const QString& path, SaveForm form, bool append = false);
    QStringList Lines(SaveForm form, bool append) const;

    ViewerContext context_;
    ReportView& view_;
    /// The data folder as it was when the report was split: a team in another may have been opened since.
    QString pageFolder_;
    QString path_;
    std::optional<int> page_;
    /// The page differs from the file `path_`; and from its page file, which may be another.
    bool edited_ = false;
    bool pageChanged_ = false;
};

} // namespace volley
