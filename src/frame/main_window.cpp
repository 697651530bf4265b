#include "frame/main_window.h"

#include "controls/combo_box.h"
#include "controls/look.h"
#include "core/files/files.h"
#include "core/team/team_file.h"
#include "frame/progress.h"

#include <QMenuBar>
#include <QToolBar>

namespace volley {

MainWindow::MainWindow(Workspace& workspace)
    : workspace_(workspace), area_(new ChildArea), status_(new ProgressWindow(this)),
      planTypes_(new ComboBox("cmbType"))
{
    setObjectName("Mainmenu");
    setWindowTitle("VexloStats");
    setWindowIcon(Picture("ball"));
    setCentralWidget(area_);
    addToolBar("Picture1")->addWidget(planTypes_);
    menus_.Add(
        Submenu("menuFile_1", "&File", {{"mnuPlanner", "Practice Planner", [this] { SwitchTo(WindowId::Planner); }}}));
    connect(area_, &ChildArea::Changed, this, &MainWindow::ShowMenus);
    connect(area_, &ChildArea::Closed, this, [this](WindowId id) {
        if (id == WindowId::TeamForm)
            workspace_.open.reset();
    });
    ShowMenus();
}

MainWindow::~MainWindow()
{
    // The children go first, while this is still the Shell that they know.
    area_->disconnect(this);
    hide();
    delete area_;
}

void MainWindow::Connect(StatisticsService& statistics, PrintService& printing)
{
    statistics_ = &statistics;
    printing_ = &printing;
}

bool MainWindow::InitializeProgram(const QString& teamPath)
{
    resize(1350, 720);
    show();
    printing_->Load();
    if (!teamPath.isEmpty()) {
        workspace_.open = {ParseTeam(ReadLines(teamPath)), TeamFiles::At(teamPath)};
        workspace_.teamFolder = FolderOf(teamPath);
        Show(WindowId::TeamForm);
    }
    return true;
}

void MainWindow::SwitchTo(WindowId id)
{
    Show(id);
    if (id == WindowId::GraphViewer)
        Load<GraphWindow>().ShowChart(Load<ViewerWindow>().SortHeading().value_or("Stats"));
}

void MainWindow::Run(Edit command)
{
    if (Current() && command == Edit::Print)
        Child(*Current())->Print();
    if (Current() && command == Edit::Copy)
        Child(*Current())->Copy();
}

void MainWindow::RunFilter()
{
    statistics_->CompileStatsReport(Load<ViewerWindow>().Subject(), StatisticsService::Filter::Ask);
}

void MainWindow::ShowAboutBox() {}

void MainWindow::SetAutoHelp(bool on)
{
    workspace_.settings.autoHelp = on;
}

void MainWindow::ShowMenus()
{
    const ChildWindow* current = Current() ? Child(*Current()) : nullptr;
    const Menus& menus = current && !current->OwnMenus().Titles().isEmpty() ? current->OwnMenus() : menus_;
    QList<QAction*> titles;
    for (const QMenu* menu : menus.Titles())
        titles << menu->menuAction();
    if (titles != menuBar()->actions()) {
        menuBar()->clear();
        menuBar()->addActions(titles);
    }
}

} // namespace volley
