// The one-line hints that controls write to a status line.
#pragma once

#include <QWidget>

#include <functional>

namespace volley {

/// A light value: a window makes one and hands copies to its panels.
class Hints {
public:
    /// A fixed text, or one worked out each time it is shown.
    class Text {
    public:
        Text(const char* text) : Text(QString(text)) {}
        Text(const QString& text) : get_([text] { return text; }) {}
        template <std::invocable Function>
        Text(Function get) : get_(std::move(get))
        {
        }

        QString operator()() const { return get_(); }

    private:
        std::function<QString()> get_;
    };

    Hints(std::function<bool()> autoHelpIsOn, std::function<void(const QString&)> show);

    void Show(const QString& text) const { show_(text); }

    /// Shows the text only if Auto Help is on.
    void Offer(const QString& text) const;

    /// While the pointer moves over the control and Auto Help is on.
    void OnHover(QWidget* control, const Text& text) const;

    /// While the pointer moves over the control, whatever Auto Help says.
    void AlwaysOnHover(QWidget* control, const Text& text) const;

    /// When the control gains the focus, whatever Auto Help says.
    void OnFocus(QWidget* control, const Text& text) const;

private:
    std::function<bool()> autoHelpIsOn_;
    std::function<void(const QString&)> show_;
};

} // namespace volley
