/*
 * Shows a help text when the pointer or the focus reaches a control, and asks for the text anew
 * each time.
 */
#include "controls/hints.h"

#include "controls/events.h"

namespace volley {

Hints::Hints(std::function<bool()> autoHelpIsOn, std::function<void(const QString&)> show)
    : autoHelpIsOn_(std::move(autoHelpIsOn)), show_(std::move(show))
{
}

void Hints::Offer(const QString& text) const
{
    if (autoHelpIsOn_())
        show_(text);
}

void Hints::OnHover(QWidget* control, const Text& text) const
{
    // The handler holds its own copy of this object, so it works on without it, and asks
    // autoHelpIsOn_ at each hover.
    volley::OnHover(control, [*this, text] { Offer(text()); });
}

void Hints::AlwaysOnHover(QWidget* control, const Text& text) const
{
    volley::OnHover(control, [show = show_, text] { show(text()); });
}

void Hints::OnFocus(QWidget* control, const Text& text) const
{
    volley::OnFocus(control, [show = show_, text] { show(text()); });
}

} // namespace volley
