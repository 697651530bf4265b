/*
 * Turns Qt's selection changes into one signal for each real change. announced_ holds the row last
 * made known, and Announce emits only if Index() differs from it. While quiet_ is set,
 * selectionChanged stays silent, so the mouse and key handlers can let Qt finish first and then
 * call Announce themselves.
 */
#include "controls/list_box.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace volley {

ListBox::ListBox(const QString& name, QWidget* parent) : QListWidget(parent)
{
    setObjectName(name);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int ListBox::Index() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::Select(int index)
{
    // Highlight overwrites announced_, so the old row is kept for comparison: with row 2
    // announced, Select(2) emits nothing and Select(5) emits 5.
    const int before = announced_;
    Highlight(index);
    if (announced_ != before)
        emit Selected(announced_);
}

void ListBox::Highlight(int index)
{
    const QScopedValueRollback quiet(quiet_, true);
    selectionModel()->setCurrentIndex(model()->index(index, 0), QItemSelectionModel::ClearAndSelect);
    announced_ = Index();
}

void ListBox::SetItems(const QStringList& items)
{
    const QScopedValueRollback quiet(quiet_, true);
    clear();
    addItems(items);
    announced_ = -1;
}

void ListBox::Remove(int index)
{
    const QScopedValueRollback quiet(quiet_, true);
    // Clearing first keeps Qt from moving the selection to a neighbour of the removed row.
    if (index == Index())
        Highlight(-1);
    delete takeItem(index);
    // Rows below the removed one move up: with row 4 selected, removing row 1 makes this 3.
    announced_ = Index();
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    if (!quiet_)
        Announce();
}

// The user's changes are announced once Qt has finished with the event, so that a receiver's own selection stands.

void ListBox::mousePressEvent(QMouseEvent* event)
{
    if (!indexAt(event->position().toPoint()).isValid())
        return;
    {
        const QScopedValueRollback quiet(quiet_, true);
        QListWidget::mousePressEvent(event);
    }
    Announce();
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    // Sliding with the button down would select, and so load, every entry on the way.
    if (event->buttons() == Qt::NoButton || dragEnabled())
        QListWidget::mouseMoveEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    {
        const QScopedValueRollback quiet(quiet_, true);
        if (Index() < 0 && event->key() == Qt::Key_Down)
            setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        else
            QListWidget::keyPressEvent(event);
    }
    Announce();
}

void ListBox::Announce()
{
    // announced_ is updated before the signal, so whatever a receiver selects in turn is not
    // overwritten afterwards.
    if (const int index = Index(); std::exchange(announced_, index) != index)
        emit Selected(index);
}

} // namespace volley
