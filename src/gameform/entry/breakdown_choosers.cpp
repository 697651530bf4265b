/*
 * Puts the game-slot buttons and the rotation list into the header strip. A click or a choice only
 * asks the editor to switch; the mirrored functions then set the controls from the sheet, so they
 * follow a change made elsewhere too.
 */
#include "gameform/entry/breakdown_choosers.h"

#include "controls/combo_box.h"
#include "gameform/records/header_strip.h"

namespace volley {

void AddBreakdownChoosers(FormContext& form, MatchEditor& editor, QWidget* strip)
{
    // The mirrored functions keep this reference, so the sheet must stay in place as long as the
    // form uses them.
    const StatSheet& sheet = form.model.Sheet();
    for (int slot = 0; slot < SlotCount; ++slot) {
        Button* button = form.layout.Place(
            strip, MakeTab(Indexed("Periods3D2", slot), slot == MatchSlot ? "MATCH" : QString::number(slot)),
            HeaderStrip::ScoreColumn(slot, 3, 28), 15);
        // Arrow keys among the buttons would change the game unnoticed, and the letter keys belong to the line-up.
        button->setFocusPolicy(Qt::NoFocus);
        form.hints.OnHover(
            button, "Click to set the Current Game being tracked or MATCH to display totals for the entire match.");
        QObject::connect(button, &Button::clicked, form.window, [&editor, slot] { editor.SwitchGameSlot(slot); });
        form.Mirror([&sheet, button, slot] { button->setChecked(sheet.Slot() == slot); });
    }

    form.layout.Place(strip, MakeCaption("lblRotate", "Rotation"), {878, 6, 114, 24});
    ComboBox* rotations = form.layout.Place(strip, new ComboBox("cmbRotation"), {928, 32, 64, 42}, 19);
    // The position is the rotation itself: 0 is "All" and 3 is rotation 3.
    rotations->SetItems({"All", "1", "2", "3", "4", "5", "6"});
    QObject::connect(rotations, &ComboBox::Chosen, form.window,
                     [&editor](int rotation) { editor.SwitchRotation(rotation); });
    form.Mirror([&sheet, rotations] { rotations->setCurrentIndex(sheet.Cell().rotation); });
}

} // namespace volley
