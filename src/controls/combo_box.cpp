#include "controls/combo_box.h"

#include "controls/events.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <memory>
#include <utility>

namespace volley {

/// Watches, from the moment it is made, for a key or mouse button that the user presses anywhere in the program, and
/// stops watching at the first.
class ComboBox::PressWatch : public QObject {
public:
    explicit PressWatch(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }

    [[nodiscard]] bool Pressed() const { return pressed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
            pressed_ = true;
            qApp->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool pressed_ = false;
};

ComboBox::ComboBox(const QString& name, QWidget* parent) : QComboBox(parent)
{
    setObjectName(name);
    setMaxVisibleItems(16);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, &ComboBox::Chosen);
    connect(this, &QComboBox::currentTextChanged, this, &ComboBox::NoteText);
    // The list keeps the keys while it is open, so the control that the focus moved to would lose them to it.
    OnFocusLost(this, [this] { hidePopup(); });
}

ComboBox::ComboBox(const QString& name, EntryRule rule, QWidget* parent) : ComboBox(name, parent)
{
    box_ = new TextBox({}, std::move(rule));
    setLineEdit(box_);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    // Left alone, Qt takes a typed text that equals an entry for a choice when Enter is pressed or the focus leaves.
    disconnect(box_, &QLineEdit::editingFinished, this, nullptr);
    disconnect(box_, &QLineEdit::returnPressed, this, nullptr);

    // With nothing highlighted, Qt's Down would pass over the first entry.
    OnKey(view(), [this](const QKeyEvent& key) {
        const bool starts = key.key() == Qt::Key_Down && key.modifiers() != Qt::AltModifier &&
                            !view()->selectionModel()->hasSelection();
        if (starts)
            view()->selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
        return starts;
    });
}

void ComboBox::SetItems(const QStringList& items)
{
    const QString text = currentText();
    {
        const QSignalBlocker quiet(this);
        clear();
        addItems(items);
        setCurrentIndex(-1);
        if (box_)
            SetText(text);
    }
    NoteText();
}

void ComboBox::SetText(const QString& text)
{
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(findText(text));
        if (box_)
            box_->SetText(text);
    }
    NoteText();
}

void ComboBox::Select(int index)
{
    if (index >= count() || (index == currentIndex() && currentText() == itemText(index)))
        return;
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(index);
        if (box_)
            box_->SetText(itemText(index));
    }
    NoteText();
    if (index >= 0)
        emit Chosen(index);
}

void ComboBox::DropDownOnFocus()
{
    // The pointer also highlights what it passes, which Tab must not take for a choice.
    const auto steered = std::make_shared<bool>();
    OnEvent(view(), QEvent::Show, [steered](QEvent&) {
        *steered = false;
        return false;
    });

    const auto dropDown = [this] {
        if (currentText() != itemText(currentIndex()))
            SetText(currentText());
        if (count() > 0)
            showPopup();
    };
    // Qt takes the focus away and gives it straight back while a child window is maximised or restored. That is no
    // move of the user's, and a list dropped then would even be left at the box's old place.
    OnFocusLost(this, [this] { sinceLoss_ = new PressWatch(this); });
    // A list dropped in the middle of a click would be closed again by it. The arrow drops the list by itself; a click
    // into the box does so at its release.
    OnFocus(this, [this, dropDown] {
        // Until the box first loses the focus, every focus is the user's.
        const std::unique_ptr<PressWatch> watch(std::exchange(sinceLoss_, nullptr));
        if (watch && !watch->Pressed())
            return;
        const bool clicked = underMouse() && QGuiApplication::mouseButtons() != Qt::NoButton;
        dropAtRelease_ = clicked && box_ && box_->underMouse();
        if (!clicked)
            dropDown();
    });
    if (box_) {
        OnEvent(box_, QEvent::MouseButtonRelease, [this, dropDown](QEvent&) {
            if (std::exchange(dropAtRelease_, false))
                dropDown();
            return false;
        });
    }
    // Qt would choose the list's first entry on Enter, highlighted or not.
    OnEvent(view(), QEvent::ShortcutOverride, [](QEvent& key) { return IsEnter(static_cast<QKeyEvent&>(key)); });
    OnKey(view(), [this, steered](QKeyEvent& key) {
        const bool leaves = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Alt;
        const bool edits = key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete || key.key() == Qt::Key_Left ||
                           key.key() == Qt::Key_Right || (!key.text().isEmpty() && key.text()[0].isPrint());
        *steered |= key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
        if (!leaves && !IsEnter(key) && !(edits && box_))
            return false;
        const QModelIndexList highlighted = view()->selectionModel()->selectedIndexes();
        hidePopup();
        if ((IsEnter(key) || (leaves && *steered)) && !highlighted.isEmpty())
            Select(highlighted.first().row());
        QCoreApplication::sendEvent(this, &key);
        return true;
    });
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->ignore();
    else
        QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    // Scrolling past a list must not change what is being entered.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void ComboBox::NoteText()
{
    if (const QString text = currentText(); std::exchange(known_, text) != text)
        emit Changed(text);
}

} // namespace volley
