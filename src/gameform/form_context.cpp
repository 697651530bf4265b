/*
 * Gives the panels of the form shared access to the open team, and lets them follow the model and
 * pass the focus around. Panels register controls with Mark, and Focus finds them by spot. A team
 * must be open before the context is made.
 */
#include "gameform/form_context.h"

#include "controls/events.h"

#include <QGuiApplication>
#include <QLineEdit>

#include <memory>

namespace volley {

FormContext::FormContext(Workspace& workspace, Shell& shell, ChildWindow& window)
    : workspace(workspace), shell(shell), window(&window), files(workspace.open.value().files),
      hints(shell.HintsFor(window)), model(workspace.open.value().team)
{
}

void FormContext::Mirror(const std::function<void()>& show)
{
    QObject::connect(&model, &MatchModel::Changed, window, show);
}

bool FormContext::Focus(Spot spot) const
{
    // Throws std::out_of_range for a spot that has not been marked yet.
    QWidget* control = spots_.at(spot);
    const bool reachable = control->isVisible() && control->isEnabled();
    if (reachable)
        control->setFocus();
    return reachable;
}

void SetShown(QWidget* control, bool shown, QWidget* heir)
{
    // The heir takes the focus before the control is hidden, as Qt moves it on at that moment.
    if (!shown && control->isAncestorOf(control->window()->focusWidget()))
        heir->setFocus();
    control->setVisible(shown);
}

void SelectOnFocus(QWidget* control, QLineEdit* box)
{
    // A press that brings the focus goes on to place the cursor, so its release selects once more.
    const auto pressed = std::make_shared<bool>();
    OnFocus(control, [box, pressed] {
        box->selectAll();
        *pressed = QGuiApplication::mouseButtons() != Qt::NoButton;
    });
    OnEvent(box, QEvent::MouseButtonRelease, [control, box, pressed](QEvent& /*event*/) {
        // Clearing the flag limits this to the first release, so later clicks can place the
        // cursor.
        if (std::exchange(*pressed, false) && control->hasFocus())
            box->selectAll();
        return false;
    });
}

} // namespace volley
