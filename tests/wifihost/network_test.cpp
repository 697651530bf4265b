#include "wifihost/quillon_test.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Failure =
    "Could not start Host Network.  Make sure you have Administrative rights on this computer in c:\\mirvane";
constexpr auto Started = "If you don't see Initializing";
constexpr auto SetDefaults = "netsh|wlan|set|hostednetwork|mode=allow|ssid=VexloHost|key=installed";
constexpr auto StartCommand = "netsh|wlan|start|hostednetwork";
constexpr auto StopCommand = "netsh|wlan|stop|hostednetwork";
constexpr auto ControlCommand = "control.exe|/name|Microsoft.NetworkAndSharingCenter";

class NetworkTest : public QuillonTest {
protected:
    NetworkTest()
    {
        Put("commands", "");
        Install("bin/netsh");
        Install("bin/control.exe");
    }

    /// A program that records its name and arguments, and then does `rest`.
    void Install(const QString& name, const QByteArray& rest = {}) const
    {
        Put(name, R"(#!/bin/sh
IFS='|'; printf '%s\r\n' "${0##*/}|$*" >>commands
)" + rest);
        QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    /// The commands that have run, once there are `count` of them: Quillon does not wait for all.
    QStringList Commands(int count = 0) const
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Bytes("commands").count('\n') >= count; }, 60'000));
        return Lines("commands");
    }

    /// As ExpectMessage, but the box stays open until `count` commands have run, and no more may have. The text is the
    /// one shown, taken as it stands rather than as markup.
    void ExpectMessageAfter(int count, const QString& text)
    {
        ExpectDialog("QMessageBox", [=, this] {
            auto& box = *qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            auto& shown = *box.findChild<QLabel*>("qt_msgbox_label");
            EXPECT_THAT(QAccessible::queryAccessibleInterface(&shown)->text(QAccessible::Name), volley::Holds(text));
            EXPECT_EQ(box.windowTitle(), "Quillon");
            EXPECT_EQ(Commands(count).size(), count);
            box.button(QMessageBox::Ok)->click();
        });
    }
};

TEST_F(NetworkTest, StartSetsAndStartsTheNetworkThenShowsItsPage)
{
    Open();
    ExpectMessageAfter(2, "If you don't see Initializing and then your Host Network icon: VexloHost\non the next "
                          "screen then right click on c:\\mirvane\\Quillon.ext and choose Run as Administrator");
    Click(StartButton);
    EXPECT_THAT(Commands(3), ElementsAre(SetDefaults, StartCommand, ControlCommand));
}

TEST_F(NetworkTest, EnterInEitherBoxStartsWithEachValueAsOneArgument)
{
    const struct {
        QString hostName, password, focus;
    } cases[] = {{"  ", "1234567 ", HostNameBox}, {"<em>Our gym mode=disallow\\", "$(id); a&b >c\\", PasswordBox}};
    Open();
    for (const auto& [hostName, password, focus] : cases) {
        Put("commands", "");
        Fill(HostNameBox, hostName);
        Fill(PasswordBox, password);
        Focus(focus);
        ExpectMessageAfter(2, "Host Network icon: " + hostName + "\non the next screen");
        Press(Qt::Key_Return);
        EXPECT_EQ(Commands(3).value(0),
                  "netsh|wlan|set|hostednetwork|mode=allow|ssid=" + hostName + "|key=" + password);
    }
}

TEST_F(NetworkTest, ValuesThatAreTooShortOrHoldAQuoteRunNothing)
{
    const struct {
        QString hostName, password, message;
    } cases[] = {
        {"a", "12345678", "Host Name must be at least 2 characters"},
        {"", "", "Host Name must be at least 2 characters"},
        {"ab", "1234567", "Password must be at least 8 characters"},
        {"a\" key=\"b", "12345678", Failure},
        {"ab", "1234\"5678", Failure},
    };
    Open();
    for (const auto& [hostName, password, message] : cases) {
        Fill(HostNameBox, hostName);
        Fill(PasswordBox, password);
        ExpectMessage(message);
        Click(StartButton);
    }
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(NetworkTest, StopHasTheFirstFocusAndIgnoresTheBoxes)
{
    Put("host.dat", "\r\n\r\n0\r\n0\r\n0\r\n0\r\n");
    Open();
    ExpectMessage("Host Network Stopped");
    Press(Qt::Key_Return);
    EXPECT_THAT(Commands(), ElementsAre(StopCommand));
}

TEST_F(NetworkTest, ACommandThatFailsIsReportedAndEndsTheJob)
{
    Open();
    for (const char* ending : {"exit 1", "kill -9 $$"}) {
        Put("commands", "");
        Install("bin/netsh", ending);
        for (const char* button : {StartButton, StopButton}) {
            ExpectMessage(Failure);
            Click(button);
        }
        EXPECT_THAT(Commands(), ElementsAre(SetDefaults, StopCommand));
    }
}

TEST_F(NetworkTest, ACommandThatNeverEndsIsGivenUp)
{
    Install("bin/netsh", "kill -STOP $$");
    Open(HostedNetwork(std::chrono::milliseconds(20)));
    for (const char* button : {StartButton, StopButton}) {
        ExpectMessage(Failure);
        Click(button);
    }
}

TEST_F(NetworkTest, AMissingControlPanelIsReportedAfterTheStart)
{
    QFile::remove(Path("bin/control.exe"));
    Open();
    ExpectMessageAfter(2, Started);
    ExpectMessage(Failure);
    Click(StartButton);
}

TEST_F(NetworkTest, AProgramInTheCurrentFolderIsNeverRun)
{
    Install("netsh");
    Open();
    for (const char* path : {"", ".", "bin", ":/nowhere"}) {
        qputenv("PATH", path);
        for (const char* button : {StartButton, StopButton}) {
            ExpectMessage(Failure);
            Click(button);
        }
    }
    EXPECT_THAT(Commands(), IsEmpty());
}

} // namespace
} // namespace quillon
