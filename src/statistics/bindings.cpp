/*
 * Ties a control to a variable of the caller in both directions: a signal of the control writes
 * the variable at once, and a stored function copies the variable into the control on Refresh.
 * Both hold the variable by reference.
 */
#include "statistics/bindings.h"

#include "controls/basics.h"

namespace volley {

QCheckBox* Bindings::Check(const QString& name, const QString& caption, bool& value)
{
    auto* box = Make<QCheckBox>(name, caption);
    QObject::connect(box, &QCheckBox::toggled, box, [&value](bool on) { value = on; });
    OnRefresh([box, &value] { box->setChecked(value); });
    return box;
}

ComboBox* Bindings::Choice(const QString& name, const QStringList& entries, int& index)
{
    auto* box = new ComboBox(name);
    box->SetItems(entries);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QObject::connect(box, &ComboBox::Chosen, box, [&index](int chosen) { index = chosen; });
    OnRefresh([box, &index] { box->Select(index); });
    return box;
}

TextBox* Bindings::Text(const QString& name, QString& text)
{
    auto* box = new TextBox(name);
    QObject::connect(box, &TextBox::textChanged, box, [&text](const QString& typed) { text = typed; });
    OnRefresh([box, &text] { box->SetText(text); });
    return box;
}

// Runs the functions in the order of their registration. Code that assigns a bound variable
// directly must call this, or the control keeps showing the former value.
void Bindings::Refresh() const
{
    for (const auto& show : shows_)
        show();
}

} // namespace volley
