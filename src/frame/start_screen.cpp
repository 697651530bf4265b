/*
 * Draws the opening screen, which is also the about box, and turns its buttons into calls on
 * teams_ and shell_. The constructor lays out the labels and has Buttons make the grid. Load
 * adapts the surrounding frame and decides whether Close is offered, and Appeared sets the focus
 * by that decision, so Load has to come first.
 */
#include "frame/start_screen.h"

#include "controls/events.h"
#include "controls/look.h"
#include "controls/messages.h"
#include "controls/twips.h"
#include "frame/errors.h"

#include <QGridLayout>
#include <QPainter>

namespace volley {
namespace {

Label* WhiteLabel(const QString& name, const QString& text, const QFont& font)
{
    auto* label = new Label(name, text);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    SetColours(*label, Qt::white);
    return label;
}

// The equal stretches at both ends share the spare width. Labels made without a parent pass to the
// screen once the row joins its layout.
QLayout* Centred(const QWidgetList& widgets)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch();
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

StartScreen::StartScreen(const Workspace& workspace, Shell& shell, TeamCommands& teams)
    : workspace_(workspace), shell_(shell), teams_(teams)
{
    setObjectName("frmAbout");
    setFixedSize(PixelSize(6480, 3675));

    auto* ball = new Label("Image4");
    // The size is in logical pixels: at a ratio of 2 the icon is asked for 112 by 112 device
    // pixels, which keeps it sharp.
    ball->setPixmap(Picture("ball").pixmap(QSize(56, 56), devicePixelRatio()));
    QFont script("Times New Roman", -1, QFont::Bold, true);
    // Set separately, because the QFont constructor takes whole points only.
    script.setPointSizeF(14.25);
    QFont version("Arial", -1, QFont::Bold);
    version.setPointSizeF(9.75);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 16, 12, 10);
    column->setSpacing(2);
    column->addLayout(Centred({ball, WhiteLabel("lblLogo", "VexloStats", {"Arial", 32, QFont::Bold})}));
    column->addLayout(Centred({WhiteLabel("Label3", "for", font()), WhiteLabel("Label4", "Ruvireball", script)}));
    column->addWidget(WhiteLabel("lblVersion", " Ver " + QString(ProgramVersion), version));
    column->addStretch();
    column->addLayout(Buttons());
}

QLayout* StartScreen::Buttons()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    previous_ = MakeButton("cmdOpenPrevious_1", "Previous Team", [this] { OpenPrevious(); });
    grid->addWidget(previous_, 0, 0);
    grid->addWidget(MakeButton("cmdOpenTeam_1", "Open Team", [this] { teams_.Open(); }), 0, 1);
    grid->addWidget(MakeButton("cmdNewTeam_1", "New Team", [this] { teams_.New(); }), 0, 2);
    grid->addWidget(MakeButton("cmdNewTeam_0", "Practice Plan", [this] { shell_.SwitchTo(WindowId::Planner); }), 0, 3);
    // Closes the main window rather than quitting directly, so its closeEvent can still refuse.
    grid->addWidget(MakeButton("cmdExit_1", "Exit", [this] { shell_.Widget()->close(); }), 1, 3);

    close_ = MakeButton("Command1", "Close", [this] { shell_.Close(WindowId::StartScreen); });
    grid->addWidget(close_, 1, 0);
    OnKey(close_, [this](const QKeyEvent& key) {
        // A letter closes the screen. Arrow keys carry no text and are left alone; Tab does carry
        // text, so it is excluded by name to go on moving the focus.
        const bool typed = !key.text().isEmpty() && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab;
        return typed && shell_.Close(WindowId::StartScreen);
    });
    return grid;
}

Button* StartScreen::MakeButton(const QString& name, const QString& caption, const std::function<void()>& command)
{
    auto* button = new Button(name, caption, this);
    button->setMinimumSize(PixelSize(1400, 420));
    // The command may close this screen, so Guarded is given the main window, which outlasts it.
    connect(button, &Button::clicked, this, Guarded(shell_.Widget(), command));
    return button;
}

void StartScreen::Load()
{
    // The frame that the child area puts around this screen. It must exist by now, as it is
    // dereferenced unchecked.
    QWidget& frame = *parentWidget();
    frame.setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowSystemMenuHint);
    // Makes the frame follow the fixed size of its content, so the user cannot resize it.
    frame.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Close is offered only where there is a window to go back to.
    close_->setVisible(shell_.Current().has_value());
}

// Asks isHidden and not isVisible, because the latter is also false while a parent is not yet
// shown.
void StartScreen::Appeared()
{
    (close_->isHidden() ? previous_ : close_)->setFocus();
}

void StartScreen::OpenPrevious()
{
    if (workspace_.open)
        ShowMessage(this, "Close the current team first");
    else
        teams_.OpenRecent(0);
}

void StartScreen::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Black first, for the parts that the picture leaves uncovered; the labels are white and need
    // a dark ground.
    painter.fillRect(rect(), Qt::black);
    Picture("arena").paint(&painter, rect());
}

void StartScreen::keyPressEvent(QKeyEvent* event)
{
    // Works even while the Close button is hidden.
    if (event->key() == Qt::Key_Escape)
        shell_.Close(WindowId::StartScreen);
    else
        ChildWindow::keyPressEvent(event);
}

} // namespace volley
