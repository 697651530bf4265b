/*
 * Filters what a user enters into text boxes through one rule, character by character. The
 * single-line box lets Qt make the edit first, then its validator works out the inserted part by
 * comparing with the last accepted text. The box for several lines filters before the edit
 * instead, in its handlers for keys, input methods and pasted or dropped data.
 */
#include "controls/text_box.h"

#include "core/files/code_page.h"
#include "core/text/fields.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QValidator>

namespace volley {

QString EntryRule::Admit(const QString& entered, qsizetype kept) const
{
    QString admitted;
    for (const QChar typed : entered) {
        const QChar character = convert ? convert(typed) : typed;
        // With a limit of 3 and 2 characters kept, "ab" gives "a": 2 + 0 is below 3, 2 + 1 is not.
        // What does not fit is dropped without a beep.
        const bool fits = limit == 0 || kept + admitted.size() < limit;
        if (!IsStorable(character))
            QApplication::beep();
        else if (fits && !character.isNull() && !refused.contains(character) &&
                 (allowed.isEmpty() || allowed.contains(character)))
            admitted += character;
    }
    return admitted;
}

EntryRule WithoutSeparators()
{
    return {.refused = FieldSeparators.toString()};
}

/// A validator sees every way in which text can arrive. It finds what was inserted and puts that through the rule.
class TextBox::Guard : public QValidator {
public:
    explicit Guard(TextBox& box) : QValidator(&box), box_(box) {}

    State validate(QString& text, int& cursor) const override
    {
        const QString& before = box_.admitted_;
        // Setting text from code clears the modified flag, which is how such text passes
        // unfiltered.
        if (!box_.isModified() || text == before) {
            box_.admitted_ = text;
            return Acceptable;
        }

        const qsizetype tail = text.size() - cursor;
        // What follows the cursor counts as old text, and the common start may not overlap it.
        // Typing "a" before "aa" gives tail 2 and most 0, so the new "a" is found; without the cap
        // it would pass for old text and skip the rule.
        const qsizetype most = std::min<qsizetype>(cursor, std::max<qsizetype>(before.size() - tail, 0));
        qsizetype head = 0;
        while (head < most && text[head] == before[head])
            ++head;

        const QString entered = ReplaceBreaks(text.mid(head, cursor - head), " ").replace(u'\t', u' ');
        const bool grows = text.size() > before.size();
        // A negative count keeps the limit from biting when the text does not grow, so an overlong
        // text set from code can still be edited.
        const QString admitted = box_.rule_.Admit(entered, grows ? head + tail : -entered.size());
        // Invalid makes the line edit restore its former text, a replaced selection included. A
        // plain deletion enters nothing and passes.
        if (admitted.isEmpty() && !entered.isEmpty())
            return Invalid;

        text = text.left(head) + admitted + text.right(tail);
        cursor = static_cast<int>(head + admitted.size());
        box_.admitted_ = text;
        return Acceptable;
    }

private:
    TextBox& box_;
};

TextBox::TextBox(const QString& name, EntryRule rule, QWidget* parent) : QLineEdit(parent), rule_(std::move(rule))
{
    setObjectName(name);
    setValidator(new Guard(*this));
    // The validator is not asked about an empty text.
    connect(this, &QLineEdit::textChanged, this, [this] { admitted_ = text(); });
}

void TextBox::SetText(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    if (!hasFocus())
        setCursorPosition(0);
}

NotesBox::NotesBox(const QString& name, EntryRule rule, QWidget* parent)
    : QPlainTextEdit(parent), rule_(std::move(rule))
{
    setObjectName(name);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Qt also signals changes of format alone, so the texts are compared. The new one is
        // stored before the signal goes out.
        if (const QString text = Text(); std::exchange(known_, text) != text)
            emit Changed();
    });
}

QString NotesBox::Text() const
{
    // Not toPlainText(), which turns a no-break space into a blank.
    return document()->toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

void NotesBox::SetText(const QString& text)
{
    if (const QString lines = ReplaceBreaks(text, "\n"); lines != Text())
        setPlainText(lines);
}

QString NotesBox::Admit(const QString& entered) const
{
    // The selection is about to be replaced, so its length is free again: at a limit of 100, a
    // full box with 10 selected admits 10.
    return rule_.Admit(entered, Text().size() - textCursor().selectedText().size());
}

void NotesBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Keys without text or with a control character, such as the arrows and Backspace, go to the
    // base class unfiltered.
    const bool isCharacter = !typed.isEmpty() && typed[0].category() != QChar::Other_Control;
    const QString admitted = isCharacter && !isReadOnly() ? Admit(typed) : typed;
    if (admitted == typed)
        QPlainTextEdit::keyPressEvent(event);
    else if (!admitted.isEmpty())
        insertPlainText(admitted);
}

void NotesBox::inputMethodEvent(QInputMethodEvent* event)
{
    event->setCommitString(Admit(event->commitString()), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void NotesBox::insertFromMimeData(const QMimeData* source)
{
    if (const QString admitted = Admit(ReplaceBreaks(source->text(), "\n")); !admitted.isEmpty())
        insertPlainText(admitted);
}

} // namespace volley
