#include "wifihost/quillon_test.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QSignalSpy>
#include <QTextBrowser>

namespace quillon {
namespace {

using testing::ElementsAre;

using HostWindowTest = QuillonTest;

TEST_F(HostWindowTest, TabGoesRoundFromStopHost)
{
    Open();
    QStringList visited;
    for (int step = 0; step < 7; ++step) {
        visited << Focused();
        Press(Qt::Key_Tab);
    }
    EXPECT_THAT(visited,
                ElementsAre(StopButton, PasswordBox, StartButton, HostNameBox, ExitButton, "Text1", StopButton));
}

TEST_F(HostWindowTest, TheInstructionsFollowTheOuterSizeOneDimensionAtATime)
{
    Open();
    const QSize frame = window_->frameSize() - window_->size();
    const struct {
        QSize outer, box;
    } cases[] = {{{800, 400}, {784, 267}}, {{600, 120}, {584, 267}}, {{12, 300}, {584, 167}}};
    for (const auto& [outer, box] : cases) {
        window_->resize(outer - frame);
        Settle();
        EXPECT_EQ(Find("Text1").geometry(), QRect({8, 106}, box));
    }
}

TEST_F(HostWindowTest, TheLinkOpensThePageOnTheSupportHost)
{
    QTextBrowser browser;
    const QSignalSpy opened(&browser, &QTextBrowser::anchorClicked);
    QDesktopServices::setUrlHandler("http", &browser, "anchorClicked");
    Open();
    Click("Label2", Qt::RightButton);
    Click("Label2");
    QDesktopServices::unsetUrlHandler("http");

    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].toUrl().toString(), "http://help.test/remotehost.html");
}

TEST_F(HostWindowTest, TheProgramSavesItsShippedDefaultsWhenTheSystemEndsIt)
{
    // Qt's log of what it paints tells when the window is up.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);
    program.start(QCoreApplication::applicationDirPath() + "/Quillon", QStringList());
    for (QByteArray log; !log.contains("frmMain"); log += program.readAll())
        ASSERT_TRUE(program.waitForReadyRead());

    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    Open();
    EXPECT_THAT(Boxes(), ElementsAre("VexloHost", "marigolds"));
}

} // namespace
} // namespace quillon
