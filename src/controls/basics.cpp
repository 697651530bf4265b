/*
 * Builds the plain controls and gives them names, colours and fonts. A panel makes no claim on
 * width for its text, so its painting shortens the text and its tool tip shows the whole. Both
 * measure against the same contents rectangle and must go on agreeing on it. A button answers its
 * access key itself, at once.
 */
#include "controls/basics.h"

#include "controls/events.h"
#include "controls/look.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QToolTip>

namespace volley {

QString Indexed(const QString& name, int index)
{
    return name + u'_' + QString::number(index);
}

QString Literal(QString text)
{
    // "A & B" becomes "A && B", which Qt draws with a single "&".
    return text.replace(u'&', "&&");
}

int TitleWidth(const QWidget& window)
{
    // Title bars set their text in bold.
    constexpr int TitleBarRoom = 190;
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + TitleBarRoom;
}

void SetColours(QWidget& control, const QColor& text, const QColor& background)
{
    QPalette palette = control.palette();
    if (text.isValid()) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            // The disabled group is left out, so a disabled control keeps its own text colour.
            palette.setColor(QPalette::Active, role, text);
            palette.setColor(QPalette::Inactive, role, text);
        }
    }
    if (background.isValid()) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, background);
        // Without this, a plain widget such as a label would not paint its new background.
        control.setAutoFillBackground(true);
    }
    control.setPalette(palette);
}

void SetBold(QWidget& control, bool bold)
{
    QFont font = control.font();
    font.setBold(bold);
    control.setFont(font);
}

Label::Label(const QString& name, const QString& text, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    // Set before the text, since Qt would otherwise guess from the content whether it is markup.
    setTextFormat(Qt::PlainText);
    setText(text);
}

Panel::Panel(const QString& name, const QString& text, QWidget* parent) : Label(name, text, parent)
{
    setContentsMargins(5, 3, 5, 3);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize Panel::minimumSizeHint() const
{
    // Two line heights wide whatever the text, so a long one cannot force the window wider.
    return {2 * fontMetrics().height(), Label::minimumSizeHint().height()};
}

bool Panel::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || fontMetrics().horizontalAdvance(text()) <= contentsRect().width())
        return Label::event(event);
    // The paragraph tag makes the tip rich text, which wraps. Escaping keeps any markup in the
    // text visible as typed.
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), "<p>" + text().toHtmlEscaped() + "</p>", this);
    return true;
}

void Panel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(colours::Edge);
    // A drawn outline reaches one pixel past the rectangle's right and bottom, where it would be
    // cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
    style()->drawItemText(&painter, contentsRect(), alignment().toInt(), palette(), isEnabled(), shown,
                          foregroundRole());
}

Button::Button(const QString& name, const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setObjectName(name);
    setAutoDefault(true);
    // Qt would click a moment after the access key, by when the next key may have started another command.
    OnEvent(this, QEvent::Shortcut, [this](QEvent& event) {
        if (static_cast<QShortcutEvent&>(event).isAmbiguous())
            return false;
        // click() does not move the focus, as a mouse click would.
        if (focusPolicy() & Qt::ClickFocus)
            setFocus();
        click();
        return true;
    });
}

} // namespace volley
