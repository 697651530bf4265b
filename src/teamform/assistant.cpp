/*
 * Leads the user through a table of steps, blinking the controls a step speaks of and moving the
 * focus to the one to be filled in. Start, Advance and Back all end in ShowStep, which draws a
 * step and sets nextStep_ for the following call; Cancel sets it back to 0 and gives the space
 * back to the notes. The blinking runs inside the call, so ShowStep returns only when it is over.
 */
#include "teamform/assistant.h"

#include "controls/events.h"
#include "controls/look.h"
#include "core/text/numbers.h"
#include "frame/progress.h"

#include <QGridLayout>
#include <QShortcut>

#include <chrono>

namespace volley {
namespace {

using namespace std::chrono_literals;

constexpr int Passes = 5;
// The text changes in the third of the five passes, so the controls blink both before and after it
// appears.
constexpr int TextPass = 3;
constexpr int IntroductionBlinks = 25;

/// Hides a control, or shows it again, without its neighbours moving.
void Wink(QWidget& control, bool hidden)
{
    // The space is kept only while the control is hidden. The repaint at the end is needed because
    // the blinking does not return to the event loop between changes.
    QSizePolicy policy = control.sizePolicy();
    policy.setRetainSizeWhenHidden(hidden);
    control.setSizePolicy(policy);
    control.setHidden(hidden);
    control.parentWidget()->repaint(control.geometry());
}

} // namespace

Assistant::Assistant(Desktop& desktop, Shell& shell, ChildWindow& form, QWidget& notes)
    : desktop_(desktop), shell_(shell), form_(form), notes_(notes)
{
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    text_->setMargin(6);
    text_->setFrameShape(QFrame::StyledPanel);
    text_->setFocusPolicy(Qt::ClickFocus);
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    SetColours(*text_, colours::Ink, Qt::white);

    auto* back = new Button(Indexed("cmdHelpNext", 2), "&Back");
    auto* cancel = new Button(Indexed("cmdHelpNext", 3), "&Cancel");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(text_, 0, 0, 1, 3);
    grid->setRowStretch(0, 1);
    for (int column = 0; Button * button : {next_, back, cancel}) {
        button->setMinimumWidth(56);
        grid->addWidget(button, 1, column++);
    }

    connect(help_, &Button::clicked, this, &Assistant::Start);
    connect(next_, &Button::clicked, this, &Assistant::Advance);
    connect(back, &Button::clicked, this, &Assistant::Back);
    connect(cancel, &Button::clicked, this, &Assistant::Cancel);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &Assistant::Cancel);
    OnFocus(text_, [this] { shell_.Status().SetStatusLine("Press to activate the VexloStats Team form assistant"); });
    shell.HintsFor(form).OnHover(help_, "Run a quick turtoral on using VexloStats and how to enter new players");
    help_->hide();
    hide();
}

void Assistant::Introduce()
{
    help_->show();
    for (int blink = 0; blink < IntroductionBlinks; ++blink) {
        Wink(*help_, true);
        Wink(*help_, false);
    }
}

void Assistant::Start()
{
    show();
    next_->setFocus();
    notes_.hide();
    // Lays the form out now, so that the first step blinks controls in their final places.
    parentWidget()->layout()->activate();
    Advance();
}

bool Assistant::Advance()
{
    if (isHidden())
        return false;
    ShowStep(nextStep_);
    return true;
}

void Assistant::Back()
{
    // nextStep_ is one past the step on show, so the one before it is two back: with step 4 shown,
    // nextStep_ is 5 and step 3 is drawn. On the first step nothing happens.
    if (nextStep_ >= 2)
        ShowStep(nextStep_ - 2);
}

void Assistant::Cancel()
{
    nextStep_ = 0;
    notes_.show();
    // Moves the focus only if it lies within the assistant, which is about to be hidden; a field
    // being filled in elsewhere keeps it.
    if (isAncestorOf(form_.focusWidget()))
        notes_.setFocus();
    hide();
}

void Assistant::ShowStep(int number)
{
    const AssistantStep& step = AssistantSteps[number];
    next_->setFocus();
    for (int pass = 1; pass <= Passes; ++pass) {
        DrawTheEye(step);
        if (pass == TextPass)
            text_->setText(step.text);
        text_->repaint();
    }

    // After the last step the tour returns to AddPlayerStep, not to the beginning, so that further
    // players can be entered.
    nextStep_ = number + 1 < AssistantStepCount ? number + 1 : AddPlayerStep;
    (step.focus ? Control(step.focus) : next_)->setFocus();
    shell_.Status().SetStatusLine("Hit <Cancel> button or <esc> key to Quit.  <Enter> to Continue. Next Item: " +
                                  SignedNumber(nextStep_ - 1));
}

void Assistant::DrawTheEye(const AssistantStep& step)
{
    using enum AssistantStep::Effect;
    if (step.effect == None)
        return;
    if (step.effect == FocusAndBlink)
        Control(step.focus)->setFocus();

    const QWidget* owner = step.effect == Switcher ? shell_.Widget() : &form_;
    QWidgetList controls;
    for (const QString& name : QString(step.blinking).split(u' ', Qt::SkipEmptyParts))
        controls << owner->findChild<QWidget*>(name);
    // Names that match no control are dropped here, so they simply do not blink.
    controls.removeAll(nullptr);

    // Switcher controls vanish one after another, 100 ms apart; the others vanish together for a
    // single 150 ms.
    for (QWidget* control : controls) {
        Wink(*control, true);
        if (step.effect == Switcher)
            desktop_.Pause(100ms);
    }
    if (step.effect != Switcher)
        desktop_.Pause(150ms);
    for (QWidget* control : controls)
        Wink(*control, false);
}

} // namespace volley
