/*
 * Runs the commands that open, close, create, delete, back up and restore a team on real files in
 * a test folder, and compares names, bytes, modes and locks afterwards. TeamCommandsTest starts
 * nothing itself, so its tests lay out their files before Start; BackupTest lays out a team with
 * companion files and starts in its constructor. Questions are announced in the order the command
 * asks them. A backup or restore that fails returns to the file dialog, so such tests announce one
 * more dialog, without a name, to get out. The tests that need Unix modes or a full disk are left
 * out on Windows.
 */
#include "frame/errors.h"
#include "frame/progress.h"
#include "support/app_test.h"
#include "support/full_disk.h"

#include <QApplication>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <map>

namespace volley {
namespace {

using testing::ElementsAre;
using testing::Not;

class TeamCommandsTest : public AppTest {
protected:
    void Open(const QString& name)
    {
        ExpectFileDialog(name);
        Menu("menuOpenFile");
    }

    // Takes the test folder out of the two menu texts, leaving entries such as "1: tigers.tm" that
    // can be compared whole.
    QStringList Recent() const { return {Text("OpenFileList").remove(Path()), Text("OpenFileList2").remove(Path())}; }
};

TEST_F(TeamCommandsTest, OpeningAndClosingATeamSwitchesTheMenusAndTheToolbar)
{
    // Checks the state both ways: the first group must be enabled exactly when no team is open,
    // the other two enabled or shown exactly when one is. The start screen is there only without a
    // team.
    const auto expectTeam = [](bool open) {
        for (const char* name : {"menuOpenFile", "menuDelete", "menuBackupA_3", "GroupPush3D1_0"})
            EXPECT_NE(IsEnabled(name), open) << name;
        for (const char* name : {"menuClose", "Mainmenu/mnuPrint", "GroupPush3D1_1"})
            EXPECT_EQ(IsEnabled(name), open) << name;
        for (const char* name : {"GroupPushForm_1", "GroupPushForm_2", "GroupPushForm_3", "menuChangeWindow_1"})
            EXPECT_EQ(IsShown(name), open) << name;
        EXPECT_NE(IsShown("frmAbout"), open);
    };
    PutTeam();
    Start();
    ExpectFileDialog("tigers.tm");
    Click("cmdOpenTeam_1");
    expectTeam(true);
    EXPECT_THAT(Text("Mainmenu"), Holds("VexloStats : " + Path("tigers.tm")));

    Menu("menuClose");
    expectTeam(false);
    EXPECT_EQ(Text("Mainmenu"), "VexloStats");

    Click("cmdOpenPrevious_1");
    expectTeam(true);
}

TEST_F(TeamCommandsTest, NothingIsOpenedOverAnOpenTeam)
{
    StartWithTeam();
    // Brings the start screen up over the open team, since its buttons are further ways to open
    // one and must refuse as well.
    Menu("menuAbout");
    for (const char* button : {"cmdOpenTeam_1", "cmdNewTeam_1"}) {
        ExpectMessage("You must close tigers.tm first");
        Click(button);
    }
    ExpectMessage("Close the current team first");
    Click("cmdOpenPrevious_1");
    Click("frmAbout/Command1");
    ExpectMessage("You must close tigers.tm first");
    Menu("OpenFileList");
    EXPECT_EQ(Frame().Current(), WindowId::TeamForm);
}

TEST_F(TeamCommandsTest, OnlyATeamThatOpensBecomesARecentOne)
{
    PutTeam();
    // These copies hold a readable team, so whatever differs in how they are treated comes from
    // their names. Only bad.tm has contents that cannot be read.
    for (const char* name : {"Sample.tm", "tigers.bak", "nodot"})
        Put(name, Bytes("tigers.tm"));
    Put("bad.tm", "Bad|2026|2|\r\n40000~|||\r\nAnn|1||\r\n");
    Start("\"tigers.tm\"");
    Menu("menuClose");
    // Typed in lower case, but the recent list must show "Sample.tm", as the file is called on the
    // disk.
    Open("sample.tm");
    EXPECT_TRUE(Shared().settings.game.ownOpponentList.IsOn());
    Menu("menuExit");

    Start();
    Menu("OpenFileList");
    Menu("menuClose");
    Open("tigers.bak");
    // tigers.bak has the same bytes as Sample.tm, for which this setting was on, so the contents
    // alone cannot decide it.
    EXPECT_FALSE(Shared().settings.game.ownOpponentList.IsOn());
    Menu("menuClose");
    for (const QString name : {"bad.tm", "nodot"}) {
        ExpectFileDialog(name);
        ExpectMessage("Problem or cannot locate file " + Path() + ' ' + name + "\r\rPlease check disk and try again");
        Menu("menuOpenFile");
        EXPECT_FALSE(Shared().open);
    }
    // The list has survived the restart. tigers.bak opened but is not among the two entries, and
    // the two files that failed have not pushed anything out either.
    EXPECT_THAT(Recent()[0], Holds("Sample.tm"));
    EXPECT_THAT(Recent()[1], Holds("tigers.tm"));

    // Opening the second entry moves it to the front, so the two change places and neither is
    // listed twice.
    Menu("OpenFileList2");
    EXPECT_THAT(Recent(), ElementsAre("1: tigers.tm", "2: Sample.tm"));
}

TEST_F(TeamCommandsTest, AChangeLeftHalfwayInTheTeamsFolderIsCarriedThroughBeforeTheTeamIsRead)
{
    PutTeam();
    Start("\"tigers.tm\"");
    Menu("menuClose");
    // A save of the roster by a program on another machine, whose record is whole.
    const QByteArray before = Bytes("tigers.tm");
    const QByteArray saved = QByteArray(before).replace("Cy|", "Dee|");
    Put(".1234-elsewhere-Ab12Cd.1.volley-part", saved);
    // The record names the part file, then the file it is to replace, and closes with an end line,
    // which marks it as complete.
    Put(".1234-elsewhere-Ab12Cd.volley-change", "put\n.1234-elsewhere-Ab12Cd.1.volley-part\ntigers.tm\nend\n");

    // While that program may still be making it, the team stays shut: opened, it would be read half changed, and the
    // change would come later, over its saves.
    ExpectMessage("Problem or cannot locate file");
    Menu("OpenFileList");
    EXPECT_FALSE(Shared().open);
    EXPECT_EQ(Bytes("tigers.tm"), before);

    // Cut short hours ago, it is the program's no longer.
    QFile record(Path(".1234-elsewhere-Ab12Cd.volley-change"));
    // Qt sets a file's time only through an open file. The record is dated 3 * 60 * 60 = 10800
    // seconds back, which must count as abandoned.
    ASSERT_TRUE(record.open(QIODevice::ReadWrite));
    record.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 60 * 60), QFileDevice::FileModificationTime);
    record.close();

    Menu("OpenFileList");
    ASSERT_TRUE(Shared().open);
    // Cy was the last player, so "Dee" in that place shows that the change was carried out before
    // the team was read, not after.
    EXPECT_EQ(Shared().open->team.players.back().name, "Dee");
    EXPECT_EQ(Bytes("tigers.tm"), saved);
    EXPECT_FALSE(Has(".1234-elsewhere-Ab12Cd.volley-change"));
}

TEST_F(TeamCommandsTest, NewTeamAsksUntilItGetsASoundNameAndNeverReplaces)
{
    Put("lions.tm", "kept");
    Start();
    const std::pair<const char*, const char*> refusals[] = {
        {"My Team", "No Spaces are allowed"}, {"Tigers2024", "8 characters or less"}, {"", "Bad DOS file name .tm"},
        {"a|b", "Bad DOS file name a|b.tm"},  {"none/x", "Bad DOS file name x.tm"},
    };
    // All the answers are announced before the single click below, because each refusal leads
    // straight back to the file dialog. "Tigers2024" has 10 characters, over the limit of 8, and
    // "none/x" names a folder that does not exist.
    for (const auto& [name, message] : refusals) {
        ExpectFileDialog(name);
        ExpectMessage(message);
    }
    // The name is matched without regard to case and reported as it stands on the disk. Agreeing
    // to replace is still refused, which keeps the old file.
    ExpectFileDialog("LIONS");
    ExpectMessage(Path("lions.tm") + " already exists \r\rOk to replace file ?");
    ExpectMessage("Use the command <Delete Team> first");
    // The extension given is dropped and the name put in lower case, so this makes tigers.tm with
    // two nearly empty lines.
    ExpectFileDialog("Tigers.dat");
    Click("GroupPush3D1_3");

    EXPECT_EQ(Bytes("lions.tm"), "kept");
    EXPECT_EQ(Bytes("tigers.tm"), "|2026|\r\n|||\r\n");
    EXPECT_EQ(Frame().Current(), WindowId::TeamForm);
}

TEST_F(TeamCommandsTest, DeleteTakesTheCompanionFilesOnlyWithTheTeamFileItself)
{
    // Companions are the team's name with a number, .gam or .def, in either case. "tigers.1a" is
    // not a number and "tigers2.1" belongs to another name, so both stay.
    const QStringList own{"tigers.tm", "tigers.1", "TIGERS.120", "tigers.gam", "tigers.def"};
    const QStringList others{"tigers.txt", "tigers.1a", "tigers2.1"};
    for (const QString& name : own + others + QStringList{"tigers.bak", "tigers.old.tm"})
        Put(name, "");
    Start();
    const auto remove = [this](const QString& name, QMessageBox::StandardButton answer) {
        ExpectFileDialog(name);
        ExpectMessage("OK to Delete Team " + Path(name), answer);
        Menu("menuDelete");
        EXPECT_EQ(Has(name), answer == QMessageBox::Cancel);
    };

    remove("tigers.tm", QMessageBox::Cancel);
    // Neither of these is tigers.tm, so each goes alone; the loop below checks that the companions
    // are still there.
    remove("tigers.bak", QMessageBox::Ok);
    remove("tigers.old.tm", QMessageBox::Ok);
    for (const QString& name : own)
        EXPECT_TRUE(Has(name)) << qPrintable(name);
    remove("tigers.tm", QMessageBox::Ok);
    for (const QString& name : own + others)
        EXPECT_EQ(Has(name), others.contains(name)) << qPrintable(name);
}

TEST_F(TeamCommandsTest, AFileThatWillNotBeDeletedIsReportedAndKeepsTheWholeTeam)
{
    PutTeam();
    Put("tigers.def", "");
    Obstruct("tigers.GAM");
    Start();
    ExpectFileDialog("tigers.tm");
    ExpectMessage("OK to Delete Team");
    ExpectMessage(ErrorText(ErrorNumber::PathAccess) + "\r\rNo file was deleted.");
    Menu("menuDelete");
    // The player files, tigers.def and the team file must all remain: one companion that cannot go
    // stops the deletion of the others.
    EXPECT_EQ(ListFiles(Path(), "tigers.*"),
              QStringList({"tigers.1", "tigers.2", "tigers.3", "tigers.def", "tigers.tm"}));
    EXPECT_FALSE(IsShown("frmStatus"));
}

class BackupTest : public AppTest {
protected:
    BackupTest()
    {
        PutTeam();
        // Written with bare line feeds and no final line end, so that a copy shows whether line
        // ends were made uniform. safe/other creates the target folder and stands for a file that
        // backups must leave alone.
        for (const char* name : {"tigers.101", "tigers.gam", "types.dat", "tigers.bak", "safe/other"})
            Put(name, "one\ntwo");
        Start();
    }

    // Announces the three questions that a backup to a folder starts with. The caller adds the
    // outcome, a message of success or failure, before it runs the menu command.
    void ExpectBackupTo(const QString& folder)
    {
        ExpectFileDialog("tigers.tm");
        ExpectInput("Enter path to backup to", folder);
        ExpectMessage("Ok to Backup Team tigers to " + folder);
    }
};

TEST_F(BackupTest, ABackupOntoTheTeamOpenHereIsRefusedAndChangesNothing)
{
    // The stick's team is open, and the laptop's is backed up onto it: the next save would write the one over the
    // other.
    const QByteArray stick = "Stick|2026|2|\r\n|||\r\n";
    Put("safe/tigers.tm", stick);
    ExpectFileDialog(Path("safe/tigers.tm"));
    Menu("menuOpenFile");
    ASSERT_EQ(Frame().Current(), WindowId::TeamForm);
    const QByteArray lock = Bytes("safe/.tigers.volley-lock");
    const QStringList files = ListFiles(Path("safe"));

    ExpectFileDialog(Path("tigers.tm"));
    // The folder is given in capitals and must still be recognised as the one whose team is open.
    ExpectInput("Enter path to backup to", Path("SAFE"));
    ExpectMessage("Ok to Backup Team tigers to ");
    ExpectMessage("You must close tigers.tm first");
    Menu("menuBackupA_2");
    EXPECT_EQ(ListFiles(Path("safe")), files);
    EXPECT_EQ(Bytes("safe/tigers.tm"), stick);
    // The lock of the open team must come through the refusal byte for byte, not be taken anew or
    // released.
    EXPECT_EQ(Bytes("safe/.tigers.volley-lock"), lock);
}

TEST_F(BackupTest, ARestoreHoldsTheTeamItReplacesWhileItAsks)
{
    Put("safe/tigers.tm", "Old|2025|2|\r\n|||\r\n");
    const QByteArray ours = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    // Another program would find the team locked by this one, which still runs.
    const auto answerLocked = [&](const QString& question, QMessageBox::StandardButton answer) {
        // Captures by copy, because this runs later, when the box is up and the question passed in
        // may be gone.
        ExpectDialog("QMessageBox", [=, this] {
            auto& box = dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget());
            EXPECT_THAT(box.text(), Holds(question));
            EXPECT_TRUE(Has(".tigers.volley-lock") && Bytes(".tigers.volley-lock").startsWith(ours))
                << qPrintable(question);
            box.button(answer)->click();
        });
    };
    ExpectFileDialog(Path("safe/tigers.tm"));
    answerLocked("Ok to replace team ?", QMessageBox::Ok);
    answerLocked("Ok to restore tigers.tm", QMessageBox::Cancel);
    Menu("menuBackupA_3");
    // After Cancel the team is not held any longer, or other programs would go on finding it
    // locked.
    EXPECT_FALSE(Has(".tigers.volley-lock"));
}

TEST_F(BackupTest, ATeamGoesToAnotherFolderAndComesBack)
{
    QList<int> percents;
    QObject::connect(&Frame().Status(), &ProgressWindow::Stepped, [&](int percent) { percents << percent; });
    ExpectBackupTo("safe");
    ExpectMessage("Copy Complete!");
    Menu("menuBackupA_2");
    // Checked before the restore below, whose steps would be added to the same list. The
    // percentages rise by 16 from 5 to 69 and do not go back.
    EXPECT_THAT(percents, ElementsAre(0, 5, 21, 37, 53, 69, 90, 90, 97, 98, 99, 100));
    for (const char* name : {"safe/tigers.101", "safe/tigers.GAM", "safe/types.dat"})
        EXPECT_EQ(Bytes(name), "one\r\ntwo\r\n");
    EXPECT_FALSE(Has("safe/tigers.bak"));
    EXPECT_EQ(Shared().settings.backupFolder, "safe");

    // Damages a player file so that the restore has something to put right: "Bea" must come back
    // from the backup.
    Put("tigers.2", "spoilt");
    ExpectFileDialog("safe/tigers.tm");
    ExpectMessage(Path("tigers.tm") + "  currently exists and will be overwritten");
    ExpectMessage("Ok to restore tigers.tm from drive " + Path("safe") + " to ");
    ExpectMessage("Copy Complete!");
    Menu("menuBackupA_3");
    EXPECT_EQ(Bytes("tigers.2"), "Bea\r\n");
    // A restore puts the files in place but does not open the team.
    EXPECT_FALSE(Shared().open);
}

#ifndef Q_OS_WIN
TEST_F(BackupTest, TheCopiesTakeTheModesOfTheFilesThatTheyReplaceNeverThoseOfTheirSource)
{
    const auto mode = [this](const QString& name) {
        struct stat status {};
        stat(Path(name).toLocal8Bit().constData(), &status);
        return status.st_mode & 0777;
    };
    // As a stick that keeps no modes shows every file.
    for (const char* name : {"tigers.tm", "tigers.1"})
        chmod(Path(name).toLocal8Bit().constData(), 0700);
    Put("safe/tigers.1", "older\r\n");
    chmod(Path("safe/tigers.1").toLocal8Bit().constData(), 0640);
    // With a mask of 022 a new file gets 0666 less the write bits of group and others, which is
    // 0644. The mask belongs to the whole process, so the old one is put back as soon as the copy
    // is done.
    const mode_t usual = umask(022);
    ExpectBackupTo("safe");
    ExpectMessage("Copy Complete!");
    Menu("menuBackupA_2");
    umask(usual);
    EXPECT_EQ(mode("safe/tigers.tm"), 0644U);
    // This file was there before with 0640 and keeps it, although its source has 0700.
    EXPECT_EQ(mode("safe/tigers.1"), 0640U);
}
#endif

TEST_F(BackupTest, ATeamIsNeverCopiedOntoItself)
{
    ExpectFileDialog("tigers.tm");
    // A leading blank and capitals must not hide that this is the team's own folder.
    ExpectInput("Enter path", ' ' + Path().toUpper());
    ExpectMessage("You cannot backup to the current drive. Select another drive");
    Menu("menuBackupA_2");

    ExpectFileDialog("tigers.tm");
    ExpectMessage("You cannot restore a file from the current drive.");
    Menu("menuBackupA_3");
}

TEST_F(BackupTest, EveryFailureIsReportedAndLeadsBackToTheDialog)
{
    ExpectFileDialog("tigers.tm");
    ExpectMessage("Please insert formatted floppy in B: drive to Backup tigers");
    ExpectError(ErrorNumber::DiskNotReady);
    ExpectFileDialog({});
    Menu("menuBackupA_1");

    Obstruct("safe/tigers.GAM");
    ExpectBackupTo("safe");
    ExpectError(ErrorNumber::PathAccess);
    // What a try is told names no folder of the try before it.
    ExpectBackupTo("nowhere");
    // Answers the box by hand, since the test must also show what the text does not contain: the
    // folder of the failed try before it.
    ExpectDialog("QMessageBox", [] {
        auto& box = *qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_THAT(box.text(), Holds(ErrorText(ErrorNumber::PathNotFound)));
        EXPECT_THAT(box.text(), Not(Holds("safe")));
        box.button(QMessageBox::Ok)->click();
    });
    ExpectFileDialog({});
    Menu("menuBackupA_2");
    EXPECT_FALSE(IsShown("frmStatus"));
}

TEST_F(BackupTest, ATeamWithoutAMatchFileIsBackedUpWithTheRestWithoutAWord)
{
    // An older backup of the team, from before its matches were deleted.
    Put("safe/tigers.GAM", "one\r\n");
    Put("safe/tigers.def", "one\r\n");
    QFile::remove(Path("tigers.gam"));
    ExpectBackupTo("safe");
    ExpectMessage("Copy Complete!");
    Menu("menuBackupA_2");
    // The match file and tigers.def of the older backup are gone, because the team has neither now
    // and a later restore would bring them back.
    EXPECT_EQ(ListFiles(Path("safe")),
              QStringList({"other", "tigers.1", "tigers.101", "tigers.2", "tigers.3", "tigers.tm", "types.dat"}));
    EXPECT_EQ(Bytes("safe/tigers.101"), "one\r\ntwo\r\n");
    EXPECT_EQ(Bytes("safe/tigers.tm"), Bytes("tigers.tm"));
}

TEST_F(BackupTest, ACopyRemovesOnlyTheFilesThatTheCopiedTeamWouldRead)
{
    // Cy's file is lost. Last season's backup holds it, stat names, and files that no player of the team names.
    QFile::remove(Path("tigers.3"));
    for (const char* name : {"safe/tigers.0", "safe/tigers.007", "safe/tigers.102", "safe/tigers.3", "safe/tigers.def"})
        Put(name, "old\r\n");
    ExpectBackupTo("safe");
    ExpectMessage("Copy Complete!");
    Menu("menuBackupA_2");
    // tigers.3 and tigers.def would be read with the copied team and had to go. The numbers 0, 007
    // and 102 belong to no player in it, so those files stay.
    EXPECT_EQ(ListFiles(Path("safe")), QStringList({"other", "tigers.0", "tigers.007", "tigers.1", "tigers.101",
                                                    "tigers.102", "tigers.2", "tigers.GAM", "tigers.tm", "types.dat"}));

    Put("tigers.3", "old\r\n");
    Put("tigers.def", "old\r\n");
    Put("tigers.120", "a deleted player\r\n");
    ExpectFileDialog("safe/tigers.tm");
    ExpectMessage("currently exists and will be overwritten");
    ExpectMessage("Ok to restore");
    ExpectMessage("Copy Complete!");
    Menu("menuBackupA_3");
    EXPECT_FALSE(Has("tigers.3"));
    EXPECT_FALSE(Has("tigers.def"));
    EXPECT_EQ(Bytes("tigers.120"), "a deleted player\r\n");
}

#ifndef Q_OS_WIN
TEST_F(BackupTest, ACopyThatFillsTheDiskReplacesNothingAndSaysSo)
{
    // Last week's backup, and matches that the room left cannot hold.
    Put("safe/tigers.tm", "old\r\n");
    Put("safe/tigers.1", "old\r\n");
    // 200 bytes against the 100 left below, so the copy is bound to fail on this file at the
    // latest, with the old backup still to be kept.
    Put("tigers.gam", QByteArray(200, 'x'));
    const QString diskFull = ErrorText(ErrorNumber::DiskFull) + "\r\rNothing in ";
    ExpectBackupTo("safe");
    ExpectMessage(diskFull + "safe was replaced.");
    ExpectFileDialog({});
    {
        // The disk is full only within this block, so the checks and the files written afterwards
        // have room again.
        const FullDisk full(100);
        Menu("menuBackupA_2");
    }
    EXPECT_EQ(ListFiles(Path("safe")), QStringList({"other", "tigers.1", "tigers.tm"}));
    EXPECT_EQ(Bytes("safe/tigers.tm"), "old\r\n");
    EXPECT_EQ(Bytes("safe/tigers.1"), "old\r\n");

    // Keeps the contents of every file in the team's folder, to compare after the restore has
    // failed.
    std::map<QString, QByteArray> team;
    for (const QString& name : ListFiles(Path()))
        team[name] = Bytes(name);
    Put("safe/tigers.gam", QByteArray(200, 'y'));
    ExpectFileDialog("safe/tigers.tm");
    ExpectMessage("currently exists and will be overwritten");
    ExpectMessage("Ok to restore");
    ExpectMessage(diskFull + Path() + " was replaced.");
    ExpectFileDialog({});
    {
        const FullDisk full(100);
        Menu("menuBackupA_3");
    }
    for (const QString& name : ListFiles(Path()))
        EXPECT_EQ(Bytes(name), team[name]) << qPrintable(name);
    // The loop looks only at files that still exist; the count shows if one has gone missing.
    EXPECT_EQ(ListFiles(Path()).size(), team.size());
}

TEST_F(TeamCommandsTest, ATeamOpenedOnAFullDiskTakesItsLockBeforeItsFirstSave)
{
    PutTeam();
    Put("position.dat", "Setter\r\n");
    OpenWhereNoLockCanBeMade([this] { Start(Path("tigers.tm")); });
    ASSERT_EQ(Frame().Current(), WindowId::TeamForm);
    ASSERT_FALSE(Has(".tigers.volley-lock"));
    // Once there is room, another program opens the team, and holds its lock.
    const QByteArray& lock = LockFromElsewhere;
    Put(".tigers.volley-lock", lock);
    const QByteArray team = Bytes("tigers.tm");
    Fill("txtPhone", "555-1111");
    ExpectError(ErrorNumber::FileAlreadyOpen);
    Click("cmdSavePlayer");
    EXPECT_EQ(Bytes("tigers.tm"), team);
    Click("cmdAddPlayer");
    Type("Eve");
    ExpectMessage("OK To Add <Eve> as " + Path("tigers.4"));
    // The refused addition brings the question back. Cancelling it still ends in a refusal, and
    // neither answer may leave a player file or touch the other program's lock.
    ExpectError(ErrorNumber::FileAlreadyOpen);
    ExpectMessage("OK To Add <Eve>", QMessageBox::Cancel);
    ExpectError(ErrorNumber::FileAlreadyOpen);
    Click("cmdSavePlayer");
    EXPECT_FALSE(Has("tigers.4"));
    EXPECT_EQ(Bytes(".tigers.volley-lock"), lock);

    // Once that program has closed it, the save takes the lock and is made.
    QFile::remove(Path(".tigers.volley-lock"));
    ExpectMessage("OK To Add <Eve>");
    Click("cmdSavePlayer");
    EXPECT_TRUE(Has("tigers.4"));
    EXPECT_THAT(QString(Bytes("tigers.tm")), Holds("Eve|4|"));
    // The telephone number was typed before the first refusal. Its presence shows that a refused
    // save keeps the edit for the next one.
    EXPECT_THAT(QString(Bytes("tigers.tm")), Holds("555-1111"));
    EXPECT_TRUE(Bytes(".tigers.volley-lock").startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
}

TEST_F(TeamCommandsTest, AFolderWhereNoLockCanBeMadeOpensTheTeamAndRefusesOnlyItsWrites)
{
    PutTeam();
    Put("position.dat", "Setter\r\n");
    // A read-only folder; the superuser writes in any, so it takes the rights of a user who has none there.
    ASSERT_EQ(chmod(qPrintable(Path()), 0555), 0);
    const bool superuser = geteuid() == 0;
    if (superuser)
        ASSERT_EQ(seteuid(65534), 0);
    Start(Path("tigers.tm"));
    EXPECT_EQ(Frame().Current(), WindowId::TeamForm);
    EXPECT_FALSE(Has(".tigers.volley-lock"));
    const QByteArray team = Bytes("tigers.tm");
    Fill("txtPhone", "555-1111");
    ExpectError(ErrorNumber::PermissionDenied);
    Click("cmdSavePlayer");
    EXPECT_EQ(Bytes("tigers.tm"), team);
    // The rights come back first, because the folder's mode can be changed only by its owner or
    // the superuser. Making it writable again lets it be cleared away.
    if (superuser)
        ASSERT_EQ(seteuid(0), 0);
    chmod(qPrintable(Path()), 0700);
}
#endif

TEST_F(BackupTest, AFailureWhileTheCopiesArePutInPlaceSaysThatTheRestComeWhenTheFolderIsNextOpened)
{
    // Once every file is copied, something takes the name of one of them.
    auto* once = new QObject(&Frame().Status());
    // The connection lives as long as the object "once". Deleting it on the first matching step
    // ends the connection, so the name is obstructed a single time.
    QObject::connect(&Frame().Status(), &ProgressWindow::Stepped, once, [this, once](int, const QString& step) {
        if (step.contains("weather.dat")) {
            delete once;
            Obstruct("safe/tigers.2");
        }
    });
    ExpectBackupTo("safe");
    ExpectMessage(ErrorText(ErrorNumber::PathAccess) + "\r\rOnly some of the files in safe were replaced.  The others "
                                                       "will be replaced when the folder is next opened.");
    ExpectFileDialog({});
    Menu("menuBackupA_2");
    // tigers.1 was already in place when tigers.2 failed, which makes this the partly replaced
    // case that the message describes.
    EXPECT_EQ(Bytes("safe/tigers.1"), Bytes("tigers.1"));
    Unobstruct("safe/tigers.2");
    EXPECT_FALSE(Has("safe/tigers.2"));
    // Visiting the folder in the dialog is enough to finish the change: tigers.2 was missing just
    // before, and the dialog is then cancelled without a new backup.
    ExpectDialog("frmCmnDlg", [] {
        Fill("txtOpenFile", "safe");
        Click("cmdOpenOK");
        Click("cmdOpenCancel");
    });
    Menu("menuBackupA_2");
    EXPECT_EQ(Bytes("safe/tigers.2"), Bytes("tigers.2"));
}

TEST_F(BackupTest, CancelCountsOnlyWhenConfirmed)
{
    // Yes has to come first, while the folder holds only "other". The round with No then completes
    // the copy and fills it.
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        // The request comes part way through the job, so the check after Yes also shows that files
        // copied by then are not left in the folder.
        CancelJobAt("tigers.2");
        ExpectBackupTo("safe");
        ExpectMessage("Ok to Cancel Backup", answer);
        if (answer == QMessageBox::No)
            ExpectMessage("Copy Complete!");
        Menu("menuBackupA_2");
        const QStringList copied{"other",    "tigers.1",   "tigers.101", "tigers.2",
                                 "tigers.3", "tigers.GAM", "tigers.tm",  "types.dat"};
        EXPECT_EQ(ListFiles(Path("safe")), answer == QMessageBox::Yes ? QStringList{"other"} : copied)
            << "a Cancel copies nothing";
    }
}

} // namespace
} // namespace volley
