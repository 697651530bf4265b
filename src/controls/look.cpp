#include "controls/look.h"

#include <QApplication>
#include <QPalette>

namespace volley {

void ApplyLook()
{
    QApplication::setStyle("Fusion");

    for (const char* face : {"Arial", "MS Sans Serif", "Microsoft Sans Serif"})
        QFont::insertSubstitution(face, "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QApplication::setFont(QFont("Arial", 9));

    // A fixed light palette: many controls have colours of their own, which a dark desktop theme would clash with.
    QPalette palette(colours::Face, colours::Face);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, colours::Ink);
        palette.setColor(QPalette::Disabled, role, colours::Desk.lighter(125));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, colours::Face);
    palette.setColor(QPalette::Highlight, colours::Accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
}

} // namespace volley
