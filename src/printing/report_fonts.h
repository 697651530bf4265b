// The fonts of a printed report: they measure its texts for the layout, and then paint its pages.
#pragma once

#include "core/reports/page_layout.h"
#include "frame/child_window.h"

#include <QFontMetricsF>

#include <array>

class QPainter;

namespace volley {

class ReportFonts : public TextMetrics {
public:
    /// Those that the Stat Viewer shows.
    explicit ReportFonts(ViewerWindow& viewer);

    /// Whether one was made for the screen alone, and the default font has taken its place.
    bool Replaced() const { return replaced_; }

    double Width(PrintFont font, const QString& text) const override;
    double LineHeight(PrintFont font) const override;

    void Paint(QPainter& painter, const PrintedPage& page, double pixel) const;

private:
    struct Face {
        QFont font;
        QColor colour;
        QFontMetricsF metrics{font};
    };

    Face MakeFace(QFont font, const QColor& colour);
    const Face& FaceOf(PrintFont font) const { return faces_.at(static_cast<size_t>(font)); }

    bool replaced_ = false;
    std::array<Face, 4> faces_;
};

} // namespace volley
