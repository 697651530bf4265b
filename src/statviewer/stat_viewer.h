// The Stat Viewer: the window in which every report is shown.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"
#include "statviewer/report_document.h"

namespace volley {

class FormatBar;
class MergeBar;
class Panel;

class StatViewer : public ViewerWindow {
public:
    StatViewer(Workspace& workspace, Shell& shell);

    void Load() override;
    void Appeared() override;
    void Save() override { document_.Save(); }
    void Print() override { PrintRows(PrintService::Rows::All); }
    bool Copy() override;
    void ShowHint(const QString& text) override;
    bool ConfirmClose() override { return document_.ConfirmClose() && StoreSettings(); }
    void Unload() override;

    void LoadStatFile(const QString& path) override { document_.LoadStatFile(path); }
    QString Subject() const override;
    QString Path() const override { return document_.Path(); }
    Grid& ReportGrid() override { return view_->Stats(); }
    StyledText Heading() const override;
    std::optional<StyledText> Key() const override;
    void ShowKey(bool shown) override;
    int CellPadding() const override { return 10 * settings_.spacingStep; }
    std::optional<QString> SortHeading() const override { return view_->Stats().SortHeading(); }
    void SortBy(int column) override { view_->Stats().SortBy(column); }

private:
    QWidget* MakeToolbar();
    QWidget* MakeMoveStrip();
    MenuItem FileMenu();
    MenuItem EditMenu();
    MenuItem SortMenu();
    MenuItem TableMenu();
    MenuItem HelpMenu();
    /// An entry with a check mark that shows `setting`. Choosing it turns the setting over and then runs `after`.
    MenuItem Option(const QString& name, const QString& caption, bool& setting, std::function<void()> after = {},
                    const QKeySequence& shortcut = {});
    void ShowChecks();
    QString SettingsPath() const;
    /// A failure is reported, and keeps the window open once, so that the fonts and check marks can be stored by a
    /// second try. A file that could not be read is left as it is.
    bool StoreSettings();

    void OpenReport();
    void MergeLeague();
    void PrintWithDialog();
    void PrintRows(PrintService::Rows rows);
    void SendHeldPage();
    void Exit();
    void EditStatHeadings();
    void SetDirection(bool ascending);
    void ExplainMinimum(std::size_t index);

    Workspace& workspace_;
    Shell& shell_;
    ViewerSettings settings_;
    ViewerContext context_;
    Panel* status_;
    ReportView* view_;
    FormatBar* formatBar_;
    MergeBar* mergeBar_;
    ReportDocument document_;
    std::vector<std::pair<QString, const bool*>> checks_;
    /// A merged page has no totals row, so the merge lets the last row be sorted, but only until the window closes.
    bool lastRowSortedForMerge_ = false;
    bool settingsUnread_ = false;
    bool settingsFailed_ = false;
};

} // namespace volley
