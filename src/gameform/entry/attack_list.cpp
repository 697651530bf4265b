/*
 * Keeps a combo box in step with the attack type of the sheet's current cell, and turns typing in
 * it into a rename. Choosing an item switches the type through the editor; typing sets renaming_,
 * and leaving the list asks for consent, updates the model and writes the names. Item 0 is "All
 * Attacks", so the name of type 3 is at index 2 of the model's list.
 */
#include "gameform/entry/attack_list.h"

#include "controls/combo_box.h"
#include "controls/events.h"
#include "controls/messages.h"
#include "core/matches/attack_names.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"
#include "frame/errors.h"

#include <QPointer>

#include <utility>

namespace volley {

AttackList::AttackList(FormContext& form, MatchEditor& editor, QWidget* page, QRect place)
    : form_(form), model_(form.model), list_(form.layout.Place(page, new ComboBox("cmbAttack", EntryRule()), place, 17))
{
    form.layout.Place(page, MakeCaption("lblAttack", "Attack Type"), {place.x(), place.y() - 22, place.width(), 22})
        ->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    list_->DropDownOnFocus();

    QObject::connect(list_, &ComboBox::Chosen, form.window, [this, &editor](int type) {
        renaming_ = false;
        editor.SwitchAttackType(type);
    });
    // `textEdited` comes from the user's typing and not from text set by code, so Show cannot
    // start a rename.
    QObject::connect(list_->lineEdit(), &QLineEdit::textEdited, form.window, [this] { renaming_ = true; });
    OnFocus(list_, [this] { list_->lineEdit()->deselect(); });
    OnFocusLost(list_, [this] { Leave(); });
    OnEnter(list_, [this] { form_.Focus(Spot::Lineup); });
    form.Mirror([this] { Show(); });
}

void AttackList::LoadNames()
{
    const int count = model_.OwnTeam().AttackTypeCount();
    AttackNames read = FactoryAttackNames(count);
    const bool readable = Attempt(form_.window, [&] { read = ReadAttackNames(count); });
    // Names that cannot be read are not written over with the factory names, only with names that the coach gives, once
    // the file reads again.
    unread_ = readable ? std::nullopt : std::optional(read.names);
    // If 3 of 10 names are stored, the message speaks of types 4 to 10, and the completed list is
    // written back.
    if (read.stored < count) {
        ShowMessage(form_.window, "Setting up your Attack Types to " + SignedNumber(read.stored + 1) + " - " +
                                      SignedNumber(count) + " .  You can edit the Types at any time to change them");
        if (readable)
            Attempt(form_.window, [&] { WriteAttackNames(read.names); });
    }
    model_.SetAttackTypes(read.names);
}

void AttackList::Show()
{
    // Filling and selecting here must not be taken for a choice by the user.
    const QSignalBlocker quiet(list_);
    if (std::exchange(listed_, model_.AttackTypes()) != model_.AttackTypes())
        list_->SetItems(QStringList{"All Attacks"} + listed_);
    const int type = model_.Sheet().Cell().attackType;
    // A redraw keeps half-typed text while the type stays the same; once the type has changed, the
    // typing is dropped.
    renaming_ = renaming_ && type == list_->currentIndex();
    if (!renaming_)
        list_->Select(type);
}

void AttackList::Leave()
{
    QStringList names = model_.AttackTypes();
    if (std::exchange(renaming_, false)) {
        const int type = model_.Sheet().Cell().attackType;
        const QString typed = list_->currentText();
        // The form can be closed, and gone, by the time that a question has been answered.
        const QPointer<QWidget> form(form_.window);
        if (type == 0)
            ShowMessage(form_.window, "You cannnot rename ALL ATTACKS");
        else if (!TrimBlanks(typed).isEmpty() &&
                 AskOkCancel(form_.window, "OK to rename " + names[type - 1] + " to " + typed + " ?",
                             {"Set Attack Names"}))
            names[type - 1] = typed;
        if (!form)
            return;
        model_.SetAttackTypes(names);
    }
    // While the file is unread and nothing has been renamed, there is nothing of the coach's to
    // write. With unread_ empty, this comparison is false.
    if (names == unread_)
        return;
    // The model keeps the names for the next try, and the same failure is not reported at every step out of the list.
    try {
        if (unread_) {
            names = RenamedOnFile(*unread_, names);
            model_.SetAttackTypes(names);
        }
        WriteAttackNames(names);
        unstored_.reset();
        unread_.reset();
    } catch (const FileError& error) {
        // A failure is told once for each list of names; a further rename that fails is told
        // again.
        if (std::exchange(unstored_, names) != names)
            ShowErrorMessage(form_.window, error);
    }
}

} // namespace volley
