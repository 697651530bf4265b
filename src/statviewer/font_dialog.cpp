/*
 * Asks for a font and a colour in one go, by adding a colour list to Qt's font dialog. AskFont
 * opens the dialog on the present font, puts the list from MakeColourList among the effects and,
 * once accepted, lays the user's changes over the font that it was given.
 */
#include "statviewer/font_dialog.h"

#include "controls/combo_box.h"
#include "controls/look.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLayout>

namespace volley {
namespace {

ComboBox* MakeColourList(const QColor& present)
{
    auto* list = new ComboBox("cmbColor");
    list->setAccessibleName("Color");
    const auto add = [&](const QString& name, const QColor& colour) {
        QPixmap swatch(16, 16);
        swatch.fill(colour);
        list->addItem(swatch, name, colour);
        if (colour == present)
            list->setCurrentIndex(list->count() - 1);
    };
    add("Automatic", colours::Ink);
    for (const char* name : {"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver", "Red",
                             "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White"})
        add(name, QColor(name));
    return list;
}

} // namespace

std::optional<ColouredFont> AskFont(QWidget* parent, const ColouredFont& present)
{
    QFontDialog dialog(parent);
    dialog.setObjectName("CMDialog1");
    // The list can only be added to a dialog built of Qt widgets; a native one has no check box or
    // layout to find.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    QFont installed = present.font;
    installed.setFamily(QFontInfo(present.font).family());
    dialog.setCurrentFont(installed);
    // Read back after the dialog took the font, so that the comparisons below see only what the
    // user changed. A size of 10.5 therefore stays 10.5 unless another whole size is picked.
    const QFont offered = dialog.currentFont();

    const auto* effect = dialog.findChild<QCheckBox*>();
    ComboBox* colour = MakeColourList(present.colour);
    (effect ? effect->parentWidget() : &dialog)->layout()->addWidget(colour);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    // The dialog knows only installed faces and whole sizes: what the user left alone stays as it was.
    const QFont chosen = dialog.selectedFont();
    QFont font = present.font;
    if (chosen.family() != offered.family())
        font.setFamily(chosen.family());
    if (chosen.pointSize() != offered.pointSize())
        font.setPointSize(chosen.pointSize());
    font.setBold(chosen.bold());
    font.setItalic(chosen.italic());
    font.setUnderline(chosen.underline());
    font.setStrikeOut(chosen.strikeOut());
    return ColouredFont{font, colour->currentData().value<QColor>()};
}

} // namespace volley
