#include "volley/faulty_disk.h"
#include "wifihost/host_file.h"
#include "wifihost/quillon_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace quillon {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

constexpr auto KeyFile = "config/Quillon/host.key";
constexpr auto OlderFile = "Gym\r\nopen sesame\r\n 1500\r\n 750\r\n 9000\r\n 4500\r\n";
const QStringList Defaults{"VexloHost", "installed"};

using HostFileTest = QuillonTest;

TEST_F(HostFileTest, WhatWasTypedComesBackAtTheNextStart)
{
    Open();
    EXPECT_EQ(Boxes(), Defaults);
    Fill(HostNameBox, " Café, \"5€\" Ł");
    Fill(PasswordBox, "Łódź, \"secret\" ");
    Click(ExitButton);
    EXPECT_TRUE(Bytes("host.dat").startsWith(" Caf\xe9, \"5\x80\" \r\n"));

    Open();
    EXPECT_THAT(Boxes(), ElementsAre(" Café, \"5€\" ", "Łódź, \"secret\" "));
}

TEST_F(HostFileTest, TheNameAndAClearPasswordAreReadWithTheirBlanks)
{
    Put("host.dat", "  Gym \r\n open sesame  \r\n 1500\r\n 750\r\n 9000\r\n 4500\r\n");
    const std::optional<Credentials> read = ReadHostFile().credentials;
    ASSERT_TRUE(read);
    const std::pair<QString, QString> texts[] = {{read->hostName, "  Gym "}, {read->password, " open sesame  "}};
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(text, expected);
}

TEST_F(HostFileTest, AClearPasswordIsReadAndThenProtectedUnderAPrivateKey)
{
    Put("HOST.DAT", OlderFile);
    Open();
    EXPECT_THAT(Boxes(), ElementsAre("Gym", "open sesame"));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible());

    const QStringList lines = Lines("HOST.DAT");
    ASSERT_THAT(lines, ElementsAre("Gym", Not(volley::Holds("sesame")), " 1500", " 750", " 9000", " 4500"));
    EXPECT_THAT(QByteArray::fromBase64(lines[1].section('}', 1).toLatin1()), Not(volley::Holds("sesame")));
    EXPECT_EQ(QFile::permissions(Path(KeyFile)),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    Open();
    EXPECT_THAT(Boxes(), ElementsAre("Gym", "open sesame"));
}

TEST_F(HostFileTest, APasswordThatCannotBeUnprotectedResetsBothBoxes)
{
    Put("host.dat", OlderFile);
    Open();
    window_->close();
    const QByteArray file = Bytes("host.dat");
    const QByteArray key = Bytes(KeyFile);
    QByteArray altered = file;
    altered[60] = altered[60] == 'A' ? 'B' : 'A';

    const struct {
        QByteArray file, key;
    } cases[] = {
        {altered, key},
        {"Gym\r\n{protected}AAAA\r\n0\r\n0\r\n0\r\n0\r\n", key},
        {file, QByteArray(key.size(), 'k')},
        {file, key.left(5)},
    };
    for (const auto& damaged : cases) {
        Put("host.dat", damaged.file);
        Put(KeyFile, damaged.key);
        Open();
        EXPECT_EQ(Boxes(), Defaults);
    }

    // A damaged key does not stand in the way of later saves.
    Fill(PasswordBox, "a new one");
    window_->close();
    Open();
    EXPECT_EQ(Text(PasswordBox), "a new one");
}

TEST_F(HostFileTest, AFileThatFailsResetsBothBoxesButKeepsThePlaceReadSoFar)
{
    Open();
    const QRect first = window_->frameGeometry();
    const struct {
        QByteArray file;
        QRect place;
    } cases[] = {
        {"", first},
        {"Gym\r\nopen sesame\r\n", first},
        {"Gym\r\nopen sesame\r\n1500\r\n750\r\n9000\r\n", {100, 50, 600, first.height()}},
        {"Gym\r\nopen sesame\r\n1500\r\n750\r\n1e30\r\n4500\r\n", {{100, 50}, first.size()}},
    };
    for (const auto& [file, place] : cases) {
        SCOPED_TRACE(file.toStdString());
        Put("host.dat", file);
        Open();
        EXPECT_EQ(Boxes(), Defaults);
        EXPECT_EQ(window_->frameGeometry(), place);
    }
}

// A file, or the key to its password, that is there but cannot be read is no missing one: the failure is told, and what
// the file holds outlives the run, whichever operation of the reading fails.
TEST_F(HostFileTest, AFailedReadIsToldAndTheFileOutlivesTheRun)
{
    Put("host.dat", OlderFile);
    Open();
    window_->close();
    const QByteArray stored = Bytes("host.dat");
    std::vector<volley::FaultyDisk::Operation> operations;
    {
        const volley::FaultyDisk disk(Path());
        Open();
        operations = disk.Operations();
    }
    ASSERT_THAT(operations, testing::Contains(testing::Field(&volley::FaultyDisk::Operation::call, "read")));

    for (std::size_t place = 0; place < operations.size(); ++place) {
        SCOPED_TRACE(std::to_string(place) + ": " + operations[place].call + ' ' + operations[place].path);
        Put("host.dat", stored);
        QStringList told;
        AnswerOthers([&told](QDialog& box) { told << box.findChild<QLabel*>("qt_msgbox_label")->text(); });
        {
            const volley::FaultyDisk disk(Path(), place);
            Open();
        }
        AnswerOthers({});
        if (Boxes() != QStringList{"Gym", "open sesame"})
            EXPECT_THAT(told, ElementsAre(AllOf(volley::Holds("The settings in host.dat could not be read"),
                                                volley::Holds("not saved when Quillon closes"))));
        Fill(HostNameBox, "Other");
        Click(ExitButton);
        Open();
        EXPECT_EQ(Text(PasswordBox), "open sesame");
        if (!told.isEmpty())
            EXPECT_EQ(Text(HostNameBox), "Gym");
        window_->close();
    }
}

TEST_F(HostFileTest, TheStoredPlaceIsAppliedWhereItCanBeSeen)
{
    Open();
    const QRect first = window_->frameGeometry();
    const struct {
        QByteArray lines;
        QRect place;
    } cases[] = {
        {" 1500 \n750 twips\n4001\n1501", {100, 50, 267, 100}},
        {"1500\n750\n4000\n1500\n", {{100, 50}, first.size()}},
        {"1500\nnone\n9000\n4500\n", {100, 0, 600, 300}},
        {"-480000\n-480000\n2400\n465\n", first},
        {"30000\n750\n9000\n4500\n", {first.topLeft(), QSize(600, 300)}},
        {"1e30\n0\n0\n0\n", first},
        {"0\n0\n400000\n400000\n", {0, 0, 1366, 768}},
    };
    for (const auto& [lines, place] : cases) {
        SCOPED_TRACE(lines.toStdString());
        Put("host.dat", "Gym\nopen sesame\n" + lines);
        Open();
        EXPECT_EQ(Text(HostNameBox), "Gym");
        EXPECT_EQ(window_->frameGeometry(), place);
    }
}

TEST_F(HostFileTest, TheNormalPlaceIsStoredWhateverStateTheWindowIsIn)
{
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        Put("host.dat", OlderFile);
        Open();
        window_->move(10, 20);
        Settle();
        window_->setWindowState(state);
        Settle();
        window_->close();
        EXPECT_THAT(Lines("host.dat").mid(2), ElementsAre(" 150", " 300", " 9000", " 4500"));
    }
}

TEST_F(HostFileTest, TheEndOfTheDesktopSessionSavesAPlacePartlyOffTheScreen)
{
    Put("host.dat", "Gym\r\nopen sesame\r\n-1500\r\n 750\r\n 9000\r\n 4500\r\n");
    Open();
    Fill(HostNameBox, "Other");
    QObject manager; // Only Qt can make a real one, and nobody looks at it.
    QMetaObject::invokeMethod(qApp, "commitDataRequest", QGenericArgument("QSessionManager&", &manager));
    EXPECT_EQ(Lines("host.dat").value(0), "Other");
    EXPECT_THAT(Lines("host.dat").value(2).toStdString(), testing::StartsWith("-1"));
}

TEST_F(HostFileTest, AFailedSaveIsSilentAndKeepsTheFile)
{
    Put("host.dat", OlderFile);
    for (const char* obstacle : {KeyFile, "host.dat"}) {
        Open();
        Fill(HostNameBox, "Other");
        Obstruct(obstacle);
        Click(ExitButton);
        Unobstruct(obstacle);
        EXPECT_FALSE(window_->isVisible());
        EXPECT_EQ(Bytes("host.dat"), OlderFile);
    }
}

// The file is found by the folder's listing alone, whatever its case: a save whose listing fails makes no second file
// beside it, which the next start could read in its place.
TEST_F(HostFileTest, ASaveWhoseListingFailsWritesNothingBesideTheFile)
{
    // The first save makes the key, so that each save after it looks at the disk alike.
    Put("HOST.DAT", OlderFile);
    Open();
    Click(ExitButton);
    const QByteArray stored = Bytes("HOST.DAT");
    const auto exitHavingTyped = [this](std::optional<std::size_t> victim) {
        Open();
        Fill(HostNameBox, "Other");
        const volley::FaultyDisk disk(Path(), victim);
        Click(ExitButton);
        return disk.Operations();
    };
    const std::vector<volley::FaultyDisk::Operation> operations = exitHavingTyped({});
    const std::size_t listing =
        std::ranges::find(operations, "opendir", &volley::FaultyDisk::Operation::call) - operations.begin();
    ASSERT_LT(listing, operations.size());
    ASSERT_EQ(Lines("HOST.DAT").value(0), "Other");

    Put("HOST.DAT", stored);
    exitHavingTyped(listing);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(QDir(Path()).entryList({"*.dat"}, QDir::Files), QStringList{"HOST.DAT"});
    EXPECT_EQ(Bytes("HOST.DAT"), stored);
}

TEST_F(HostFileTest, AFileThatFailsHalfwayGivesNoPassword)
{
    // The half that is read would hold all that the file does.
    Put("host.dat", OlderFile + QByteArray(100, ' ') + "\r\n");
    std::size_t firstRead = 0;
    {
        const volley::FaultyDisk soundDisk(Path());
        ASSERT_TRUE(ReadHostFile().credentials);
        const std::vector<volley::FaultyDisk::Operation> operations = soundDisk.Operations();
        firstRead = std::ranges::find(operations, "read", &volley::FaultyDisk::Operation::call) - operations.begin();
    }
    const volley::FaultyDisk brokenDisk(Path(), firstRead, volley::FaultyDisk::Fault::Failure, 100);
    EXPECT_FALSE(ReadHostFile().credentials);
}

TEST_F(HostFileTest, ASaveOutlastsAPowerCut)
{
    // The first save makes the key, and its folders.
    Put("host.dat", OlderFile);
    const pid_t copy = fork();
    if (copy == 0) {
        const volley::FaultyDisk disk(Path());
        WriteHostFile({"Other", "a new one"}, {100, 50, 600, 300});
        disk.CutPowerNow();
    }
    int status = -1;
    waitpid(copy, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    const std::optional<Credentials> stored = ReadHostFile().credentials;
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->hostName, "Other");
    EXPECT_EQ(stored->password, "a new one");
}

} // namespace
} // namespace quillon
