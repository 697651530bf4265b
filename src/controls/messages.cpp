/*
 * Runs modal message and text boxes and turns the way they were closed into a result. The message
 * functions all go through Ask, which builds the QMessageBox. Ask and AskText both hand their box
 * to Run, which sets the title and minimum width and shows an arrow pointer until the box closes.
 */
#include "controls/messages.h"

#include "controls/basics.h"
#include "core/text/fields.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>

#include <algorithm>

namespace volley {
namespace {

int Run(QDialog& box, const QString& title)
{
    box.setWindowTitle(title.isEmpty() ? ProgramTitle : title);
    // A short text would leave the title no room between the picture and the buttons of the title bar.
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        buttons->setMinimumWidth(std::max(TitleWidth(box), buttons->minimumSizeHint().width()));
    // A caller may be showing an hourglass. The arrow goes on top of it, and leaving this function
    // uncovers it again.
    const Hourglass pointer(Qt::ArrowCursor);
    return box.exec();
}

QWidget* Owner(QWidget* parent)
{
    return parent ? parent->window() : nullptr;
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text, const BoxStyle& style)
{
    Ask(parent, text, QMessageBox::Ok, style);
}

bool AskOkCancel(QWidget* parent, const QString& text, const BoxStyle& style)
{
    return Ask(parent, text, QMessageBox::Ok | QMessageBox::Cancel, style) == QMessageBox::Ok;
}

bool AskYesNo(QWidget* parent, const QString& text, const BoxStyle& style)
{
    return Ask(parent, text, QMessageBox::Yes | QMessageBox::No, style) == QMessageBox::Yes;
}

Answer AskYesNoCancel(QWidget* parent, const QString& text, const BoxStyle& style)
{
    switch (Ask(parent, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, style)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                const BoxStyle& style)
{
    QMessageBox box(style.icon, {}, {}, buttons, Owner(parent));
    box.setTextFormat(Qt::PlainText);
    box.setText(ReplaceBreaks(text, "\n"));
    // Enter means Yes where there is such a button, otherwise OK. If the box has neither, Qt
    // ignores the call.
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    return static_cast<QMessageBox::StandardButton>(Run(box, style.title));
}

std::optional<QString> AskText(QWidget* parent, const QString& prompt, const QString& title, const QString& proposal,
                               const EntryRule& rule)
{
    QInputDialog box(Owner(parent));
    box.setLabelText(Literal(ReplaceBreaks(prompt, "\n")));
    box.setTextValue(proposal);
    box.findChild<QLabel*>()->setTextFormat(Qt::PlainText);
    box.findChild<QLabel*>()->setWordWrap(true);
    auto* entry = box.findChild<QLineEdit*>();
    entry->setMinimumWidth(320);
    // textEdited is not sent for setText, so the correction does not call this handler again. The
    // reference to rule stays valid because the box is gone before AskText returns.
    QObject::connect(entry, &QLineEdit::textEdited, entry, [entry, &rule](const QString& text) {
        if (const QString admitted = rule.Admit(text, 0); admitted != text)
            entry->setText(admitted);
    });
    if (Run(box, title) != QDialog::Accepted)
        return std::nullopt;
    // Applied once more because a proposal that the user leaves untouched never passes through the
    // handler above.
    return rule.Admit(box.textValue(), 0);
}

Hourglass::Hourglass(Qt::CursorShape shape)
{
    // Qt keeps override cursors on a stack, so each object must push once and pop once, and nested
    // ones must end in reverse order.
    QGuiApplication::setOverrideCursor(shape);
}

Hourglass::~Hourglass()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace volley
