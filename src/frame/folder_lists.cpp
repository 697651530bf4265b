/*
 * Fills the two lists with which the file dialog moves about the disk. FolderList shows the way
 * from the root down to a folder, followed by its subfolders, and stores a depth with each row
 * that Indenter turns into an indent when painting. DriveList offers the places to start from and
 * marks the one that holds the folder shown. Both work with folder paths that end in a separator.
 */
#include "frame/folder_lists.h"

#include "controls/look.h"
#include "core/files/file_error.h"
#include "core/files/paths.h"

#include <QDir>
#include <QStorageInfo>
#include <QStyledItemDelegate>

namespace volley {
namespace {

constexpr int DepthRole = Qt::UserRole;

class Indenter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        constexpr int Step = 7;
        QStyleOptionViewItem indented = option;
        // Seven pixels a level, but at most half the row, so that deep names stay visible: in a
        // row 100 pixels wide, depth 3 moves by 21 and depth 10 by 50 instead of 70.
        indented.rect.adjust(std::min(Step * index.data(DepthRole).toInt(), option.rect.width() / 2), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

QStringList Drives()
{
    QStringList drives;
    for (const QFileInfo& drive : QDir::drives())
        drives << FolderPath(drive.filePath());
#ifndef Q_OS_WIN
    drives << FolderPath(QDir::homePath());
    // A volume whose look fails is offered all the same: entering it tells the failure.
    const auto isFolder = [](const QString& root) {
        try {
            return FolderExists(root);
        } catch (const FileError&) {
            return true;
        }
    };
    for (const QStorageInfo& disk : QStorageInfo::mountedVolumes()) {
        // Volumes without a device under /dev/, such as proc or tmpfs, are left out, and so are
        // read-only ones.
        if (disk.device().startsWith("/dev/") && !disk.isReadOnly() && isFolder(disk.rootPath()))
            drives << FolderPath(disk.rootPath());
    }
#endif
    // The root can come both from QDir::drives and from the mounted volumes.
    drives.removeDuplicates();
    drives.sort();
    return drives;
}

} // namespace

FolderList::FolderList(const QString& name) : ListBox(name)
{
    setItemDelegate(new Indenter(this));
    setIconSize({16, 16});
}

void FolderList::ShowFolder(const QString& folder)
{
    SetItems({});
    folders_.clear();
    // For "/data/stats/" this becomes "/", "/data/", "/data/stats/" at depths 0, 1 and 2. The
    // subfolders get depth 3, and row 2, the folder itself, is highlighted.
    QStringList way{folder};
    for (QDir above(folder); above.cdUp() && FolderPath(above.path()) != way.first();)
        way.prepend(FolderPath(above.path()));

    int depth = 0;
    for (const QString& step : way)
        Add(step, "open", depth++);
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        Add(FolderPath(folder + name), "folder", depth);
    Highlight(depth - 1);
}

void FolderList::Add(const QString& folder, const QString& picture, int depth)
{
    // A root has no name of its own and is shown as its whole path. For the others the final
    // separator is cut off first, so "/data/stats/" shows as "stats".
    const QString name = depth == 0 ? folder : NameOf(folder.chopped(1));
    (new QListWidgetItem(Picture(picture), name, this))->setData(DepthRole, depth);
    folders_ << folder;
}

DriveList::DriveList(const QString& name) : ComboBox(name)
{
    for (const QString& drive : Drives())
        addItem(Picture("drive"), drive);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
}

void DriveList::ShowFolder(const QString& folder)
{
    // The list is sorted, so the last drive that fits is the innermost.
    int index = count() - 1;
    // The final separator keeps "/mnt/a/" from matching "/mnt/ab/". If nothing fits, the index
    // ends at -1, which leaves the box without a selection.
    while (index >= 0 && !folder.startsWith(itemText(index), Qt::CaseInsensitive))
        --index;
    setCurrentIndex(index);
}

} // namespace volley
