// Two programs on one team folder: a team is open in one of them at a time.
#include "core/files/files.h"
#include "core/team/team_file.h"
#include "support/app_test.h"

#include <QDir>
#include <QProcess>

namespace volley {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class TwoProgramsTest : public AppTest {
protected:
    ~TwoProgramsTest() override { KillOther(); }

    /// The whole folder, hidden files too.
    QStringList Everything(const QString& folder = {}) const
    {
        return QDir(Path(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    /// Starts the program in a process of its own, with tigers.tm open, and waits until it shows the team.
    void StartOther()
    {
        // Qt's log of what it paints tells when the Team Form is up.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        other_.setProcessEnvironment(environment);
        other_.setWorkingDirectory(Path());
        other_.setReadChannel(QProcess::StandardError);
        other_.start(QCoreApplication::applicationDirPath() + "/volley", {Path("tigers.tm")});
        for (QByteArray log; !log.contains("frmTeamsOpen"); log += other_.readAll())
            ASSERT_TRUE(other_.waitForReadyRead()) << log.toStdString();
    }

    /// Ends it as a power cut would, before it can drop its lock.
    void KillOther()
    {
        other_.kill();
        other_.waitForFinished();
    }

    QProcess other_;
};

TEST_F(TwoProgramsTest, TheSecondProgramIsRefusedTheTeamUntilTheFirstHasEnded)
{
    PutTeam();
    Put("tigers.bak", Bytes("tigers.tm"));
    Put("backup/tigers.tm", "Old|2025|2|\r\n|||\r\n");
    // From a system that keeps names in capitals.
    Put("stick/TIGERS.TM", "Old|2025|2|\r\n|||\r\n");
    Put("laptop/tigers.tm", "Laptop|2026|2|\r\n|||\r\n");
    StartOther();
    Start();
    const QByteArray team = Bytes("tigers.tm");
    // The team, whichever of its files either program chose.
    const QString refusal = "The team " + Path("tigers") + " is open in another program.\r\rClose it there first.";

    // Opening, deleting and restoring over the team stop at the message, before a file is touched. The backup shares
    // the team's player files and matches.
    ExpectFileDialog("tigers.tm");
    ExpectMessage(refusal);
    Menu("menuOpenFile");
    EXPECT_FALSE(Shared().open.has_value());
    EXPECT_TRUE(IsEnabled("menuOpenFile"));
    EXPECT_EQ(Text("Mainmenu"), "VexloStats");
    EXPECT_THAT(Text("OpenFileList"), Not(Holds("tigers.tm")));
    ExpectFileDialog("tigers.bak");
    ExpectMessage(refusal);
    Menu("menuOpenFile");
    EXPECT_FALSE(Shared().open.has_value());

    ExpectFileDialog("tigers.tm");
    ExpectMessage(refusal);
    Menu("menuDelete");

    for (const char* stick : {"backup/tigers.tm", "stick/TIGERS.TM"}) {
        ExpectFileDialog(Path(stick));
        ExpectMessage(refusal);
        Menu("menuBackupA_3");
    }
    // A backup onto the open team is refused as a restore is: that program would save its own over it.
    ExpectFileDialog(Path("laptop/tigers.tm"));
    ExpectInput("Enter path to backup to", Path());
    ExpectMessage("Ok to Backup Team tigers to ");
    ExpectMessage(refusal);
    Menu("menuBackupA_2");
    EXPECT_EQ(Bytes("tigers.tm"), team);
    EXPECT_THAT(Everything(), IsSupersetOf({"tigers.1", "tigers.2", "tigers.3"}));

    // The lock of a program that died keeps nothing shut.
    KillOther();
    ASSERT_TRUE(Has(".tigers.volley-lock"));
    ExpectFileDialog("tigers.tm");
    Menu("menuOpenFile");
    EXPECT_EQ(Frame().Current(), WindowId::TeamForm);

    Menu("menuClose");
    EXPECT_FALSE(Has(".tigers.volley-lock"));
}

TEST_F(TwoProgramsTest, TheLockIsNoFileOfTheTeamAndGoesWhenTheTeamCloses)
{
    PutTeam();
    ExpectMessage("Problem or cannot locate file " + Path() + " lions.tm");
    Start(Path("lions.tm"));
    EXPECT_FALSE(Has(".lions.volley-lock"));
    Start(Path("tigers.tm"));
    ASSERT_TRUE(Has(".tigers.volley-lock"));

    // Every file, as the dialog lists them, and a backup of the open team.
    ExpectDialog("frmCmnDlg", [] {
        Fill("txtOpenFile", "*.*");
        Click("cmdOpenOK");
        EXPECT_THAT(Items("filOpenList"), Not(Contains(".tigers.volley-lock")));
        Click("cmdOpenCancel");
    });
    Menu("menuBackupA_2");
    ExpectFileDialog("tigers.tm");
    ExpectInput("Enter path to backup to", Path("copy"));
    ExpectMessage("Ok to Backup Team tigers to ");
    ExpectMessage("Copy Complete!");
    QDir().mkdir("copy");
    Menu("menuBackupA_2");
    EXPECT_THAT(Everything("copy"), ElementsAre("tigers.1", "tigers.2", "tigers.3", "tigers.tm"));

    Menu("menuExit");
    EXPECT_FALSE(Has(".tigers.volley-lock"));

    Start(Path("tigers.tm"));
    Menu("menuClose");
    ExpectFileDialog("tigers.tm");
    ExpectMessage("OK to Delete Team");
    Menu("menuDelete");
    EXPECT_THAT(Everything(), Each(Not(Holds("tigers"))));
}

TEST_F(TwoProgramsTest, ALockFromAnotherMachineKeepsTheTeamShutHoweverOld)
{
    // The machine cannot tell whether a program on another one still runs, nor can the age of its lock: a laptop that
    // sleeps with the team open keeps its lock as it was.
    // Opening would give this player a file.
    Team team{.name = "Tigers", .year = "2026", .attackTypes = "2"};
    team.players.push_back({.name = "Ann"});
    WriteLines(Path("tigers.tm"), FormatTeam(team));
    const QByteArray lock = "4242\nvolley\nlaptop2\n";
    Put(".tigers.volley-lock", lock);
    QFile file(Path(".tigers.volley-lock"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    file.close();
    Start();

    ExpectFileDialog("tigers.tm");
    ExpectMessage("The team " + Path("tigers") +
                  " is open in another program on laptop2.\r\rClose it there first. Should that program have ended "
                  "without closing it, open the team once on laptop2, or delete the file " +
                  Path(".tigers.volley-lock") + ".");
    Menu("menuOpenFile");
    EXPECT_FALSE(Shared().open.has_value());
    EXPECT_EQ(Bytes(".tigers.volley-lock"), lock);
    EXPECT_FALSE(Has("tigers.1"));
}

} // namespace
} // namespace volley
