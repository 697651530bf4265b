// A list of texts of which one, or none, is selected.
#pragma once

#include <QListWidget>

namespace volley {

class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(const QString& name, QWidget* parent = nullptr);

    /// The selected entry, or -1.
    int Index() const;

    /// Selects an entry, or none, as the user would.
    void Select(int index);

    /// Moves the highlight without a signal: to show a choice already made, or to put back a refused one.
    void Highlight(int index);

    /// These leave nothing selected that is gone, and send no signal.
    void SetItems(const QStringList& items);
    void Remove(int index);

signals:
    /// The selection has really changed, to -1 too; never because the list gained the focus. A receiver may show a
    /// dialog and may change the selection again.
    void Selected(int index);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Announce();

    int announced_ = -1;
    bool quiet_ = false;
};

} // namespace volley
