// Quillon's window in an empty folder, with a configuration folder and a PATH of its own.
#pragma once

#include "support/widget_test.h"
#include "wifihost/host_window.h"

#include <QTest>

#include <optional>

namespace quillon {

constexpr auto HostNameBox = "txtLiveSettings_17";
constexpr auto PasswordBox = "txtLiveSettings_18";
constexpr auto StartButton = "Command1_0";
constexpr auto StopButton = "Command1_1";
constexpr auto ExitButton = "Command2";

class QuillonTest : public volley::WidgetTest {
protected:
    QuillonTest()
    {
        qputenv("PATH", Path("bin").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Path("config").toLocal8Bit());
    }

    ~QuillonTest() override
    {
        qputenv("PATH", formerPath_);
        qputenv("XDG_CONFIG_HOME", formerConfiguration_);
    }

    /// Starts the program afresh. A window that was open goes without saving.
    void Open(HostedNetwork network = HostedNetwork())
    {
        window_.emplace(Installation{"installed", "help.test"}, network);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*window_));
        Settle();
    }

    static QStringList Boxes() { return {Text(HostNameBox), Text(PasswordBox)}; }

    std::optional<HostWindow> window_;

private:
    QByteArray formerPath_ = qgetenv("PATH");
    QByteArray formerConfiguration_ = qgetenv("XDG_CONFIG_HOME");
};

} // namespace quillon
