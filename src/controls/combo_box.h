// A drop-down list, with or without a box to type in.
#pragma once

#include "controls/text_box.h"

#include <QComboBox>

namespace volley {

/// Its list closes when the box loses the focus, as when code moves the focus on while the list is open.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    /// Only entries of the list can be chosen.
    explicit ComboBox(const QString& name, QWidget* parent = nullptr);

    /// Any text can be typed. It is not completed, and Enter does not add it to the list.
    ComboBox(const QString& name, EntryRule rule, QWidget* parent = nullptr);

    /// Replaces the list, choosing nothing and leaving a typed text as it is.
    void SetItems(const QStringList& items);

    /// Shows `text`, which is no choice from the list even where the list has it.
    void SetText(const QString& text);

    /// Chooses an entry as the user would, unless it is the chosen one already. -1 chooses none, silently.
    void Select(int index);

    /// Drops the list down whenever the box gains the focus. Typing, Tab and Alt close it and go on to the box; so
    /// does Enter, after choosing the highlighted entry. Tab and Alt choose one only if the arrow keys have reached it.
    void DropDownOnFocus();

signals:
    /// An entry was picked by the user, or by Select.
    void Chosen(int index);

    /// The text shown has really changed, for whatever reason.
    void Changed(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class PressWatch;

    void NoteText();

    TextBox* box_ = nullptr;
    QString known_;
    bool dropAtRelease_ = false;
    /// While the box is without the focus: whether the user has pressed a key or button since it lost it.
    PressWatch* sinceLoss_ = nullptr;
};

} // namespace volley
