// Keeps the Game Form's controls and their fonts in proportion to the window.
#pragma once

#include "controls/basics.h"

#include <QRect>

#include <map>

namespace volley {

/// Places and font sizes are given in the pixels of a window of the design size.
class FormLayout {
public:
    static constexpr QSize DesignSize{1000, 580};
    static constexpr int UsualFont = 14;

    /// Puts a control into its place in `parent`, or moves it to another.
    template <typename Control>
    Control* Place(QWidget* parent, Control* control, QRect place, int fontSize = UsualFont)
    {
        control->setParent(parent);
        Apply(control, controls_[control] = {place, fontSize});
        return control;
    }

    void Move(QWidget* control, QRect place);
    QRect PlaceOf(QWidget* control) const { return controls_.at(control).place; }

    /// Heights and fonts never grow more than widths.
    void ScaleFormControls(QSize window);

private:
    struct Design {
        QRect place;
        int fontSize = UsualFont;
    };

    void Apply(QWidget* control, const Design& design) const;

    std::map<QWidget*, Design> controls_;
    double across_ = 1;
    double down_ = 1;
};

/// A bold, centred label.
Label* MakeCaption(const QString& name, const QString& text);
/// A bar that names what lies under it.
Panel* MakeTitle(const QString& name, const QString& text = {});
/// A plain background for a group of controls.
QWidget* MakeSheet(const QString& name);
/// A button that shows plainly when it is the chosen one of its row.
Button* MakeTab(const QString& name, const QString& caption);

} // namespace volley
