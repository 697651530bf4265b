// The file dialog's lists of folders and of drives.
#pragma once

#include "controls/combo_box.h"
#include "controls/list_box.h"

namespace volley {

/// The way from the root to one folder, and under it the folders that it holds.
class FolderList : public ListBox {
    Q_OBJECT

public:
    explicit FolderList(const QString& name);

    void ShowFolder(const QString& folder);

    /// The folder of the highlighted entry, as FolderPath gives it.
    QString Highlighted() const { return folders_.value(Index()); }

private:
    void Add(const QString& folder, const QString& picture, int depth);

    QStringList folders_;
};

/// Where the system has no drive letters, the home folder and the mounted disks stand in for them.
class DriveList : public ComboBox {
    Q_OBJECT

public:
    explicit DriveList(const QString& name);

    /// Shows the drive that holds `folder`, without a signal.
    void ShowFolder(const QString& folder);
};

} // namespace volley
