// The main window: it holds the toolbar, the menus and the child windows together.
#pragma once

#include "frame/lifetime.h"
#include "frame/main_menus.h"

#include <QMainWindow>

namespace volley {

// Most of Shell is answered by passing the call on: children to area_, switching to switcher_,
// plan types to toolbar_. The other windows hold it as a Shell, so it has to outlive them.
class MainWindow : public QMainWindow, public Shell {
    Q_OBJECT

public:
    explicit MainWindow(Workspace& workspace);
    ~MainWindow() override;

    void Register(WindowId id, ChildArea::Factory make) { area_->Register(id, std::move(make)); }
    void Connect(StatisticsService& statistics, PrintService& printing);

    /// False when the program is to end at once.
    [[nodiscard]] bool Start(const QString& commandLine) { return lifetime_.Start(commandLine); }

    QWidget* Widget() override { return this; }
    QDate Today() const override { return workspace_.desktop.Today(); }
    ProgressWindow& Status() override { return *status_; }
    StatisticsService& Statistics() override { return *statistics_; }
    PrintService& Printing() override { return *printing_; }
    QComboBox& PlanTypes() override { return toolbar_->PlanTypes(); }
    ChildWindow* Child(WindowId id) const override { return area_->Child(id); }
    ChildWindow& LoadChild(WindowId id) override { return area_->Load(id); }
    void Show(WindowId id) override { area_->Show(id); }
    void SwitchTo(WindowId id) override { switcher_.SwitchTo(id); }
    bool Close(WindowId id) override { return area_->Close(id); }
    std::optional<WindowId> Current() const override { return area_->Current(); }
    void Run(Edit command) override;
    void RunFilter() override { switcher_.RunFilter(); }
    void ShowAboutBox() override;
    bool AutoHelp() const override { return workspace_.settings.autoHelp; }
    void SetAutoHelp(bool on) override { toolbar_->SetAutoHelp(on); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Refresh();
    void ShowMenus();
    void PlaceStartScreen();

    Workspace& workspace_;
    // Made without a parent, like toolbar_; the constructor's layout puts both under the central
    // widget, which then owns them.
    ChildArea* area_ = new ChildArea;
    ProgressWindow* status_;
    // From here on the order of declaration matters: switcher_ and toolbar_ are given *area_,
    // toolbar_ also takes teams_ and switcher_, and lifetime_ takes *toolbar_. Each receives *this
    // while later members do not exist yet, so its constructor must not call back into those.
    TeamCommands teams_{workspace_, *this};
    FormSwitcher switcher_{workspace_, *this, *area_};
    Toolbar* toolbar_ = new Toolbar(workspace_, *this, *area_, teams_, switcher_);
    MainMenus menus_{workspace_, *this, *area_, teams_};
    Lifetime lifetime_{workspace_, *this, teams_, *toolbar_};
    // Null until Connect. Statistics() and Printing() dereference these pointers unchecked, so
    // Connect must come before their first use.
    StatisticsService* statistics_ = nullptr;
    PrintService* printing_ = nullptr;
    // The title as Refresh last worked it out, kept so that it can be put back when Qt changes the
    // window's title.
    QString caption_;
};

} // namespace volley
