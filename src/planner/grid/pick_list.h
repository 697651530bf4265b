// The list of stored values that lies over a cell, and the commands among its entries.
#pragma once

#include "controls/combo_box.h"
#include "core/plans/plan.h"

#include <QSet>

namespace volley {

class PlanSheets;
class Shell;
struct Workspace;

class PickList : public ComboBox {
    Q_OBJECT

public:
    PickList(Workspace& workspace, Shell& shell, PlanSheets& sheets);

    /// Fills the list for `cell` from its column's file. If that fails, the commands are still there.
    void Offer(const Companion& companion, Cell cell);

signals:
    /// The cell is to take this text.
    void Entered(const QString& text);
    /// A value was settled on, and the list can go.
    void Finished();

private:
    /// The commands and the items, from a list that has been read or, when it was missing, from one made now.
    void FillPickList(const std::optional<QStringList>& items);
    /// The list's items, none when it is missing. False when a read failed, which is told then with its number: a
    /// read is never taken for a write that the disk could not hold.
    bool ReadItems(std::optional<QStringList>& items);
    void Run(const QString& entry);
    void Pick(QString text);
    void CopyAbove();
    void QuickAdd();
    void EditList();
    void Browse();
    void Help();

    Workspace& workspace_;
    Shell& shell_;
    PlanSheets& sheets_;
    Companion companion_;
    Cell cell_;
    /// The list files whose failure to be read has been told, until they are read again.
    QSet<QString> unreadable_;
};

} // namespace volley
