// The Stat Order dialog: the coach clicks the stats in the order in which reports are to show them.
#pragma once

#include "controls/hints.h"
#include "core/files/file_error.h"
#include "core/settings/stat_order.h"
#include "frame/workspace.h"

#include <QDialog>

namespace volley {

class Label;

class StatOrderDialog : public QDialog {
    Q_OBJECT

public:
    StatOrderDialog(Workspace& workspace, QWidget* parent);

private:
    struct Group;

    QLayout* GroupColumn(const Group& group, const QStringList& nameLines);
    Label* NumberLabel(Stat stat);
    QLayout* Buttons();
    void ShowPositions();
    QString NumberHint() const;

    void Save();
    void Cancel();
    void Reset();
    void Print();

    Printer& printer_;
    StatOrdering ordering_ = StatOrdering::Factory();
    /// The stored order could not be read. It is not saved over, but a reset removes it.
    std::optional<FileError> unread_;
    PerStat<Label*> numbers_;
    Label* status_;
    Hints hints_;
};

} // namespace volley
