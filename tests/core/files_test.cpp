/*
 * Exercises finding, reading, writing and copying files in a test folder, with failures forced on
 * the file system: links that loop, names that are blocked, a size limit, changes left half made.
 * Tests mostly prepare files with Put, run an operation, and compare the bytes, the names left in
 * the folder or the error number that FailureOf catches. Relative names and those built with Path
 * mean the same folder. The later tests turn to FileSet, which changes several files as one, and
 * to FinishChanges, which completes or clears what an interrupted set left behind.
 */
#include "core/files/code_page.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/stats/league_file.h"
#include "core/team/team_store.h"
#include "core/team/team_upkeep.h"
#include "support/folder_test.h"

#include <QDateTime>
#include <QDir>
#include <QSysInfo>

#include <csignal>
#include <numeric>
#include <sys/resource.h>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace volley {
namespace {

using FilesTest = FolderTest;

// Gives the error's number, or nothing when the operation succeeds, so comparing with an expected
// number also fails if no error came. Other exceptions pass through and fail the test.
std::optional<ErrorNumber> FailureOf(const std::function<void()>& operation)
{
    try {
        operation();
        return std::nullopt;
    } catch (const FileError& error) {
        return error.Number();
    }
}

TEST_F(FilesTest, EveryByteSurvivesTheCodePageAndNothingElseEntersIt)
{
    QByteArray all(256, 0);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(Encode(Decode(View(all))), all);
    // These three fit Windows-1252; in Latin-1 the first two would be control characters.
    EXPECT_EQ(Decode("\x80\x9F\xE9"), "€Ÿé");

    Put("names.txt", "old\r\n");
    // Ł has no byte in the code page. The write must fail before it touches the old file.
    EXPECT_TRUE(FailureOf([] { WriteLines("names.txt", {"Łucja"}); }));
    EXPECT_EQ(Bytes("names.txt"), "old\r\n");
}

TEST_F(FilesTest, AnyLineEndIsReadAndCrLfIsWritten)
{
    // \r\r\n ends "c" and then an empty line. "d" has no end of its own and gets one before "e" is
    // added, and the older ends are rewritten too.
    Put("list.dat", "a\r\nb\nc\r\r\nd");
    AppendLines("list.dat", {"e"});
    EXPECT_EQ(Bytes("list.dat"), "a\r\nb\r\nc\r\n\r\nd\r\ne\r\n");
}

TEST_F(FilesTest, LineByLineTheLinesAreTheSameWhereverAPieceEnds)
{
    // The lengths move the line ends across byte 65536 one step at a time; at 65535 the \r is the
    // last byte before it and the \n the first after. ReadLines gives the expected lines.
    for (int length = 65532; length <= 65537; ++length) {
        Put("long.dat", QByteArray(length, 'x') + "\r\n\rb\n" + QByteArray(140000, 'y') + "\rlast");
        QStringList lines;
        ReadEachLine("LONG.DAT", [&](std::string_view line) { lines << Decode(line); });
        EXPECT_TRUE(lines == ReadLines("long.dat")) << length;
    }
}

TEST_F(FilesTest, NamesAreFoundInAnyCaseAndKeepTheirSpelling)
{
    Put("Teams/Tigers.GAM", "old\r\n");
    // Folder and file are both matched without regard to case, so this replaces Tigers.GAM, and
    // Other.txt below lands in Teams.
    WriteLines(Path("teams/tigers.gam"), {"new"});
    WriteLines("TEAMS/Other.txt", {"other"});
    EXPECT_EQ(ListFiles("teams"), (QStringList{"Other.txt", "Tigers.GAM"}));
    EXPECT_EQ(ListFiles("teams", "*.gam"), QStringList{"Tigers.GAM"});
    EXPECT_EQ(Bytes("Teams/Tigers.GAM"), "new\r\n");
    EXPECT_TRUE(SamePath("teams/", Path("Teams/../TEAMS")));
}

TEST_F(FilesTest, ALookFindsANameInAnyCaseAndCountsOnlyAnAbsentOneAsMissing)
{
    Put("Teams/Tigers.GAM", "old\r\n");
    QFile::link(Path("nowhere"), Path("Teams/gone.1"));
    // A link to itself: the system cannot follow it, which must be told apart from a missing name.
    QFile::link(Path("loop"), Path("loop"));
    const std::optional<Found> match = Look("teams/tigers.gam");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->path, QDir(Path()).filePath("Teams/Tigers.GAM"));
    EXPECT_FALSE(match->IsFolder());
    EXPECT_TRUE(Look("TEAMS")->IsFolder());
    EXPECT_TRUE(Look("teams/GONE.1")) << "a link that leads nowhere bears its name";
    EXPECT_FALSE(Look("teams/tigers"));
    EXPECT_FALSE(Look("lions/tigers.gam"));
    EXPECT_FALSE(Look("teams/tigers.gam/x"));
    EXPECT_FALSE(Look(JoinPath("a:", "tigers.tm")));
    // A name that the system cannot follow is not known to be missing.
    EXPECT_EQ(FailureOf([] { Look("loop/tigers.gam"); }), ErrorNumber::PathAccess);

    QStringList names = ListNames("teams");
    names.sort();
    EXPECT_EQ(names, (QStringList{"Tigers.GAM", "gone.1"}));
    EXPECT_EQ(FailureOf([] { ListNames("lions"); }), ErrorNumber::PathNotFound);
    EXPECT_EQ(FailureOf([] { ListNames("loop"); }), ErrorNumber::PathAccess);

    Put("Teams/b.LEA", "");
    Put("Teams/A.lea", "");
    Put("Teams/C.lea", "");
    // A folder whose name fits the pattern must not be listed.
    QDir().mkpath(Path("Teams/old.lea"));
    EXPECT_EQ(ReadFolder("teams", "*.lea"), (QStringList{"A.lea", "b.LEA", "C.lea"}))
        << "files alone, in any case, sorted without regard to it";
    EXPECT_EQ(ListFiles("teams", "*.lea"), (QStringList{"A.lea", "b.LEA", "C.lea"}));
    EXPECT_EQ(FailureOf([] { ReadFolder("lions", "*.lea"); }), ErrorNumber::PathNotFound);
    EXPECT_EQ(FailureOf([] { ReadFolder("loop", "*.lea"); }), ErrorNumber::PathAccess);
    Put("Teams/.open.lea", "");
    EXPECT_EQ(ListFiles("teams", "*.lea"), (QStringList{"A.lea", "b.LEA", "C.lea"}))
        << "as ReadFolder, but for hidden files";
    EXPECT_EQ(FailureOf([] { ListFiles("lions"); }), ErrorNumber::PathNotFound);
    EXPECT_EQ(FailureOf([] { ListFiles("loop"); }), ErrorNumber::PathAccess);

    // Only a look that finds the name missing says that it is not there.
    EXPECT_TRUE(MayBeThere("TEAMS/a.LEA"));
    EXPECT_FALSE(MayBeThere("teams/d.lea"));
    // Doubt counts as presence here, where Look throws.
    EXPECT_TRUE(MayBeThere("loop/tigers.gam"));
}

// Where a name is not spelt on disk as asked and several other spellings are, whatever the disk's order of listing
// them, every caller takes the same one: the first in the order of their code units, capitals first.
TEST_F(FilesTest, EveryCallerTakesTheSameOfSeveralSpellings)
{
    // In code units E comes before e and H before h, so HERONS.GAM is first. Each file holds its
    // own spelling, which lets a read show which one was opened.
    const QStringList spellings{"heRons.GAM", "Herons.GAM", "HERONS.GAM"};
    for (const QString& name : spellings)
        Put(name, name.toLatin1() + "\r\n");
    // Three spellings of one folder, each with a different file: an answer of a.tm means TEAMS.
    for (const char* name : {"teaMs/c.tm", "Teams/b.tm", "TEAMS/a.tm"})
        Put(name, "");
    // Finds the spelling that took the new line. It must run after the case "a read", whose
    // expected text it overwrites.
    const auto written = [&spellings] {
        WriteLines("herons.GAM", {"new"});
        const auto name =
            std::ranges::find_if(spellings, [](const QString& name) { return ReadLines(name) == QStringList{"new"}; });
        return name == spellings.end() ? "none" : *name;
    };
    // The answers are functions, so each runs only when the loop reaches it. FolderOf keeps its
    // closing separator, which chopped(1) removes so that NameOf finds a name.
    const struct {
        const char* caller;
        std::function<QString()> answer;
        QString expected;
    } cases[] = {
        {"Look", [] { return NameOf(Look("herons.GAM")->path); }, "HERONS.GAM"},
        {"Locate", [] { return NameOf(Locate("herons.GAM")); }, "HERONS.GAM"},
        {"a read", [] { return ReadLines("herons.GAM").join(u' '); }, "HERONS.GAM"},
        {"SamePath", [] { return SamePath("herons.GAM", "HERONS.GAM") ? "HERONS.GAM" : "another"; }, "HERONS.GAM"},
        {"a new file's folder", [] { return NameOf(FolderOf(Locate("teams/d.tm")).chopped(1)); }, "TEAMS"},
        {"the file dialog's list", [] { return ListFiles("teams").join(u' '); }, "a.tm"},
        {"a folder's files", [] { return ReadFolder("teams", "*.tm").join(u' '); }, "a.tm"},
        {"a write", written, "HERONS.GAM"},
    };
    for (const auto& [caller, answer, expected] : cases)
        EXPECT_EQ(answer(), expected) << caller;
}

#ifndef Q_OS_WIN
TEST_F(FilesTest, ANameThatSpellsNoTextMatchesNothingAndStopsNoLook)
{
    Put("Teams/Tigers.tm", "");
    Put("Teams/A.lea", "");
    // As an archive or a stick written under another code page leaves them: bytes that are no UTF-8.
    for (const char* odd : {"Teams/Zo\xEB.lea", "Teams/Zo\xEB notes.txt"})
        close(open(odd, O_CREAT | O_WRONLY, 0644));

    // Turns an exception into text, so a look that throws fails its own case and the others still
    // run.
    const auto answer = [](const std::function<QString()>& look) {
        try {
            return look();
        } catch (const std::exception& error) {
            return QString("threw ") + error.what();
        }
    };
    const auto name = [](const std::optional<Found>& found) { return found ? NameOf(found->path) : "missing"; };
    const auto sorted = [](QStringList names) {
        names.sort();
        return names.join(u' ');
    };
    // U+FFFD is what decoding the bad byte as UTF-8 yields; a look for it must not hit the file.
    const struct {
        const char* look;
        std::function<QString()> run;
        QString expected;
    } cases[] = {
        {"another case", [&] { return name(Look("teams/TIGERS.TM")); }, "Tigers.tm"},
        {"a missing name", [&] { return name(Look("teams/zoe.lea")); }, "missing"},
        {"the name with its bytes read as text", [&] { return name(Look("teams/Zo\uFFFD.lea")); }, "missing"},
        {"a folder's names", [&] { return sorted(ListNames("TEAMS")); }, "A.lea Tigers.tm"},
        {"the files of a pattern", [] { return ReadFolder("TEAMS", "*.lea").join(u' '); }, "A.lea"},
        {"the file dialog's list", [] { return ListFiles("teams").join(u' '); }, "A.lea Tigers.tm"},
    };
    for (const auto& [look, run, expected] : cases)
        EXPECT_EQ(answer(run), expected) << look;
}
#endif

TEST_F(FilesTest, PathsSplitAtTheLastSeparator)
{
    // FolderOf keeps the closing separator, so the root stays "/"; a bare name lies in the current
    // folder.
    EXPECT_EQ(FolderOf("tigers.tm"), Path());
    EXPECT_EQ(FolderOf("/tigers.tm"), "/");
    EXPECT_EQ(JoinPath("/ab", "tigers.tm"), "/ab/tigers.tm");
    EXPECT_EQ(NameOf("/ab/tigers.tm"), "tigers.tm");
}

TEST_F(FilesTest, FailuresCarryTheirNumbers)
{
    Obstruct("blocked");
    EXPECT_EQ(FailureOf([] { ReadLines("missing"); }), ErrorNumber::FileNotFound);
    EXPECT_EQ(FailureOf([] { WriteLines("missing/file", {}); }), ErrorNumber::PathNotFound);
    // Only absence counts as not present: something unreadable under the name is still an error,
    // while the missing file below gives nothing.
    EXPECT_EQ(FailureOf([] { ReadLinesIfPresent("blocked"); }), ErrorNumber::PathAccess);
    EXPECT_EQ(FailureOf([] { WriteLines("blocked", {}); }), ErrorNumber::PathAccess);
    EXPECT_EQ(FailureOf([] { WriteLines(JoinPath("a:", "tigers.tm"), {}); }), ErrorNumber::DiskNotReady);
    EXPECT_EQ(FailureOf([] { MakeFolder("b:"); }), ErrorNumber::DiskNotReady);
    EXPECT_FALSE(ReadLinesIfPresent("missing"));
    // Outside Windows "a:" and "b:" would be ordinary names, so this checks that no such folder
    // was made either.
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"blocked"});
}

TEST_F(FilesTest, ACreatedFileNeverReplacesOne)
{
    Put("tigers.tm", "kept");
    EXPECT_EQ(FailureOf([] { CreateLines("tigers.tm", {"new"}); }), ErrorNumber::FileExists);
    CreateLines("lions.tm", {"new"});
    EXPECT_EQ(Bytes("tigers.tm"), "kept");
    EXPECT_EQ(Bytes("lions.tm"), "new\r\n");
    EXPECT_EQ(ListFiles(Path()), QStringList({"lions.tm", "tigers.tm"})) << "no draft is left";
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFile)
{
    Put("tigers.tm", "old\r\n");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The soft limit of 8 bytes plays the full disk; keeping the hard limit lets the old value be
    // put back.
    const rlimit tiny{8, usual.rlim_max};
    // The signal would otherwise end the process before the write could return its error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const auto failure = FailureOf([] { WriteLines("tigers.tm", {"longer than the room that is left"}); });
    // Restored before the checks, as the limit holds for each file the process writes, test output
    // included.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(failure, ErrorNumber::DiskFull);
    EXPECT_EQ(Bytes("tigers.tm"), "old\r\n");
    EXPECT_EQ(ListFiles(Path()), QStringList{"tigers.tm"});
}

// Told by their form alone, on a system where a leading dot hides nothing as on one where it does.
TEST(WorkFiles, AreToldFromACoachsFilesByTheirFormAlone)
{
    // Both the leading dot and a known ending are needed: "tigers.volley-lock" lacks the dot, and
    // ".tigers.volley-lock.txt" does not end with it.
    for (const char* name : {".tigers.GAM.4711-lap-Ab12Cd.volley-draft", ".4711-lap-Ab12Cd.volley-change",
                             ".4711-lap-Ab12Cd.3.volley-part", ".tigers.volley-lock", ".tigers.volley-lock.rmlock"})
        EXPECT_TRUE(IsWorkFile(name)) << name;
    for (const char* name : {"tigers.tm", "tigers.GAM.IKgPti", "tigers.volley-lock", ".tigers.lock", ".profile",
                             ".tigers.volley-lock.txt", "tigers.tm.volley-draft"})
        EXPECT_FALSE(IsWorkFile(name)) << name;
}

TEST_F(FilesTest, ASetOfFilesIsPutInPlaceWholeOrLeftToBeFinished)
{
    using enum FileSet::Outcome;
    // Each entry spoils one step of the same set. Until the first file is in place a failure
    // leaves everything Unchanged. Once "a" has its new text the change can only go forward, so
    // the outcome is Pending and FinishChanges can complete it.
    const struct {
        const char* failure;
        std::function<void(FileSet&)> fail;
        FileSet::Outcome outcome;
    } failures[] = {
        {"a write", [this](FileSet& set) { set.Write(Path(QString(300, u'c')), {"new\r\n"}); }, Unchanged},
        {"a removal",
         [this](FileSet& set) {
             Obstruct("gone");
             set.Remove(Path("gone"));
         },
         Unchanged},
        {"the first rename", [this](FileSet&) { Obstruct("a"); }, Unchanged},
        {"a later rename", [this](FileSet&) { Obstruct("b"); }, Pending},
    };
    for (const auto& [failure, fail, outcome] : failures) {
        for (const char* name : {"a", "b", "gone"})
            Put(name, "old\r\n");
        {
            // Destroyed at the end of this block, so FinishChanges below has only what lies in the
            // folder to go by.
            FileSet set;
            const auto failed = FailureOf([&] {
                set.Write(Path("a"), {"new\r\n"});
                set.Remove(Path("gone"));
                set.Write(Path("b"), {"new\r\n"});
                fail(set);
                set.Commit();
            });
            EXPECT_TRUE(failed) << failure;
            EXPECT_EQ(set.Result(), outcome) << failure;
        }
        // A file still in reach must be old, except "a" after a Pending outcome. A blocked or
        // absent name is freed instead, so that finishing can get past it.
        for (const char* name : {"a", "b", "gone"}) {
            if (Has(name) && !QFileInfo(Path(name)).isDir())
                EXPECT_EQ(Bytes(name), outcome == Pending && name == std::string_view("a") ? "new\r\n" : "old\r\n")
                    << failure;
            else
                Unobstruct(name);
        }
        // Completes a Pending change: "b" is written and "gone" removed. After Unchanged there is
        // nothing to complete, and all three files stay.
        FinishChanges(Path());
        const QStringList left = QDir(Path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, outcome == Pending ? QStringList({"a", "b"}) : QStringList({"a", "b", "gone"}))
            << failure << ": all but the set's own files";
        if (outcome == Pending)
            EXPECT_EQ(Bytes("b"), "new\r\n") << failure << ": finished";
    }

    // What killed saves left in the folder goes with the set. Made on another machine, a draft counts as left once it
    // is some hours old.
    for (const char* draft : {".a.1234-lap-IKgPti.volley-draft", ".c.1234-lap-IKgPti.volley-draft"}) {
        Put(draft, "");
        QFile file(Path(draft));
        // QFile sets times only on an open file.
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 60 * 60), QFileDevice::FileModificationTime);
    }
    FileSet set;
    set.Write(Path("a"), {"new\r\n"});
    set.Remove(Path("gone"));
    // Removing an absent name is no failure.
    set.Remove(Path("never there"));
    set.Commit();
    EXPECT_EQ(set.Result(), Done);
    EXPECT_EQ(QDir(Path()).entryList(QDir::Files | QDir::Hidden), QStringList({"a", "b"}));
    EXPECT_EQ(Bytes("a"), "new\r\n");
}

TEST_F(FilesTest, ASaveComesAfterAChangeThatAProgramLeftHalfwayInItsFolder)
{
    for (const char* name : {"a", "b"})
        Put(name, "old\r\n");
    {
        FileSet set;
        FailureOf([&] {
            for (const char* name : {"a", "b", "c"})
                set.Write(Path(name), {"new\r\n"});
            // "a" is in place when "b" fails, so "b" and "c" stay pending.
            Obstruct("b");
            set.Commit();
        });
        ASSERT_EQ(set.Result(), FileSet::Outcome::Pending);
    }
    Unobstruct("b");
    // The save must first finish the pending change and then write its own lines. In the other
    // order, the later FinishChanges would put "new" over "newer".
    WriteLines(Path("b"), {"newer"});
    EXPECT_EQ(FailureOf([this] { CreateLines(Path("c"), {"made"}); }), ErrorNumber::FileExists)
        << "made where the change puts a file";
    FinishChanges(Path());
    EXPECT_EQ(Bytes("a"), "new\r\n");
    EXPECT_EQ(Bytes("b"), "newer\r\n") << "the save was undone by the change that it came after";
    EXPECT_EQ(Bytes("c"), "new\r\n");
}

#ifndef Q_OS_WIN
TEST_F(FilesTest, AChangeThatAnotherProgramMayStillBeMakingIsLeftToIt)
{
    QString host = QSysInfo::machineHostName();
    // Work file names use - and . as separators, so a host like my-pc.local has to appear as
    // my_pc_local.
    for (QChar& c : host) {
        if (!c.isLetterOrNumber())
            c = u'_';
    }
    // Gives the number of a process that is surely over. _exit skips the test program's own exit
    // handlers, and waitpid is needed since an unreaped child still holds its number.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    // Another run of this program, as good as a copy of this one; and the number of another program, which is what a
    // restart of the machine can leave the number of a program that was at work on a change.
    const pid_t running = fork();
    if (running == 0) {
        pause();
        _exit(0);
    }
    const pid_t another = getppid();
    const auto hoursAgo = [this](const QString& name, int hours) {
        QFile file(Path(name));
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-hours * 60 * 60), QFileDevice::FileModificationTime);
    };
    // On this machine the process behind the number decides: if it has ended or is another
    // program, even fresh files go. For a maker elsewhere only the age can tell: fresh files stay,
    // those three hours old go.
    const struct {
        const char* maker;
        QString owner;
        int hoursOld;
        bool left;
    } changes[] = {
        {"a program that runs here", QString::number(running) + u'-' + host, 0, true},
        {"another program that runs here under the number", QString::number(another) + u'-' + host, 0, false},
        {"a program that ended here", QString::number(ended) + u'-' + host, 0, false},
        {"a program on another machine", "1234-elsewhere", 0, true},
        {"a program on another machine, hours ago", "1234-elsewhere", 3, false},
    };
    for (const auto& [maker, owner, hoursOld, left] : changes) {
        // Begun, with a draft written and the record not yet whole.
        const QStringList made{u'.' + owner + "-Ab12Cd.volley-change", u'.' + owner + "-Ab12Cd.1.volley-part",
                               ".a." + owner + "-Ef34Gh.volley-draft"};
        for (const QString& name : made) {
            Put(name, "");
            hoursAgo(name, hoursOld);
        }
        FinishChanges(Path());
        EXPECT_EQ(QDir(Path()).entryList(QDir::Files | QDir::Hidden).size(), left ? 3 : 0) << maker;
        for (const QString& name : made)
            QFile::remove(Path(name));
    }

    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);

    // This program's own change, while it is made.
    FileSet set;
    // The draft already exists here. If FinishChanges took it for a leftover, Commit would have
    // nothing to put in place.
    set.Write(Path("a"), {"new\r\n"});
    FinishChanges(Path());
    set.Commit();
    EXPECT_EQ(QDir(Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a"});
    EXPECT_EQ(Bytes("a"), "new\r\n");
}
#endif

// A copy reads its team as one: from a folder where another program may still be making a change, which would give it
// the files of two versions, it copies nothing.
TEST_F(FilesTest, ACopyWaitsForAChangeThatAnotherProgramMayStillBeMaking)
{
    Put("stick/tigers.tm", "Tigers|2026||\r\n|||\r\n");
    Put("stick/tigers.GAM", "old\r\n");
    const QByteArray change = ".1234-elsewhere-Ab12Cd";
    Put("stick/" + change + ".1.volley-part", "new\r\n");
    // The record is whole, from put to end, and its maker is on another machine, so nothing here
    // can tell whether it is still at work. Even planning the copy must therefore fail.
    Put("stick/" + change + ".volley-change", "put\n" + change + ".1.volley-part\ntigers.GAM\nend\n");
    EXPECT_EQ(FailureOf([this] { PlanTeamCopy(TeamFiles::At(Path("stick/tigers.tm")), Path()); }),
              ErrorNumber::FileAlreadyOpen);
}

#ifndef Q_OS_WIN
unsigned ModeOf(const QString& path)
{
    struct stat status {};
    stat(path.toLocal8Bit().constData(), &status);
    return status.st_mode & 0777;
}

void SetMode(const QString& path, unsigned mode)
{
    chmod(path.toLocal8Bit().constData(), mode);
}

TEST_F(FilesTest, ANewFileTakesTheUsualModeAndARewriteKeepsItsOwn)
{
    Put("shared.tm", "old\r\n");
    SetMode(Path("shared.tm"), 0640);
    // With mask 022 the usual 0666 becomes 0644. The mask is process-wide and is put back before
    // the checks.
    const mode_t usual = umask(022);
    WriteLines("written.tm", {"new"});
    CreateLines("created.tm", {"new"});
    // Without a mask a file made anew could get 0666, so 0640 afterwards shows that the mode was
    // carried over.
    umask(0);
    WriteLines("shared.tm", {"new"});
    AppendLines("shared.tm", {"more"});
    umask(usual);

    for (const char* name : {"written.tm", "created.tm"})
        EXPECT_EQ(ModeOf(Path(name)), 0644U) << name;
    EXPECT_EQ(ModeOf(Path("shared.tm")), 0640U);
}

TEST_F(FilesTest, ACopyHasTheModeOfTheFileThatItReplacesNeverThatOfItsSource)
{
    const TeamFiles tigers = TeamFiles::At(Path("tigers.tm"));
    const struct {
        const char* copy;
        const char* from;
        const char* to;
        std::function<void()> run;
    } copies[] = {
        {"backup of the team file", "tigers.tm", "tigers.bak", [&] { SaveTeamFile({}, tigers); }},
        {"backup or restore", "tigers.1", "safe/tigers.1",
         [&] {
             FileSet copies;
             FileCopy{Path("tigers.1"), Path("safe/tigers.1"), 5, false}.Run(copies);
             copies.Commit();
         }},
        {"league disk copy", "tigers.lea", "safe/tigers.lea", [&] { CopyLeagueFile(tigers, Path("safe/")); }},
    };
    QDir().mkdir(Path("safe"));
    const mode_t usual = umask(022);
    for (const auto& [copy, from, to, run] : copies) {
        // As a stick that keeps no modes shows every file.
        Put(from, "one\r\n");
        // 0700 is neither the usual mode nor that of the file replaced, so if the source's mode
        // came along it would show.
        SetMode(Path(from), 0700);
        // First with no file at the target, expecting 0644, then over one of mode 0640, expecting
        // that to stay.
        for (const std::optional<unsigned> replaced : {std::optional<unsigned>(), std::optional(0640U)}) {
            RemoveFile(Path(to));
            if (replaced) {
                Put(to, "older\r\n");
                SetMode(Path(to), *replaced);
            }
            run();
            EXPECT_EQ(ModeOf(Path(to)), replaced.value_or(0644U))
                << copy << (replaced ? " over a file" : " as a new file");
        }
    }
    umask(usual);
}
#endif

} // namespace
} // namespace volley
