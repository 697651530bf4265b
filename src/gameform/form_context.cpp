#include "gameform/form_context.h"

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
    QWidget* control = spots_.at(spot);
    const bool reachable = control->isVisible() && control->isEnabled();
    if (reachable)
        control->setFocus();
    return reachable;
}

void SetShown(QWidget* control, bool shown, QWidget* heir)
{
    if (!shown && control->isAncestorOf(control->window()->focusWidget()))
        heir->setFocus();
    control->setVisible(shown);
}

} // namespace volley
