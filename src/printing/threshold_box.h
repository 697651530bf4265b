// The Group Below box of the Graphics Viewer, with its label and its spin button.
#pragma once

#include "controls/hints.h"

#include <QWidget>

namespace volley {

class TextBox;

class ThresholdBox : public QWidget {
public:
    explicit ThresholdBox(const Hints& hints);

    /// The number in the box, even one beyond the spin button's range.
    double Value() const;

private:
    void Follow(const QString& text);
    void SpinTo(int value);

    TextBox* box_;
    int spin_ = 0;
};

} // namespace volley
