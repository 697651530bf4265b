// Message and input boxes. Their texts are plain; CR or LF breaks a line; an empty title is the program's.
#pragma once

#include "controls/text_box.h"

#include <QMessageBox>

#include <optional>

namespace volley {

constexpr QLatin1StringView ProgramTitle("VexloStats for Ruvireball");

struct BoxStyle {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

enum class Answer { Yes, No, Cancel };

void ShowMessage(QWidget* parent, const QString& text, const BoxStyle& style = {});

/// True for OK, and for Yes.
[[nodiscard]] bool AskOkCancel(QWidget* parent, const QString& text, const BoxStyle& style = {});
[[nodiscard]] bool AskYesNo(QWidget* parent, const QString& text, const BoxStyle& style = {});
[[nodiscard]] Answer AskYesNoCancel(QWidget* parent, const QString& text, const BoxStyle& style = {});

/// For any other set of buttons.
QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                const BoxStyle& style = {});

/// Nothing when the box was cancelled.
[[nodiscard]] std::optional<QString> AskText(QWidget* parent, const QString& prompt, const QString& title = {},
                                             const QString& proposal = {}, const EntryRule& rule = {});

/// Shows the hourglass while it lives.
class Hourglass {
public:
    explicit Hourglass(Qt::CursorShape shape = Qt::WaitCursor);
    ~Hourglass();
    Q_DISABLE_COPY_MOVE(Hourglass)
};

} // namespace volley
