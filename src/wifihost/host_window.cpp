#include "wifihost/host_window.h"

#include "wifihost/host_file.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QUrl>
#include <QValidator>

#include <algorithm>
#include <array>

namespace quillon {
namespace {

constexpr auto DefaultHostName = "VexloHost";
constexpr int ShortestHostName = 2;
constexpr int ShortestPassword = 8;

constexpr auto Failure =
    "Could not start Host Network.  Make sure you have Administrative rights on this computer in c:\\mirvane";

constexpr auto Instructions =
    "1. Press Start Host\n"
    "    If  Host Network icon does not appear see Troubleshooting below\n"
    "    Note: The Host Network needs to be restarted each time the computer turns off  \n"
    "2. Start the Splashtop Streamer (or other Remote Host) on this PC \n"
    "3. On your Secondary Device tap on WiFi\n"
    "4. Choose this Host Name and enter Password\n"
    "5. Run the Splashtop App on the Secondary Device\n"
    "\n"
    "Troubleshooting...\n"
    "WiFi Host Networks support only exists in Windows 7.  If you have another version of \n"
    "Windows you will need to use a WiFi router or LAN\n"
    "\n"
    "In order to start a Host Network you need Administrator Privilages for this app.\n"
    "To do this right click on the file c:\\mirvane\\Quillon.exe and choose Properties> Compatibility\n"
    "Under Privilege Level check [x] Run this program as an administrator\n"
    "\n"
    "Set [Advanced] to Use Computer's Native Display Setting on your secondary device in \n"
    "Splashtop Remote\n";

constexpr QColor Grey(192, 192, 192);
constexpr double SmallPoints = 8.25;
constexpr double LargePoints = 9.75;
/// In twips: how much of the window's outer height the instruction box leaves to the frame.
constexpr int FrameAllowance = 400;

/// Sized in pixels, as the controls are, so that a text fits its control on every screen.
QFont SansSerif(double points)
{
    constexpr int TwipsPerPoint = 20;
    QFont font(QStringList{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"});
    font.setPixelSize(Pixels(points * TwipsPerPoint));
    return font;
}

template <typename Control>
Control* Add(QWidget* window, const char* name, const QRect& twips, const QString& text = {})
{
    auto* control = new Control(text, window);
    control->setObjectName(name);
    control->setGeometry(Pixels(twips.x()), Pixels(twips.y()), Pixels(twips.width()), Pixels(twips.height()));
    return control;
}

void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

/// Refuses, as it is typed or pasted, what host.dat could not give back.
class StorableText : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override { return FitsHostFile(text) ? Acceptable : Invalid; }
};

bool WithHourglass(const auto& job)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QScopeGuard restore(QGuiApplication::restoreOverrideCursor);
    return job();
}

} // namespace

HostWindow::HostWindow(const Installation& installation, HostedNetwork network)
    : network_(network), supportHost_(installation.supportHost)
{
    setObjectName("frmMain");
    setWindowTitle("VexloStats WiFi Host Network ver 1.0");
    setPalette(QPalette(Grey.lighter(120), Grey));
    setFont(SansSerif(SmallPoints));
    resize(Pixels(7275), Pixels(3015));

    AddBoxes();
    AddSupportLink();
    AddButtons();
    AddInstructions();

    const std::array<QWidget*, 6> tabOrder{stop_, password_, start_, hostName_, exit_, instructions_};
    for (size_t next = 1; next < tabOrder.size(); ++next)
        setTabOrder(tabOrder[next - 1], tabOrder[next]);
    stop_->setFocus();

    LoadSettings({DefaultHostName, installation.defaultPassword});
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &HostWindow::SaveSettings);
}

void HostWindow::AddBoxes()
{
    for (QLabel* caption : {Add<QLabel>(this, "Label6_0", {360, 270, 1155, 285}, "Host Name:"),
                            Add<QLabel>(this, "Label6_1", {450, 870, 1065, 315}, "Password:")}) {
        caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
        caption->setFont(SansSerif(LargePoints));
    }

    hostName_ = Add<QLineEdit>(this, "txtLiveSettings_17", {1680, 210, 1290, 360});
    hostName_->setFont(SansSerif(LargePoints));
    hostName_->setValidator(new StorableText(this));

    // Shown as typed: the coach has to copy it to the tablet.
    password_ = Add<QLineEdit>(this, "txtLiveSettings_18", {1680, 810, 1290, 360});
    password_->setFont(SansSerif(LargePoints));

    auto* rule = Add<QLabel>(this, "Label1", {3180, 900, 1575, 525}, " WPA/WPA2 PSK   (8 char min)");
    rule->setAlignment(Qt::AlignTop);
    rule->setWordWrap(true);
    rule->setContentsMargins(0, 0, 10, 0); // Breaks the line before the bracket.
}

void HostWindow::AddSupportLink()
{
    supportLink_ = Add<QLabel>(this, "Label2", {3180, 270, 2085, 315}, "Remote Host Web Support");
    supportLink_->setMinimumWidth(supportLink_->sizeHint().width());
    supportLink_->setAlignment(Qt::AlignTop);
    supportLink_->setToolTip("View our Remote Host Instructions Support Web Page");
    supportLink_->setCursor(Qt::PointingHandCursor);
    supportLink_->installEventFilter(this);
    SetColour(*supportLink_, QPalette::WindowText, Qt::blue);
}

void HostWindow::AddButtons()
{
    start_ = Add<QPushButton>(this, "Command1_0", {6180, 210, 1005, 435}, "Start Host");
    start_->setToolTip("Turn On Host Network (reboot to turn off)");
    start_->setDefault(true);
    stop_ = Add<QPushButton>(this, "Command1_1", {5070, 780, 1005, 435}, "Stop Host");
    exit_ = Add<QPushButton>(this, "Command2", {6180, 780, 1005, 435}, "Exit");

    connect(start_, &QPushButton::clicked, this, &HostWindow::StartHost);
    connect(stop_, &QPushButton::clicked, this, &HostWindow::StopHost);
    connect(exit_, &QPushButton::clicked, this, &HostWindow::close);
}

void HostWindow::AddInstructions()
{
    Add<QLabel>(this, "Label3", {270, 1350, 2595, 225}, "Initial Setup Instructions");
    instructions_ = Add<QPlainTextEdit>(this, "Text1", {120, 1590, 7005, 1305}, Instructions);
    instructions_->setReadOnly(true);
    instructions_->setTabChangesFocus(true);
    instructions_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetColour(*instructions_, QPalette::Base, Grey);
}

void HostWindow::FitInstructions()
{
    const QSize outer = placement_->OuterSize();
    const QRect box = instructions_->geometry();
    // A thick frame takes more than is allowed for it; the box then ends with the window instead of being cut off.
    const auto follow = [](int wanted, int room, int present) {
        return wanted < 0 ? present : std::min(wanted, std::max(room, 0));
    };
    instructions_->resize(follow(outer.width() - 2 * box.x(), width() - box.x(), box.width()),
                          follow(outer.height() - box.y() - Pixels(FrameAllowance), height() - box.y(), box.height()));
}

void HostWindow::closeEvent(QCloseEvent*)
{
    SaveSettings();
}

void HostWindow::keyPressEvent(QKeyEvent* event)
{
    auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return (focusedButton ? focusedButton : start_)->click();
    case Qt::Key_Escape: return exit_->click();
    default: return QWidget::keyPressEvent(event);
    }
}

void HostWindow::resizeEvent(QResizeEvent*)
{
    FitInstructions();
}

bool HostWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == supportLink_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton && supportLink_->rect().contains(click->pos()))
            OpenSupportPage();
    }
    return false;
}

void HostWindow::StartHost()
{
    const Credentials credentials = Typed();
    if (credentials.hostName.size() < ShortestHostName)
        return Say("Host Name must be at least 2 characters");
    if (credentials.password.size() < ShortestPassword)
        return Say("Password must be at least 8 characters");
    if (!WithHourglass([&] { return network_.Start(credentials); }))
        return Say(Failure);

    Say("If you don't see Initializing and then your Host Network icon: " + credentials.hostName +
        "\non the next screen then right click on c:\\mirvane\\Quillon.ext and choose Run as Administrator");
    if (!HostedNetwork::ShowSharingCenter())
        Say(Failure);
}

void HostWindow::StopHost()
{
    Say(WithHourglass([this] { return network_.Stop(); }) ? "Host Network Stopped" : Failure);
}

void HostWindow::OpenSupportPage() const
{
    if (!supportHost_.isEmpty())
        QDesktopServices::openUrl(QUrl("http://" + supportHost_ + "/remotehost.html"));
}

void HostWindow::Say(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, "Quillon", text, QMessageBox::Ok, this);
    // A window's font does not pass on to the windows it opens.
    box.setFont(font());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Credentials HostWindow::Typed() const
{
    return {hostName_->text(), password_->text()};
}

void HostWindow::LoadSettings(const Credentials& defaults)
{
    const HostFile file = ReadHostFile();
    const Credentials credentials = file.credentials.value_or(defaults);
    hostName_->setText(credentials.hostName);
    password_->setText(credentials.password);
    placement_.emplace(*this, file.place, [this] { FitInstructions(); });
    if (file.failure) {
        keepsFile_ = true;
        Say("The settings in host.dat could not be read (" + *file.failure +
            ").  The file is left as it is, and the host name and password are not saved when Quillon closes.");
    }
}

void HostWindow::SaveSettings() const
{
    if (!keepsFile_)
        WriteHostFile(Typed(), placement_->NormalPlace());
}

} // namespace quillon
