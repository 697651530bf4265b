#include "controls/look.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace volley {
namespace {

/// One of the style's own pictures, read when it is first drawn or measured. The menu bar and every child window's
/// frame ask for theirs when they are made, and most are never shown; reading the first loads every image plug-in.
class StylePicture : public QIconEngine {
public:
    StylePicture(const QStyle& style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    QIconEngine* clone() const override { return new StylePicture(style_, which_); }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(area, pixmap(area.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().pixmap(size, 1.0, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Real().availableSizes(mode, state);
    }

    QString iconName() override { return Real().name(); }
    bool isNull() override { return Real().isNull(); }

private:
    const QIcon& Real()
    {
        if (!real_)
            real_ = style_.standardIcon(which_);
        return *real_;
    }

    const QStyle& style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> real_;
};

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

    /// The arrow of a drop-down list grows with a large font, as its box does.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox || !widget || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return rect;
        const int wider =
            ArrowWidth(widget) - QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width();
        if (wider > 0)
            part == SC_ComboBoxArrow ? rect.setLeft(rect.left() - wider) : rect.setRight(rect.right() - wider);
        return rect;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || !combo || !widget ||
            ArrowWidth(widget) <= QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width())
            return QProxyStyle::drawComplexControl(control, option, painter, widget);

        // Fusion's arrow keeps its size whatever room it has, so the large one is drawn here.
        QStyleOptionComboBox withoutArrow = *combo;
        withoutArrow.subControls &= ~SC_ComboBoxArrow;
        QProxyStyle::drawComplexControl(control, &withoutArrow, painter, widget);
        const QRect arrow = subControlRect(control, option, SC_ComboBoxArrow, widget);
        const double half = arrow.width() * 0.22;
        const QPointF centre = QRectF(arrow).center();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(option->palette.color(QPalette::Mid));
        if (!combo->editable)
            painter->drawLine(arrow.topLeft() + QPoint(0, 4), arrow.bottomLeft() - QPoint(0, 4));
        painter->setPen(Qt::NoPen);
        painter->setBrush(option->palette.color(option->state & State_Enabled ? QPalette::Active : QPalette::Disabled,
                                                QPalette::ButtonText));
        painter->drawPolygon(QPolygonF(
            {centre + QPointF(-half, -half / 2), centre + QPointF(half, -half / 2), centre + QPointF(0, half / 2)}));
        painter->restore();
    }

    /// The style's own pictures are the same for every control, since all text runs from left to right.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* /*option*/, const QWidget* /*widget*/) const override
    {
        switch (icon) {
        case SP_MessageBoxInformation: return Picture("information");
        case SP_MessageBoxQuestion: return Picture("help");
        case SP_MessageBoxWarning: return Picture("warning");
        case SP_MessageBoxCritical: return Picture("failure");
        // Every child window's frame shows the program's ball, or the window's own picture.
        case SP_TitleBarMenuButton: return Picture("ball");
        default: return QIcon(new StylePicture(*baseStyle(), icon));
        }
    }

private:
    static int ArrowWidth(const QWidget* widget) { return widget->fontMetrics().height() * 6 / 5; }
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
