// Qt's font dialog, with a list of colours among its effects.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include <optional>

namespace volley {

struct ColouredFont {
    QFont font;
    QColor colour;
};

/// Nothing when the dialog was cancelled.
std::optional<ColouredFont> AskFont(QWidget* parent, const ColouredFont& present);

} // namespace volley
