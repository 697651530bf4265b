/*
 * Keeps the combo box in step with the definition list, switching definitions when an entry is
 * chosen and asking about a rename once typed text has lost the focus.
 */
#include "statistics/report_box.h"

#include "controls/events.h"
#include "controls/messages.h"

#include <utility>

namespace volley {

ReportBox::ReportBox(DefinitionList& definitions, Hints hints)
    : ComboBox("cmbReports", EntryRule()), definitions_(definitions), hints_(std::move(hints))
{
    setMinimumContentsLength(24);
    connect(this, &ComboBox::Chosen, this, &ReportBox::SwitchTo);
    // textEdited comes from typing and not from setText, so refilling the box does not count as a
    // rename.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { renaming_ = true; });
    // The question waits until the press that took the focus has been delivered, or that control would stay down.
    OnFocusLost(this, [this] { QMetaObject::invokeMethod(this, &ReportBox::ConfirmRename, Qt::QueuedConnection); });
}

void ReportBox::ShowNames()
{
    renaming_ = false;
    SetItems(definitions_.Names());
    setCurrentIndex(definitions_.Position());
}

void ReportBox::ConfirmRename()
{
    // The flag is cleared before the question opens, so a further loss of focus meanwhile finds
    // nothing to ask.
    if (!std::exchange(renaming_, false))
        return;

    const int position = definitions_.Position();
    const QString question =
        "OK to rename report heading " + definitions_.Names()[position] + " to " + currentText() + " ?";
    if (AskOkCancel(this, question, {"Set Report Heading"})) {
        definitions_.Rename(currentText());
        ShowNames();
    } else {
        // Refusing makes a full switch to the entry already in use, which puts its stored name
        // back and emits Switched.
        SwitchTo(position);
    }
}

void ReportBox::SwitchTo(int position)
{
    hints_.Show("Storing defaults in " + definitions_.FileName());
    definitions_.SwitchTo(position, this);
    ShowNames();
    emit Switched();
}

} // namespace volley
