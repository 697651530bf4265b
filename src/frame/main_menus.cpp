#include "frame/main_menus.h"

#include "controls/basics.h"
#include "controls/messages.h"
#include "frame/progress.h"
#include "frame/web_pages.h"

#include <QMdiSubWindow>

namespace volley {

bool OffersTeamForm(const Workspace& workspace, const Shell& shell)
{
    return workspace.open && !shell.IsOpen(WindowId::GameForm);
}

MainMenus::MainMenus(Workspace& workspace, Shell& shell, ChildArea& area, TeamCommands& teams)
    : workspace_(workspace), shell_(shell), area_(area), teams_(teams), backups_(workspace, shell),
      menus_(shell.Widget())
{
    AddWithHint(FileMenu(), "Select a team file to edit or select <Exit> to leave the program");
    AddWithHint(UtilitiesMenu(), "View previously complied team stats or edit files in the editor");
    AddWithHint(WindowMenu(), "Change the screen colors or select an open form");
    menus_.Add(HelpMenu());
    menus_["menuForms"].setEnabled(false);
}

void MainMenus::AddWithHint(const MenuItem& menu, const QString& hint)
{
    QObject::connect(menus_.Add(menu), &QMenu::aboutToShow, &area_, [this, hint] {
        shell_.Status().SetStatusLine(hint);
        shell_.Close(WindowId::StartScreen);
    });
}

MenuItem MainMenus::FileMenu()
{
    return Submenu(
        "menuFile_1", "&File",
        {
            {"menuNew", "&New Team", [this] { teams_.New(); }},
            {"menuOpenFile", "&Open Team", [this] { teams_.Open(); }, Qt::CTRL | Qt::Key_O},
            {"menuClose", "&Close Team", [this] { teams_.Close(); }},
            Separator(),
            Submenu("menuBackup", "&Backup Team",
                    {
                        {"menuBackupA_0", "Backup Team to &A:", [this] { backups_.BackUpToDrive(u'A'); }},
                        {"menuBackupA_1", "Backup Team to &B:", [this] { backups_.BackUpToDrive(u'B'); }},
                        {"menuBackupA_2", "Backup Team to &Other Drive:", [this] { backups_.BackUpToFolder(); }},
                        {"menuBackupA_3", "Restore from Backup", [this] { backups_.Restore(); }},
                    }),
            {"menuDelete", "&Delete Team", [this] { teams_.Delete(); }},
            Separator(),
            {"mnuPageSetup", "Pa&ge Setup", [this] { shell_.Printing().ShowPageSetup(); }},
            {"mnuPrinterSetup", "&Printer Setup", [this] { SetUpPrinter(); }},
            {"mnuPrint", "Print F&orm", [this] { PrintForm(); }},
            {"mnuEjectPrint", "Printer Formfeed", [this] { EjectPage(); }, Qt::CTRL | Qt::Key_E},
            Separator(),
            {"OpenFileList", {}, [this] { teams_.OpenRecent(0); }},
            {"OpenFileList2", {}, [this] { teams_.OpenRecent(1); }},
            Separator(),
            {"menuExit", "E&xit", [this] { shell_.Widget()->close(); }, Qt::CTRL | Qt::Key_X},
        });
}

MenuItem MainMenus::UtilitiesMenu()
{
    return Submenu("menuFile_2", "&Utilities",
                   {
                       {"mnuPlanner", "Practice Planner", [this] { shell_.SwitchTo(WindowId::Planner); }},
                       Submenu("menuStartPath", "Set Start Up &Path", {{"menuPath", {}, [this] { SetStartUpPath(); }}}),
                   });
}

MenuItem MainMenus::WindowMenu()
{
    const auto show = [this](WindowId id, Qt::WindowState state) { return [=, this] { BringForward(id, state); }; };
    return Submenu(
        "menuFile_3", "&Window",
        {
            {"menuForms", "Open Forms:"},
            {"menuChangeWindow_1", "&Team Form", show(WindowId::TeamForm, Qt::WindowNoState)},
            {"menuChangeWindow_2", "&Game Form", show(WindowId::GameForm, Qt::WindowNoState), Qt::CTRL | Qt::Key_F5},
            {"menuChangeWindow_3", "&Stat Viewer", show(WindowId::StatViewer, Qt::WindowMaximized)},
            {"menuChangeWindow_7", "Graphics &Viewer", [this] { area_.Show(WindowId::GraphViewer); }},
            Separator(),
            {"mnuArrange_0", "&Cascade", [this] { area_.Cascade(); }},
            {"mnuArrange_3", "Arrange &Icons", [this] { area_.ArrangeIcons(); }},
        });
}

MenuItem MainMenus::HelpMenu()
{
    const auto visit = [this](const char* path) {
        return [this, path] { ShowWebPage(workspace_, shell_.Widget(), workspace_.installation.WebPage(path)); };
    };
    return Submenu("menuHelp", "&Help",
                   {
                       {"menuGeneral_1", "Support Site", visit("/support/volleyball.html")},
                       Separator(),
                       {"menuOrderInfo", "Visit Website", visit("/ruvire.htm")},
                       {"menuAbout", "&About", [this] { shell_.ShowAboutBox(); }},
                   });
}

void MainMenus::Refresh()
{
    const bool hasTeam = workspace_.open.has_value();
    for (const char* name : {"menuOpenFile", "menuDelete", "menuBackupA_3"})
        menus_[name].setEnabled(!hasTeam);
    for (const char* name : {"menuClose", "mnuPrint"})
        menus_[name].setEnabled(hasTeam);
    menus_["mnuEjectPrint"].setVisible(workspace_.printer.IsHolding());

    const ProgramSettings& settings = workspace_.settings;
    menus_["OpenFileList"].setText("1: " + Literal(settings.recentTeams[0]));
    menus_["OpenFileList2"].setText("2: " + Literal(settings.recentTeams[1]));
    menus_["menuPath"].setText(Literal(settings.startFolder));

    menus_["menuChangeWindow_1"].setVisible(OffersTeamForm(workspace_, shell_));
    menus_["menuChangeWindow_2"].setVisible(shell_.IsOpen(WindowId::GameForm));
    menus_["menuChangeWindow_3"].setVisible(shell_.IsOpen(WindowId::StatViewer));
    menus_["menuChangeWindow_7"].setVisible(shell_.IsOpen(WindowId::GraphViewer));
}

void MainMenus::SetUpPrinter()
{
    if (workspace_.printer.ShowSetupDialog(shell_.Widget()))
        workspace_.printer.EndDoc();
}

void MainMenus::PrintForm()
{
    if (!workspace_.open || !area_.Working())
        return ShowMessage(shell_.Widget(), "No forms to print. Open the team form, game form or stat viewer first");
    if (!workspace_.printer.ShowPrintDialog(shell_.Widget()))
        return;
    workspace_.printer.EndDoc();
    shell_.Run(Shell::Edit::Print);
}

void MainMenus::EjectPage()
{
    const auto tell = [this](const QString& text) {
        if (ChildWindow* teamForm = shell_.Child(WindowId::TeamForm))
            teamForm->ShowHint(text);
    };
    const Hourglass hourglass;
    tell("Ejecting last page from the printer.  Please wait...");
    workspace_.printer.EndDoc();
    tell("Printing Complete");
}

void MainMenus::SetStartUpPath()
{
    QString& folder = workspace_.settings.startFolder;
    for (;;) {
        const QString answer = AskText(shell_.Widget(), "Enter path", "Set startup directory", folder).value_or("");
        if (answer.isEmpty())
            return;
        if (FolderExists(answer)) {
            folder = answer;
            menus_.Check("menuPath", true);
            return Refresh();
        }
        ShowMessage(shell_.Widget(), answer + " is not a valid directory");
    }
}

void MainMenus::BringForward(WindowId id, Qt::WindowState state)
{
    area_.Show(id);
    QMdiSubWindow& frame = *area_.FrameOf(id);
    state == Qt::WindowMaximized ? frame.showMaximized() : frame.showNormal();
}

} // namespace volley
