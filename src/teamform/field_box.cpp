/*
 * Builds text boxes that filter typed keys by a rule, and gives controls their hints and captions.
 */
#include "teamform/field_box.h"

#include "controls/basics.h"
#include "controls/events.h"

namespace volley {

TextBox* MakeFieldBox(const QString& name, KeyRule rule)
{
    auto* box = new TextBox(name, WithoutSeparators());
    OnKey(box, [box, rule](const QKeyEvent& key) {
        const QString text = key.text();
        const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        // Keys without a printable character, such as Backspace, and Ctrl or Alt shortcuts are
        // left to the box. Ctrl and Alt together pass on to the filter, as AltGr characters can
        // arrive that way.
        if (text.size() != 1 || !text[0].isPrint() || held == Qt::ControlModifier || held == Qt::AltModifier)
            return false;
        if (const std::optional<QChar> typed =
                FilterFieldKey(text[0], rule, box->text().size(), box->selectionLength()))
            box->insert(*typed);
        // A refused key is swallowed as well, or the box would insert it itself.
        return true;
    });
    return box;
}

void HintOnFocusAndHover(const Hints& hints, QWidget* box, const char* hint)
{
    hints.OnFocus(box, hint);
    hints.OnHover(box, hint);
}

QVBoxLayout* Captioned(const QString& caption, QWidget* control, Qt::Alignment alignment)
{
    auto* label = new Label({}, caption);
    label->setAlignment(alignment);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    control->setAccessibleName(caption);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(2);
    layout->addWidget(label);
    layout->addWidget(control);
    return layout;
}

} // namespace volley
