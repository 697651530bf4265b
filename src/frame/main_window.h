// The main window.
#pragma once

#include "frame/child_area.h"
#include "frame/shell.h"
#include "frame/workspace.h"

#include <QMainWindow>

namespace volley {

class MainWindow : public QMainWindow, public Shell {
    Q_OBJECT

public:
    explicit MainWindow(Workspace& workspace);
    ~MainWindow() override;

    void Register(WindowId id, ChildArea::Factory make) { area_->Register(id, std::move(make)); }
    void Connect(StatisticsService& statistics, PrintService& printing);

    /// The start-up. False when the program is to end at once.
    [[nodiscard]] bool InitializeProgram(const QString& teamPath);

    QWidget* Widget() override { return this; }
    QDate Today() const override { return workspace_.desktop.Today(); }
    ProgressWindow& Status() override { return *status_; }
    StatisticsService& Statistics() override { return *statistics_; }
    PrintService& Printing() override { return *printing_; }
    QComboBox& PlanTypes() override { return *planTypes_; }
    ChildWindow* Child(WindowId id) const override { return area_->Child(id); }
    ChildWindow& LoadChild(WindowId id) override { return area_->Load(id); }
    void Show(WindowId id) override { area_->Show(id); }
    void SwitchTo(WindowId id) override;
    bool Close(WindowId id) override { return area_->Close(id); }
    std::optional<WindowId> Current() const override { return area_->Current(); }
    void Run(Edit command) override;
    void RunFilter() override;
    void ShowAboutBox() override;
    bool AutoHelp() const override { return workspace_.settings.autoHelp; }
    void SetAutoHelp(bool on) override;

private:
    void ShowMenus();

    Workspace& workspace_;
    ChildArea* area_;
    ProgressWindow* status_;
    QComboBox* planTypes_;
    Menus menus_{this};
    StatisticsService* statistics_ = nullptr;
    PrintService* printing_ = nullptr;
};

} // namespace volley
