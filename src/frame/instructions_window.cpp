#include "frame/instructions_window.h"

#include "controls/basics.h"
#include "controls/events.h"
#include "controls/look.h"
#include "controls/twips.h"
#include "frame/placement.h"
#include "frame/web_pages.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QScreen>

namespace volley {
namespace {

constexpr auto WindowName = "frmVista";
constexpr QColor Highlight(0xff, 0xff, 0x80);

/// A null entry is room to spare.
template <typename Layout>
QWidget* Stack(const QWidgetList& parts)
{
    auto* stack = new QWidget;
    auto* layout = new Layout(stack);
    layout->setContentsMargins({});
    for (QWidget* part : parts)
        part ? layout->addWidget(part) : layout->addStretch();
    return stack;
}

constexpr auto Row = Stack<QHBoxLayout>;
constexpr auto Column = Stack<QVBoxLayout>;

Label* Paragraph(const QString& name, const QString& text)
{
    auto* label = new Label(name, text);
    label->setWordWrap(true);
    return label;
}

Label* Heading(const QString& name, const QString& text)
{
    auto* label = new Label(name, text);
    SetBold(*label);
    return label;
}

Label* Link(const QString& name, const QString& text, const std::function<void()>& follow)
{
    auto* label = new Label(name, text);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    SetColours(*label, colours::Accent);
    OnPress(label, follow);
    return label;
}

QWidget* Steps(const QString& name, const QStringList& lines)
{
    auto* box = Make<QPlainTextEdit>(name, lines.join(u'\n') + u'\n');
    box->setReadOnly(true);
    box->setFixedHeight(8 * box->fontMetrics().lineSpacing());
    return box;
}

QWidget* Sketch(const QString& picture)
{
    auto* label = new QLabel;
    label->setPixmap(Picture(picture).pixmap(QSize(96, 96), label->devicePixelRatio()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget* Framed(const QString& name, QWidget* content)
{
    auto* panel = Make<QFrame>(name);
    panel->setFrameShape(QFrame::StyledPanel);
    (new QVBoxLayout(panel))->addWidget(content);
    return panel;
}

class InstructionsWindow : public QWidget {
public:
    InstructionsWindow(const Workspace& workspace, QWidget& mainWindow);

private:
    QWidget* FirstRunPanel();
    QWidget* FullInstructions();
    QWidget* Windows7Panel();
    QWidget* VistaPanel();
    QWidget* ExitButton(int index);
    QWidget* ControlPanelLink(int index);
    void SelectSystem(bool vista);
    void Centre(QSize size);

    const Workspace& workspace_;
    QWidget* windows7_ = Windows7Panel();
    QWidget* vista_ = VistaPanel();
    Label* windows7Tab_ = Link("Label2_2", "Windows 7", [this] { SelectSystem(false); });
    Label* vistaTab_ = Link("Label2_3", "Windows Vista", [this] { SelectSystem(true); });
    QWidget* firstRun_ = FirstRunPanel();
    QWidget* full_ = FullInstructions();
};

InstructionsWindow::InstructionsWindow(const Workspace& workspace, QWidget& mainWindow)
    : QWidget(mainWindow.isVisible() ? &mainWindow : nullptr, Qt::Window), workspace_(workspace)
{
    setObjectName(WindowName);
    setWindowTitle("USER ACCOUNT CONTROL WARNING");
    setWindowIcon(Picture("shield"));
    setAttribute(Qt::WA_DeleteOnClose);
    connect(&mainWindow, &QObject::destroyed, this, &QObject::deleteLater);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(firstRun_);
    layout->addWidget(full_);
    full_->hide();
    SelectSystem(false);
    Centre(PixelSize(5565, 5880));
}

QWidget* InstructionsWindow::FirstRunPanel()
{
    auto* more = new Button("Command2", "More Info");
    connect(more, &Button::clicked, this, [this] {
        firstRun_->hide();
        full_->show();
        Centre(PixelSize(13575, 7725));
    });
    return Framed(
        "Picture1",
        Column({Paragraph("Label5_9", "In order to protect your PC User Account Control must be bypassed when running "
                                      "an application for the first time.  To start VexloStats for the first time do "
                                      "the following ..."),
                nullptr, Heading("Label11_0", "1. Right Click on the  Ruvireball Icon"),
                new Label("Label12", " (or tap and hold)"), Heading("Label11_1", "2. Choose \"Run as administrator\""),
                nullptr, Sketch("context-menu"), nullptr,
                Paragraph("Label5_10", "This step only needs to be done once.  If there you still experience problems "
                                       "running VexloStats press [More Info]"),
                Row({nullptr, more, ExitButton(1)})}));
}

QWidget* InstructionsWindow::FullInstructions()
{
    for (Label* tab : {windows7Tab_, vistaTab_})
        tab->setMargin(5);
    const auto support = [this] {
        ShowWebPage(workspace_, this, workspace_.installation.WebPage("/support/uac.html"));
    };
    return Column(
        {Heading("Label1", "Turn off User Account Controls when running VexloStats for the first time. "
                           "(See Instructions Below)"),
         Paragraph("Label8",
                   "Turning off User Account Control will allow VexloStats to register required OCX files and setup "
                   "registry values used to store program defaults.  After you run VexloStats the first time, you can "
                   "turn User Account Control back on using the same easy procedure.  Click Window 7 or Vista to get "
                   "started.  If you have XP or lower and you are getting this message, try reinstalling the software "
                   "or click on the link below to access our online support site."),
         Row({Heading("Label7", "Select Your Operating System"), windows7Tab_, vistaTab_,
              new Label("Label9", "Click here for Vista Instructions"), nullptr}),
         windows7_, vista_,
         Row({Link("Label2_4", "visit VexloStats Support Site if VexloStats still will not start", support), nullptr,
              ExitButton(0)})});
}

QWidget* InstructionsWindow::Windows7Panel()
{
    const auto video = [this] { ShowWebPage(workspace_, this, workspace_.installation.videoAddress); };
    QWidget* administrator =
        Column({Heading("Label2_0", "Windows 7 Instructions"),
                new Label("Label5_8", "1.Try Running Kordale.exe as Administrator"),
                Steps("Text1_2", {"   (the first time you run VexloStats)",
                                  "1. Right Click on c:\\kordale\\kordale.exe to get the following menu",
                                  "2. Select Run as Administrator", "",
                                  "If VexloStats does not start then turn off UAC (see below)"}),
                Sketch("context-menu"), nullptr,
                Row({new Label("Label5_6", "Still need help ?"), Link("Label3", "Watch Video", video), nullptr})});
    QWidget* controlPanel = Column(
        {Row({new Label("Label5_5", "2. Click to Start Control Panel"), ControlPanelLink(0), nullptr}),
         new Label("Label6", "( If Control Panel does not open see below )"),
         new Label("Label5_4", "3. Click Change UAC settings"),
         new Label("Label5_3", "4. Drag to Never notify then press OK.  Then ReStart"), Sketch("slider-dialog"),
         nullptr,
         Steps("Text2", {"1. Click Start and then type in [ uac ] in the search box.",
                         "2. or Click Start and then open Control Panel.",
                         "3. In the Control Panel, click User Accounts and Family Safety.", "4. Click User Accounts",
                         "5. Click Change User Account Control settings", "6. Drag slider to Never Notify"})});
    return Framed("pctWin7", Row({administrator, controlPanel}));
}

QWidget* InstructionsWindow::VistaPanel()
{
    QWidget* administrator =
        Column({Heading("Label2_1", "Windows Vista Instructions"),
                new Label("Label5_7", "1.Try Running kordale.exe as Administrator"),
                Steps("Text1_1", {"   (the first time you run VexloStats)",
                                  "1. Right Click on c:\\kordale\\kordale.exe and choose Properties",
                                  "2. Select Run as Administrator", "",
                                  "If VexloStats does not start then turn off UAC (see below)"}),
                Sketch("context-menu"), nullptr});
    QWidget* controlPanel = Column(
        {Row({new Label("Label5_2", "2.Click to Start the Control Panel"), ControlPanelLink(1), nullptr}),
         new Label("Label5_1", "3. Click Turn UAC on or off"),
         new Label("Label5_0", "4. Uncheck, Press OK, then ReStart"), Sketch("check-dialog"), nullptr,
         Steps("Text1_0", {"    If Control Panel does not start then..", "1. Click Start and then open Control Panel.",
                           "2. In the Control Panel, click User Accounts and Family Safety.", "3. Click User Accounts.",
                           "4. Click Turn User Account Control on or off."})});
    return Framed("pctVista", Row({administrator, controlPanel}));
}

QWidget* InstructionsWindow::ExitButton(int index)
{
    auto* button = new Button(Indexed("Command1", index), "Exit");
    connect(button, &Button::clicked, this, &QWidget::close);
    return button;
}

QWidget* InstructionsWindow::ControlPanelLink(int index)
{
    return Link(Indexed("Label4", index), "Start Control Panel", [this] {
        // The panel itself says what to do when nothing opens.
        if (!workspace_.desktop.Start("control.exe", {"/name", "Microsoft.UserAccounts"}))
            workspace_.desktop.Beep();
    });
}

void InstructionsWindow::SelectSystem(bool vista)
{
    (vista ? windows7_ : vista_)->hide();
    (vista ? vista_ : windows7_)->show();
    SetColours(*windows7Tab_, {}, vista ? colours::Face : Highlight);
    SetColours(*vistaTab_, {}, vista ? Highlight : colours::Face);
}

void InstructionsWindow::Centre(QSize size)
{
    QRect place({}, size);
    place.moveCenter(screen()->geometry().center() - QPoint(Pixels(400), Pixels(400)));
    PlaceOnScreen(*this, place);
}

} // namespace

void ShowInstructions(const Workspace& workspace, QWidget& mainWindow)
{
    auto* window = mainWindow.findChild<QWidget*>(WindowName, Qt::FindDirectChildrenOnly);
    if (!window)
        window = new InstructionsWindow(workspace, mainWindow);
    window->showNormal();
    window->raise();
}

} // namespace volley
