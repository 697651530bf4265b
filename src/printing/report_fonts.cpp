/*
 * Turns the viewer's fonts into printable faces, measures text with them for the layout, and
 * paints the finished pages with the same faces, so that text takes the room it was given.
 */
#include "printing/report_fonts.h"

#include "controls/grid.h"
#include "controls/printer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>

#include <algorithm>

namespace volley {

// MakeFace sets replaced_ while faces_ is being initialised, so replaced_ must be declared ahead
// of it, or its own initialiser would undo that. Without a key, the font of an empty StyledText is
// used.
ReportFonts::ReportFonts(ViewerWindow& viewer)
    : faces_{MakeFace(QFont(viewer.Heading().font.family(), 10, QFont::Normal), Qt::black),
             MakeFace(viewer.Heading().font, viewer.Heading().colour),
             MakeFace(viewer.ReportGrid().font(), viewer.ReportGrid().ForeColor()),
             MakeFace(viewer.Key().value_or(StyledText()).font, Qt::black)}
{
}

ReportFonts::Face ReportFonts::MakeFace(QFont font, const QColor& colour)
{
    // QFontInfo tells the family really in use, which can differ from the one asked for.
    if (!QFontDatabase::isScalable(QFontInfo(font).family())) {
        font.setFamily(QApplication::font().family());
        replaced_ = true;
    }
    return {TwipFont(font), colour};
}

double ReportFonts::Width(PrintFont font, const QString& text) const
{
    return FaceOf(font).metrics.horizontalAdvance(text);
}

double ReportFonts::LineHeight(PrintFont font) const
{
    return FaceOf(font).metrics.height();
}

void ReportFonts::Paint(QPainter& painter, const PrintedPage& page, double pixel) const
{
    // One pixel of a fine printer would hardly show.
    constexpr double ThinnestLine = 6;
    // A pixel of 2.4 gives a pen of 6, and one of 15 stays 15.
    painter.setPen(QPen(Qt::black, std::max(pixel, ThinnestLine)));
    painter.drawLines(page.lines.data(), static_cast<int>(page.lines.size()));

    const Face* face = nullptr;
    for (const PrintedText& text : page.texts) {
        if (face != &FaceOf(text.font)) {
            face = &FaceOf(text.font);
            painter.setFont(face->font);
            painter.setPen(face->colour);
        }
        // The layout places texts by their top left corner, but drawText expects the baseline.
        const QPointF baseline = text.topLeft + QPointF(0, face->metrics.ascent());
        if (text.squeeze == 1) {
            painter.drawText(baseline, text.text);
        } else {
            painter.save();
            // The origin moves to the text before the scaling, so that only the width shrinks and
            // the left edge stays: at a squeeze of .5, a text 200 wide takes 100 from the same
            // start.
            painter.translate(baseline);
            painter.scale(text.squeeze, 1);
            painter.drawText(QPointF(), text.text);
            painter.restore();
        }
    }
}

} // namespace volley
