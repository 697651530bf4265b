// Boxes for one line and for several, which let in only what may be stored.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace volley {

/// What the user may enter, by typing, pasting or dropping. Text set from code is never changed or cut.
/// A character that the files cannot hold is always refused.
struct EntryRule {
    QString refused;                     ///< Characters that are left out.
    QString allowed;                     ///< When not empty, the only characters let in.
    int limit = 0;                       ///< When not 0, the length beyond which no entry makes the text grow.
    std::function<QChar(QChar)> convert; ///< Applied first; a null character refuses.

    /// What is let in of `entered`, when it is to join `kept` characters.
    QString Admit(const QString& entered, qsizetype kept) const;
};

/// Keeps the separators of the records' fields out of a box, however they arrive.
EntryRule WithoutSeparators();

/// `textChanged` comes at once for every real change, from code too; `textEdited` only for the user's.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(const QString& name, EntryRule rule = {}, QWidget* parent = nullptr);

    /// Unlike setText, leaves the cursor alone when nothing changes, and shows the start of a long text.
    void SetText(const QString& text);

private:
    class Guard;

    EntryRule rule_;
    QString admitted_; ///< The text as it last passed the rule.
};

/// Several lines, parted by "\n". Tab moves the focus on.
class NotesBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NotesBox(const QString& name, EntryRule rule = {}, QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);

signals:
    /// Comes at once for every real change, from code too.
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString Admit(const QString& entered) const;

    EntryRule rule_;
    QString known_;
};

} // namespace volley
