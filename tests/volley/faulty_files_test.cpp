// The readers and writers of files on a disk that fails, loses its power, or outlives the program.
#include "core/files/code_page.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/team/team_lock.h"
#include "core/team/team_upkeep.h"
#include "faulty_disk.h"
#include "support/folder_test.h"

#include <QDir>
#include <QSysInfo>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace volley {
namespace {

using FaultyFilesTest = FolderTest;

/// Runs `action`, which ends in a kill, in a copy of this process.
void InKilledCopy(const std::function<void()>& action)
{
    std::fflush(stdout);
    const pid_t copy = fork();
    if (copy == 0) {
        action();
        _exit(0);
    }
    int status = -1;
    waitpid(copy, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

/// The place of the first `call` among the operations that `run` makes in `folder` on a sound disk.
std::size_t PlaceOfFirst(const std::string& call, const QString& folder, const std::function<void()>& run)
{
    const FaultyDisk soundDisk(folder);
    run();
    const std::vector<FaultyDisk::Operation> operations = soundDisk.Operations();
    const auto place = static_cast<std::size_t>(std::ranges::find(operations, call, &FaultyDisk::Operation::call) -
                                                operations.begin());
    EXPECT_LT(place, operations.size()) << "no " << call;
    return place;
}

TEST_F(FaultyFilesTest, AReadThatFailsHalfwayIsAFailureNeverTheEnd)
{
    // Longer than the piece that a reader takes at a time.
    QByteArray whole;
    for (int line = 0; line < 20000; ++line)
        whole += "Ann|" + QByteArray::number(line) + "|\r\n";
    Put("tigers.GAM", whole);
    const auto lines = [](const QStringList& read) { return EncodeLines(read); };
    const struct {
        const char* reader;
        std::function<QByteArray()> read;
    } readers[] = {
        {"ReadBytes", [] { return ReadBytes("tigers.GAM"); }},
        {"ReadBytesIfPresent", [] { return ReadBytesIfPresent("tigers.GAM").value(); }},
        {"ReadImage", [] { return ReadImage("tigers.GAM").bytes; }},
        {"ReadLines", [&] { return lines(ReadLines("tigers.GAM")); }},
        {"ReadLinesIfPresent", [&] { return lines(ReadLinesIfPresent("tigers.GAM").value()); }},
        {"ReadEachLine",
         [&] {
             QStringList read;
             ReadEachLine("tigers.GAM", [&](std::string_view line) { read << Decode(line); });
             return lines(read);
         }},
    };
    for (const auto& [reader, read] : readers) {
        std::vector<FaultyDisk::Operation> operations;
        {
            const FaultyDisk soundDisk(Path());
            ASSERT_TRUE(read() == whole) << reader;
            operations = soundDisk.Operations();
        }
        for (std::size_t place = 0; place < operations.size(); ++place) {
            if (operations[place].call != "read")
                continue;
            // Once, as a disk that reads the file on a second try; and for good, as a broken one.
            for (const std::size_t run : {std::size_t{1}, operations.size() * 2}) {
                SCOPED_TRACE(std::string(reader) + " failing from read " + std::to_string(place) + ", " +
                             std::to_string(run) + " in a row");
                const FaultyDisk disk(Path(), place, FaultyDisk::Fault::Failure, run);
                try {
                    const QByteArray got = read();
                    EXPECT_TRUE(got == whole) << "a part is taken for the whole: " << got.size() << " bytes";
                    EXPECT_EQ(run, 1U) << "a disk that cannot read the file gives it";
                } catch (const FileError& error) {
                    EXPECT_EQ(error.Number(), ErrorNumber::DeviceIo);
                }
            }
        }
    }
}

TEST_F(FaultyFilesTest, WhatAWriteHasStoredOutlastsAPowerCut)
{
    const struct {
        const char* write;
        std::function<void()> run;
        const char* name;
        std::optional<QByteArray> bytes;
    } writes[] = {
        {"a rewrite", [] { WriteLines("tigers.tm", {"new"}); }, "tigers.tm", "new\r\n"},
        {"a new file", [] { WriteLines("lions.tm", {"new"}); }, "lions.tm", "new\r\n"},
        {"a file that is created", [] { CreateLines("lions.tm", {"new"}); }, "lions.tm", "new\r\n"},
        {"a removal", [] { RemoveFile("tigers.tm"); }, "tigers.tm", std::nullopt},
        {"a file in a new folder",
         [] {
             MakeFolder("2026");
             WriteLines("2026/lions.tm", {"new"});
         },
         "2026/lions.tm", "new\r\n"},
    };
    for (const auto& [write, run, name, bytes] : writes) {
        Put("tigers.tm", "old\r\n");
        InKilledCopy([&] {
            const FaultyDisk disk(Path());
            run();
            disk.CutPowerNow();
        });
        EXPECT_EQ(Has(name) ? std::optional(Bytes(name)) : std::nullopt, bytes) << write;
        QFile::remove(Path(name));
        QDir(Path("2026")).removeRecursively();
    }
}

TEST_F(FaultyFilesTest, TheDraftThatAKilledSaveLeavesIsNeverListedAndGoesWithTheNextSaveOfItsFile)
{
    // A coach's own names, which may look like a draft's but lack its form; and a draft of another file.
    const QStringList others{"tigers.tm.IKgPti",  "tigers.tm.OldOne",       "tigers.tm.MyCopy",
                             ".tigers.tm.IKgPti", "tigers.tm.volley-draft", ".lions.tm.IKgPti.volley-draft"};
    for (const QString& name : others)
        Put(name, "the coach's\r\n");
    Put("tigers.tm", "old\r\n");
    const std::size_t renaming = PlaceOfFirst("rename", Path(), [] { WriteLines("tigers.tm", {"new"}); });
    InKilledCopy([&] {
        const FaultyDisk disk(Path(), renaming, FaultyDisk::Fault::Kill);
        WriteLines("tigers.tm", {"newer"});
    });
    QStringList left = QDir(Path()).entryList(QDir::Files | QDir::Hidden);
    left.removeIf([&](const QString& name) { return others.contains(name) || name == u"tigers.tm"; });
    ASSERT_EQ(left.size(), 1) << "the draft is left";
    EXPECT_TRUE(left[0].startsWith(".tigers.tm.") && left[0].endsWith(".volley-draft")) << left[0].toStdString();
    EXPECT_FALSE(ListFiles(Path()).contains(left[0]));
    EXPECT_FALSE(ListNames(Path()).contains(left[0]));
    EXPECT_FALSE(ReadFolder(Path(), "*").contains(left[0]));

    WriteLines("tigers.tm", {"newest"});
    QStringList kept = others;
    kept << "tigers.tm";
    EXPECT_THAT(QDir(Path()).entryList(QDir::Files | QDir::Hidden), testing::UnorderedElementsAreArray(kept));
    EXPECT_EQ(Bytes("tigers.tm"), "newest\r\n");
}

TEST_F(FaultyFilesTest, ASaveWhoseFolderCannotBeOpenedOrSyncedIsAFailure)
{
    const std::string folder = QDir(Path()).canonicalPath().toStdString();
    for (const char* call : {"open", "fsync"}) {
        Put("tigers.tm", "old\r\n");
        std::size_t place = 0;
        {
            const FaultyDisk soundDisk(Path());
            WriteLines("tigers.tm", {"new"});
            const std::vector<FaultyDisk::Operation> operations = soundDisk.Operations();
            const auto folderCall = std::ranges::find_if(operations, [&](const FaultyDisk::Operation& operation) {
                return operation.call == call && (operation.path == folder || operation.path == folder + '/');
            });
            ASSERT_NE(folderCall, operations.end()) << call;
            place = folderCall - operations.begin();
        }
        const FaultyDisk disk(Path(), place);
        try {
            WriteLines("tigers.tm", {"newer"});
            ADD_FAILURE() << "the folder's " << call << " failed without a word";
        } catch (const FileError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::DeviceIo) << call;
        }
    }
}

TEST_F(FaultyFilesTest, ADeleteKilledAmongItsRemovalsKeepsTheTeamFileToTheLastAndIsFinishedAtTheNextOpening)
{
    const QStringList team{"tigers.1", "tigers.2", "tigers.GAM", "tigers.def", "tigers.tm"};
    const auto remove = [this] {
        FileSet removals;
        DeleteTeamFiles(TeamFiles::At(Path("tigers.tm")), NoProgress, removals);
    };
    for (const QString& name : team)
        Put(name, "x\r\n");
    std::vector<std::size_t> removals;
    {
        const FaultyDisk soundDisk(Path());
        remove();
        const std::vector<FaultyDisk::Operation> operations = soundDisk.Operations();
        for (std::size_t place = 0; place < operations.size(); ++place) {
            if (operations[place].call == "unlink" && !operations[place].path.ends_with("/tigers.tm") &&
                team.contains(NameOf(QString::fromStdString(operations[place].path))))
                removals.push_back(place);
        }
    }
    ASSERT_EQ(removals.size(), 4U);
    for (const std::size_t place : removals) {
        for (const QString& name : team)
            Put(name, "x\r\n");
        InKilledCopy([&] {
            const FaultyDisk disk(Path(), place, FaultyDisk::Fault::Kill);
            remove();
        });
        EXPECT_TRUE(Has("tigers.tm")) << place << ": the team can no longer be chosen";
        FinishChanges(Path());
        EXPECT_THAT(QDir(Path()).entryList(QDir::Files | QDir::Hidden), testing::IsEmpty()) << place;
    }
}

TEST_F(FaultyFilesTest, ALockThatCannotBeReadKeepsTheTeamShut)
{
    // Nothing shows that the program on the other machine has ended.
    const QByteArray lock = "4242\nvolley\nlaptop2\n";
    Put(".tigers.volley-lock", lock);
    const TeamFiles tigers{Path(), "tigers.tm"};
    std::vector<FaultyDisk::Operation> operations;
    {
        const FaultyDisk soundDisk(Path());
        ASSERT_TRUE(std::holds_alternative<TeamInUse>(LockTeam(tigers)));
        operations = soundDisk.Operations();
    }
    int reads = 0;
    for (std::size_t place = 0; place < operations.size(); ++place) {
        if (operations[place].call != "read")
            continue;
        ++reads;
        for (const std::size_t run : {std::size_t{1}, operations.size() * 2}) {
            SCOPED_TRACE("failing from read " + std::to_string(place) + ", " + std::to_string(run) + " in a row");
            {
                const FaultyDisk disk(Path(), place, FaultyDisk::Fault::Failure, run);
                EXPECT_TRUE(std::holds_alternative<TeamInUse>(LockTeam(tigers)));
            }
            EXPECT_EQ(Bytes(".tigers.volley-lock"), lock);
        }
    }
    EXPECT_GE(reads, 2) << "Qt's read and the program's own";
}

// Taking over the lock that an ended program left, Qt guards the removal with a helper file of its own beside it: a
// kill in the middle leaves that file, which is then one of the program's, that no listing shows and the next start
// removes.
TEST_F(FaultyFilesTest, TheHelperOfALockTakenOverIsNeverListedNorLeft)
{
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    const QByteArray left = QByteArray::number(ended) + "\nvolley\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    const TeamFiles tigers{Path(), "tigers.tm"};
    std::vector<FaultyDisk::Operation> operations;
    Put(".tigers.volley-lock", left);
    {
        const FaultyDisk soundDisk(Path());
        ASSERT_TRUE(std::get<TeamLock>(LockTeam(tigers)).IsHeld());
        operations = soundDisk.Operations();
    }
    std::vector<std::size_t> removals;
    for (std::size_t place = 0; place < operations.size(); ++place) {
        if (operations[place].call == "unlink")
            removals.push_back(place);
    }
    ASSERT_FALSE(removals.empty());
    for (const std::size_t place : removals) {
        SCOPED_TRACE("killed at " + operations[place].path);
        for (const QString& name : QDir(Path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(Path(name));
        Put(".tigers.volley-lock", left);
        InKilledCopy([&] {
            const FaultyDisk disk(Path(), place, FaultyDisk::Fault::Kill);
            LockTeam(tigers);
        });
        EXPECT_THAT(ReadFolder(Path(), "*"), testing::IsEmpty());
        EXPECT_THAT(ListNames(Path()), testing::IsEmpty());
        // The next start: its lock goes with it.
        FinishChanges(Path());
        EXPECT_TRUE(std::get<TeamLock>(LockTeam(tigers)).IsHeld());
        EXPECT_THAT(QDir(Path()).entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());
    }
}

// A created file takes its name in one step or not at all: where the disk refuses the rename, no copy under the name
// is written in its place, unflushed, which a power cut would leave empty, or which would replace a file that another
// program has just made.
TEST_F(FaultyFilesTest, ACreatedFileWhoseRenameFailsIsNotMade)
{
    const std::size_t renaming = PlaceOfFirst("rename", Path(), [] { CreateLines("tigers.13", {"new"}); });
    QFile::remove(Path("tigers.13"));
    InKilledCopy([&] {
        const FaultyDisk disk(Path(), renaming);
        EXPECT_THROW(CreateLines("tigers.13", {"new"}), FileError);
        disk.CutPowerNow();
    });
    EXPECT_FALSE(Has("tigers.13"));
}

// A file spelt otherwise on disk, as a stick from another system leaves it, is found by the folder's listing alone:
// when that fails, no second file of the same name in another case is made beside it, nor the file taken for missing.
TEST_F(FaultyFilesTest, AFileSpeltOtherwiseIsNeverMissedWhenItsFolderCannotBeListed)
{
    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"WriteLines", [] { WriteLines("tigers.GAM", {"new"}); }},
        {"ReadBytesIfPresent", [] { ReadBytesIfPresent("tigers.GAM"); }},
        {"CreateLines", [] { CreateLines("tigers.GAM", {"new"}); }},
    };
    for (const auto& [command, run] : commands) {
        SCOPED_TRACE(command);
        for (const QString& name : QDir(Path()).entryList(QDir::Files))
            QFile::remove(Path(name));
        Put("TIGERS.GAM", "old\r\n");
        std::size_t listing = 0;
        {
            const FaultyDisk soundDisk(Path());
            try {
                run();
            } catch (const FileError&) {
            }
            const std::vector<FaultyDisk::Operation> operations = soundDisk.Operations();
            listing = std::ranges::find(operations, "opendir", &FaultyDisk::Operation::call) - operations.begin();
            ASSERT_LT(listing, operations.size());
        }
        Put("TIGERS.GAM", "old\r\n");
        for (const QString& name : QDir(Path()).entryList(QDir::Files))
            if (name != u"TIGERS.GAM")
                QFile::remove(Path(name));
        {
            const FaultyDisk disk(Path(), listing, FaultyDisk::Fault::Failure, 3);
            EXPECT_THROW(run(), FileError);
        }
        EXPECT_EQ(QDir(Path()).entryList(QDir::Files), QStringList({"TIGERS.GAM"}));
        EXPECT_EQ(Bytes("TIGERS.GAM"), "old\r\n");
    }
}

// A failure is told with its own number when the looks that choose the number fail too: no look that fails says that
// the folder is not there.
TEST_F(FaultyFilesTest, AFailureWhoseLooksFailTooKeepsItsOwnNumber)
{
    Put("tigers.tm", "old\r\n");
    const std::size_t creation = PlaceOfFirst("create", Path(), [] { WriteLines("tigers.tm", {"new"}); });
    Put("tigers.tm", "old\r\n");
    const FaultyDisk disk(Path(), creation, FaultyDisk::Fault::Failure, 100);
    try {
        WriteLines("tigers.tm", {"newer"});
        ADD_FAILURE() << "the write failed without a word";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::DeviceIo);
    }
}

} // namespace
} // namespace volley
