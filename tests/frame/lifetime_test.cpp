/*
 * Runs the program from start to exit and checks what it reads from its settings files and what it
 * leaves in them. A test prepares a file, lines up the messages it expects, calls Start, works the
 * menus and reads the file again. The main concern is that a user's settings survive: odd values
 * are corrected, a failed write is reported, and a file that cannot be read is not replaced. The
 * last tests cover a team form that cannot be made, the help links and an unknown error.
 */
#include "core/files/files.h"
#include "core/settings/user_stat_names.h"
#include "frame/errors.h"
#include "support/app_test.h"

#include <QFile>
#include <QFileInfo>

namespace volley {
namespace {

using testing::ElementsAre;

class LifetimeTest : public AppTest {
protected:
    /// Changes lines of defaults.inf, counted from 1.
    void SetDefaults(const std::map<int, QString>& changes, int lineCount = 19)
    {
        QStringList lines = Lines("defaults.inf");
        // The list is cut or filled with empty lines to the wanted length before the changes go
        // in, so each line number must lie between 1 and lineCount.
        lines.resize(lineCount);
        for (const auto& [line, text] : changes)
            lines[line - 1] = text;
        WriteLines("defaults.inf", lines);
    }

    static bool IsRunning() { return IsShown("Mainmenu"); }
};

TEST_F(LifetimeTest, TheFirstRunWelcomesAndItsExitWritesTheBuiltInSettings)
{
    // Without this file the next start counts as the first run.
    QFile::remove("defaults.inf");
    // Path() ends in a slash, which the message and the stored folder do not have.
    const QString folder = Path().chopped(1);
    ExpectMessage("Your Current Directory is " + folder, QMessageBox::Cancel, "VexloStats Initial Startup");
    // Cancel at the folder question ends the start before anything is written, so the start below
    // is a first run again.
    EXPECT_FALSE(Start());
    EXPECT_FALSE(Has("defaults.inf"));

    ExpectMessage("Welcome to VexloStats.");
    EXPECT_TRUE(Start());
    EXPECT_EQ(Text("lblVersion"), " Ver 3.0c");
    Click("cmdExit_1");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Lines("defaults.inf"), ElementsAre(" 1", " 3", " 1", " 10", " 10", " 6950", " 9435", "", "",
                                                   "&Sound On", "c:\\", "", folder, "-1", "-1", "False", "0", "0", ""));
}

TEST_F(LifetimeTest, SettingsComeThroughARunAsTheyStand)
{
    // Putting a file in it creates the folder. The comma in its name shows that a line is read
    // whole and not split there.
    Put("a,b/file", "");
    SetDefaults({{2, " 7"},
                 {4, " 300"},
                 {5, " 450"},
                 {6, " 7500"},
                 {7, " 12000"},
                 {8, "/x/a,b.tm"},
                 {10, "&Sound Off"},
                 {11, "/y,z"},
                 {13, Path("a,b")},
                 {14, "False"},
                 {16, "True"},
                 {17, "True"}});
    const QStringList before = Lines("defaults.inf");
    ExpectMessage("Open a new or existing Team by selecting the <File> menu");
    Start();
    EXPECT_EQ(Frame().Widget()->size(), QSize(800, 500));
    EXPECT_EQ(Shared().teamFolder, Path("a,b/"));
    EXPECT_TRUE(IsChecked("Help3D1"));
    // Leaving while maximized must not store the size of the screen; the lines are compared with
    // the earlier ones below.
    Frame().Widget()->showMaximized();
    Settle();
    Press(Qt::CTRL | Qt::Key_X);
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Lines("defaults.inf"), before);
}

TEST_F(LifetimeTest, OddSettingsAreCorrectedAndDamagedOnesMeanAFirstRun)
{
    SetDefaults({{4, "8000"}, {5, "9500"}, {6, "5000"}, {7, "5000"}, {8, "\"/A.tm\""}, {13, "gone"}, {14, " 0,1"}}, 16);
    ExpectMessage("Your startup directory gone is invalid");
    Start();
    Menu("menuExit");
    EXPECT_THAT(Lines("defaults.inf").mid(3),
                ElementsAre(" 10", " 10", " 7290", " 9435", "/a.tm", "", "&Sound On", "c:\\", "", Path().chopped(1),
                            "0", "-1", "False", "", "0", "0"));

    SetDefaults({{1, "40000"}});
    EXPECT_TRUE(ReadProgramSettings().firstRun);
    SetDefaults({{1, "1"}}, 15);
    EXPECT_TRUE(ReadProgramSettings().firstRun);
    EXPECT_EQ(ReadProgramSettings().settings.recentTeams[0], "/a.tm");
}

TEST_F(LifetimeTest, TheWindowStaysOnTheScreenAndFillsANarrowOne)
{
    SetDefaults({{4, "7000"}, {5, "-30000"}});
    Start();
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(QRect(Frame().Widget()->pos(), Frame().Widget()->size())));
    EXPECT_FALSE(Frame().Widget()->isMaximized());
    // At 15 units to a pixel 20100 is 1340 pixels, nearly the 1366 of the screen, and the window
    // is maximized instead.
    SetDefaults({{7, "20100"}});
    Start();
    EXPECT_TRUE(Frame().Widget()->isMaximized());
}

TEST_F(LifetimeTest, TheStartUpPathIsAskedForUntilItExistsAndCountsFromTheNextStart)
{
    Put("season/file", "");
    Start();
    ExpectInput("Enter path", "gone");
    ExpectMessage("gone is not a valid directory");
    ExpectInput("Enter path", Path("season"));
    Menu("menuPath");
    EXPECT_EQ(Text("menuPath"), Path("season"));
    // The running program keeps its folder; the new one is used after the exit and the next start.
    EXPECT_EQ(Shared().teamFolder, Path());
    Menu("menuExit");
    Start();
    EXPECT_EQ(Shared().teamFolder, Path("season/"));
}

TEST_F(LifetimeTest, SettingsThatCannotBeWrittenStopTheExitOnce)
{
    // The mended round comes first because it leaves defaults.inf in place. The other round ends
    // without the file, and a start after it would be a first run with its welcome.
    for (const bool mended : {true, false}) {
        Start();
        QFile::remove(Path("defaults.inf"));
        Obstruct("defaults.inf");
        ExpectError(ErrorNumber::PathAccess);
        Menu("menuExit");
        ASSERT_TRUE(IsRunning()) << "a second try is offered";

        if (mended)
            Unobstruct("defaults.inf");
        else
            ExpectError(ErrorNumber::PathAccess);
        // The second exit goes through either way. Once mended, the file is written; otherwise the
        // failure is reported again and the settings of this run are lost.
        Menu("menuExit");
        EXPECT_FALSE(IsRunning()) << "nor is the user kept in the program";
        if (!mended)
            Unobstruct("defaults.inf");
        EXPECT_EQ(Has("defaults.inf"), mended);
    }
}

TEST_F(LifetimeTest, SettingsThatCannotBeReadAreReportedAndNeverWrittenOver)
{
    PutTeam();
    for (const char* name : {"defaults.inf", "PAGESET.INF", "PRINTOUT.INF", "reports.dat", "viewer.dat"}) {
        SCOPED_TRACE(name);
        // The contents are kept so that the next round begins with this file as it was; they are
        // empty if it did not exist.
        const QByteArray before = Bytes(name);
        QFile::remove(name);
        // A link to itself can be replaced, but never followed.
        ASSERT_TRUE(QFile::link(name, name));
        // One report is expected for the whole run, so the exit leaves the file alone without a
        // second message.
        ExpectError(ErrorNumber::PathAccess);
        Start(Path("tigers.tm"));
        Frame().Show(WindowId::StatViewer);
        Menu("menuExit");
        EXPECT_FALSE(IsRunning());
        // Saving through a new file put in place of the old one would replace the link, so a
        // surviving link shows that nothing was saved.
        EXPECT_TRUE(QFileInfo(name).isSymLink()) << "written over";
        QFile::remove(name);
        if (!before.isEmpty())
            Put(name, before);
    }
}

// What a window reads as it opens and writes as it closes is no more written over than what the program reads at start.
TEST_F(LifetimeTest, SettingsThatAWindowCannotReadAreNeverWrittenOverWhenItCloses)
{
    PutTeam();
    Put("tigers.GAM", "");
    Put("attack.dat", "Tip\r\nQuick\r\n");
    Put("opponent.dat", "Hawks\r\n");
    Put("tigers.def", EncodeLines(UserStatNames().Lines()));
    const struct {
        const char* name;
        int reports; ///< The opening tells the failure, and a save that it keeps from writing tells it again.
        std::function<void()> use;
    } windows[] = {
        {"planner.ini", 1,
         [this] {
             Frame().SwitchTo(WindowId::Planner);
             Settle();
             Menu("mnuClosePlanner");
         }},
        {"GAME.INF", 1,
         [this] {
             Shared().settings.game.savePlayerPrompt.Set(false);
             ExpectMessage("Ready to add the first Match.");
             ExpectMessage("To enter game data :");
             Frame().SwitchTo(WindowId::GameForm);
             Settle();
             Click("cmdReturn");
         }},
        {"STATORD.INF", 2,
         [this] {
             Frame().Statistics().ShowStatOrder();
             Click("frmStatOrder/Command1_0");
         }},
    };
    for (const auto& [name, reports, use] : windows) {
        SCOPED_TRACE(name);
        // A link to itself can be replaced, but never followed.
        ASSERT_TRUE(QFile::link(name, name));
        Start(Path("tigers.tm"));
        // The errors are expected only after Start, because these files are first read when their
        // window opens.
        for (int report = 0; report < reports; ++report)
            ExpectError(ErrorNumber::PathAccess);
        use();
        EXPECT_TRUE(QFileInfo(name).isSymLink()) << "written over";
        QFile::remove(name);
    }
}

TEST_F(LifetimeTest, ATeamFormThatCannotBeMadeBringsUpTheInstructions)
{
    PutTeam();
    Start();
    // Registering the window again replaces its maker with one that throws, as if memory had run
    // out.
    Find<MainWindow>("Mainmenu").Register(WindowId::TeamForm, []() -> ChildWindow* { throw std::bad_alloc(); });
    ExpectFileDialog("tigers.tm");
    ExpectMessage("Problem Displaying Team Form");
    Menu("menuOpenFile");
    // A team without its form must not stay open.
    EXPECT_FALSE(Shared().open);

    Click("Command2");
    for (const char* link : {"Label3", "Label2_3", "Label4_1", "Label2_4"})
        Click(QString("frmVista/") + link);
    EXPECT_TRUE(IsShown("pctVista"));
    EXPECT_FALSE(IsShown("pctWin7"));
    // Four links are clicked and three starts recorded, so not every link starts something. An
    // entry holds either an address or a program with its arguments.
    EXPECT_THAT(desktop.started, ElementsAre(ElementsAre("https://www.example.com/video"),
                                             ElementsAre("control.exe", "/name", "Microsoft.UserAccounts"),
                                             ElementsAre("http://www.example.com/support/uac.html")));
    Click("Command1_0");
    EXPECT_FALSE(IsShown("frmVista"));
    EXPECT_TRUE(IsRunning());
}

TEST_F(LifetimeTest, TheHelpMenuOpensTheSiteOrNamesIt)
{
    Start();
    Menu("menuGeneral_1");
    // The next start fails, so the message names the site for the user to visit. The attempt is
    // recorded all the same.
    desktop.canStart = false;
    ExpectMessage("Problem connecting to the Internet:  Visit site www.example.com");
    Menu("menuOrderInfo");
    EXPECT_THAT(desktop.started, ElementsAre(ElementsAre("http://www.example.com/support/volleyball.html"),
                                             ElementsAre("http://www.example.com/ruvire.htm")));
}

TEST_F(LifetimeTest, AnUnknownErrorIsReportedByItsNumber)
{
    ExpectMessage("Unknown system problem occured. Error #  91\r\rTry", QMessageBox::Ok,
                  "Warning ! Error #  91 encountered during execution");
    // 91 is cast to an error number to stand for one the program has no text for. Attempt catches
    // the exception, reports it and returns false instead of passing it on.
    EXPECT_FALSE(Attempt(nullptr, [] { throw FileError(static_cast<ErrorNumber>(91)); }));
}

} // namespace
} // namespace volley
