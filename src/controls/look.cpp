#include "controls/look.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QWidget>

#include <algorithm>

namespace volley {
namespace {

/// Fusion, with its message boxes, lists and marks brought into line with the rest of the program.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        // No button has a picture beside its caption, and every list drops down below its box.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    /// The mark of a check box or an option grows with a large font.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int usual = QProxyStyle::pixelMetric(metric, option, widget);
        const bool isMark = metric == PM_IndicatorWidth || metric == PM_IndicatorHeight ||
                            metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight;
        return isMark && widget ? std::max(usual, widget->fontMetrics().ascent()) : usual;
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_MessageBoxInformation: return Picture("information");
        case SP_MessageBoxQuestion: return Picture("help");
        case SP_MessageBoxWarning: return Picture("warning");
        case SP_MessageBoxCritical: return Picture("failure");
        default: return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

} // namespace

void ApplyLook()
{
    QApplication::setStyle(new Style);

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
