// Naming controls, and the plain ones: labels, panels and push buttons.
#pragma once

#include <QLabel>
#include <QPushButton>

namespace volley {

/// The name of one element of an array of controls: "txtAtBats_3".
QString Indexed(const QString& name, int index);

/// Makes a stock Qt control under its name: Make<QCheckBox>("chkHeadings", "Edit Headings", this).
template <typename Control, typename... Arguments>
Control* Make(const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// `text` for a menu entry or a button, so that an "&" in it shows and marks no access key.
QString Literal(QString text);

/// Gives a control colours of its own; an invalid colour leaves that one as it is.
void SetColours(QWidget& control, const QColor& text, const QColor& background = {});
void SetBold(QWidget& control, bool bold = true);

/// The least width at which a window's title bar shows its whole title beside its picture and buttons.
int TitleWidth(const QWidget& window);

/// Plain text, never markup.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString& name, const QString& text = {}, QWidget* parent = nullptr);
};

/// A sunken label for a status line or a figure. It takes the width it is given, and shortens a text that is too long.
class Panel : public Label {
    Q_OBJECT

public:
    explicit Panel(const QString& name, const QString& text = {}, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

/// A push button that Enter presses while it has the focus, in any window.
class Button : public QPushButton {
    Q_OBJECT

public:
    Button(const QString& name, const QString& caption, QWidget* parent = nullptr);
};

} // namespace volley
