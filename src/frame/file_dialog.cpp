/*
 * Lets the user pick a file to open or name one to save, and returns the folder and name without
 * reading or writing the file itself. ShowFolder is the hub: it brings the path, file list, folder
 * list, drive list and name box into line with one folder, and a change of folder goes through it.
 * OK leads to Confirm, which decides between entering a highlighted folder, taking a highlighted
 * file and reading the typed text. An accepted answer passes through Choose, which stores it for
 * Run to return. Work that touches the disk runs inside Attempt, so a failure is reported and the
 * dialog stays open.
 */
#include "frame/file_dialog.h"

#include "controls/basics.h"
#include "controls/events.h"
#include "controls/messages.h"
#include "controls/twips.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "frame/errors.h"
#include "frame/folder_lists.h"
#include "frame/placement.h"
#include "frame/progress.h"
#include "frame/shell.h"

#include <QDialog>
#include <QDir>
#include <QGridLayout>

#include <algorithm>
#include <new>

namespace volley {
namespace {

enum class Purpose { Open, Save };

bool IsPattern(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

/// `patterns` are parted by ";". "*.*" is every file, with or without a dot.
QStringList MatchingFiles(const QString& folder, const QString& patterns)
{
    // The lists for the separate patterns are joined, so a file that fits two of them, as "A.DAT"
    // fits both "*.DAT" and "A.*", would appear twice without removeDuplicates. Sorting comes last
    // to give one order across the patterns.
    QStringList names;
    for (const QString& pattern : patterns.split(u';'))
        names << ListFiles(folder, pattern == "*.*" ? "*" : pattern.trimmed());
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

// A modal dialog for one request. `folder_` ends in a separator, so a path is made by simply
// appending a name to it.
class FileDialog : public QDialog {
public:
    FileDialog(Shell& shell, const FileRequest& request, Purpose purpose);

    std::optional<FileChoice> Run();

private:
    void Arrange();
    void Connect();
    void ShowFolder(const QString& folder);
    bool Enter(const QString& folder);
    void Confirm();
    void OpenTyped(const QString& path);
    void Refuse(const QString& reason);
    void FocusName();
    void Choose(FileChoice choice);
    void NewFolder();

    Shell& shell_;
    Purpose purpose_;
    // In capitals, and shown in the name box whenever a folder is shown. A pattern typed when
    // opening replaces it and then stays in force for later folders.
    QString pattern_;
    QString folder_;
    // Empty until Choose fills it, so cancelling returns nothing.
    std::optional<FileChoice> choice_;

    // The controls are made without a parent; the layouts set up in Arrange give them to the
    // dialog, which then deletes them.
    TextBox* name_ = new TextBox("txtOpenFile");
    ListBox* files_ = new ListBox("filOpenList");
    Panel* path_ = new Panel("lblOpenPath");
    FolderList* folders_ = new FolderList("dirOpenList");
    DriveList* drives_ = new DriveList("drvOpenList");
    Button* ok_ = new Button("cmdOpenOK", "&OK");
    Button* cancel_ = new Button("cmdOpenCancel", "&Cancel");
    Button* mergeAll_ = new Button("cmdMergeAll", "&Merge All");
    Button* newFolder_ = new Button("cmdSubDir", "New Folder");
    Panel* hint_ = new Panel("lblStatusLine");
};

FileDialog::FileDialog(Shell& shell, const FileRequest& request, Purpose purpose)
    : QDialog(shell.Widget()), shell_(shell), purpose_(purpose),
      pattern_(request.pattern.isEmpty() ? "*.*" : request.pattern.toUpper())
{
    const bool saving = purpose == Purpose::Save;
    setObjectName("frmCmnDlg");
    // The title has to be set before Arrange, which measures it for the width of the dialog.
    setWindowTitle(!request.title.isEmpty() ? request.title : saving ? "Save As" : "Open");
    hint_->setText(saving ? "Enter a new file name (8 characters or less & NO SPACES)"
                          : "Select an existing file to open");
    Arrange();
    Connect();
    // Tests the request's own pattern, since `pattern_` is already in capitals and "*.LEA" would
    // not equal "*.lea".
    mergeAll_->setVisible(!saving && request.pattern == "*.lea");
    bool isFolder = false;
    // A folder whose look fails is told, and the dialog starts in the current one.
    Attempt(shell.Widget(), [&] { isFolder = FolderExists(request.folder); });
    ShowFolder(isFolder ? request.folder : QString());
    // Has to follow ShowFolder, which writes the pattern into the name box and would overwrite the
    // suggested name.
    if (!request.name.isEmpty())
        name_->SetText(request.name);
    FocusName();
}

std::optional<FileChoice> FileDialog::Run()
{
    CentreOnOwner(*this, 200);
    const Hourglass pointer(Qt::ArrowCursor);
    exec();
    return choice_;
}

void FileDialog::Arrange()
{
    auto* nameLabel = new Label("lblOpenFile", "File &Name:");
    nameLabel->setBuddy(name_);

    auto* buttons = new QVBoxLayout;
    for (Button* button : {ok_, cancel_, mergeAll_, newFolder_})
        buttons->addWidget(button);
    // Position 3 is just after OK, Cancel and Merge All, so the stretch pushes New Folder to the
    // bottom.
    buttons->insertStretch(3);

    auto* grid = new QGridLayout(this);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(name_, 1, 0);
    grid->addWidget(new Label("lblFiles", "Existing Files:"), 2, 0);
    grid->addWidget(files_, 3, 0, 3, 1);
    grid->addWidget(new Label("lblDirectories", "Directories:"), 0, 1);
    grid->addWidget(path_, 1, 1);
    grid->addWidget(folders_, 2, 1, 2, 1);
    grid->addWidget(new Label("Label1", "Drives:"), 4, 1);
    grid->addWidget(drives_, 5, 1);
    grid->addLayout(buttons, 1, 2, 5, 1);
    grid->addWidget(hint_, 6, 0, 1, 3);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 5);
    // With their own width hints ignored, a long path or file name cannot widen its column; the
    // stretch factors 4 and 5 share out the width instead.
    for (QWidget* wide : std::initializer_list<QWidget*>{name_, files_, path_, folders_, drives_})
        wide->setSizePolicy(QSizePolicy::Ignored, wide->sizePolicy().verticalPolicy());
    // The margins add 40 + 40 = 80 pixels to the width and 15 + 15 = 30 to the height. A long
    // title can widen the dialog further, and then the size is fixed.
    const QSize designed = PixelSize(6285, 4455).grownBy({40, 15, 40, 15});
    setFixedSize(std::max(designed.width(), TitleWidth(*this)), designed.height());
    ok_->setDefault(true);
}

void FileDialog::Connect()
{
    OnFocus(name_, [this] { name_->selectAll(); });
    OnFocus(files_, [this] {
        shell_.Status().SetStatusLine("Press <space bar> or down arrow to select files. then press <enter>");
    });
    // Copies the highlighted file into the name box. Confirm compares the two, so editing the name
    // afterwards makes it count as typed text. With no row chosen the box is left alone.
    const auto showName = [this] {
        if (files_->Index() >= 0)
            name_->SetText(files_->item(files_->Index())->text());
    };
    connect(files_, &ListBox::Selected, this, showName);
    connect(files_, &ListBox::itemClicked, this, showName);
    connect(files_, &ListBox::itemDoubleClicked, this, [this](const QListWidgetItem* file) {
        Choose({folder_, file->text()});
    });
    // Queued, since entering a folder replaces the very entry that was clicked.
    connect(
        folders_, &ListBox::doubleClicked, this, [this] { Enter(folders_->Highlighted()); }, Qt::QueuedConnection);
    connect(drives_, &ComboBox::Chosen, this, [this](int index) { Enter(drives_->itemText(index)); });
    connect(ok_, &Button::clicked, this, &FileDialog::Confirm);
    connect(cancel_, &Button::clicked, this, &FileDialog::reject);
    connect(mergeAll_, &Button::clicked, this, [this] { Choose({.folder = folder_, .mergeAll = true}); });
    connect(newFolder_, &Button::clicked, this, &FileDialog::NewFolder);
}

// Shows `folder` even when it cannot be read: `spelt` then keeps the form it had before the
// failure and `files` stays empty.
void FileDialog::ShowFolder(const QString& folder)
{
    QString spelt = FolderPath(folder);
    QStringList files;
    // A folder whose look or listing fails is told, and shows no files.
    Attempt(this, [&] {
        spelt = Locate(spelt);
        try {
            // A change that a program left halfway in the folder is carried through before its files are shown.
            FinishChanges(spelt);
        } catch (const FileError&) {
            // The files are shown as they stand; what cannot be read now is told when it is opened.
        }
        files = MatchingFiles(spelt, pattern_);
    });
    // These steps stand outside Attempt so that `folder_` and the controls agree after a failure
    // too. The last one discards whatever was in the name box.
    folder_ = FolderPath(spelt);
    path_->setText(QDir::toNativeSeparators(QDir::cleanPath(folder_)));
    files_->SetItems(files);
    folders_->ShowFolder(folder_);
    drives_->ShowFolder(folder_);
    name_->SetText(pattern_);
}

bool FileDialog::Enter(const QString& folder)
{
    std::optional<Found> found;
    // A look that fails is told as the failure that it is, never as a folder that is not there.
    const bool looked = Attempt(this, [&] { found = Look(folder); });
    // `found` is empty both when the look failed and when nothing is there. `looked` tells them
    // apart: a failed look has already been reported, so only the other case gets the "Path not
    // found" message.
    if (!found || !found->IsFolder()) {
        // The drive box may already show the drive that was just picked, so it is set back to the
        // one that holds `folder_`.
        drives_->ShowFolder(folder_);
        looked ? Refuse("Path not found") : FocusName();
        return false;
    }
    ShowFolder(folder);
    return true;
}

void FileDialog::Confirm()
{
    // A folder picked in the list goes before the name box. Showing a folder highlights that
    // folder itself, so a highlight equal to `folder_` means that no other one was picked.
    if (const QString highlighted = folders_->Highlighted(); !highlighted.isEmpty() && highlighted != folder_) {
        Enter(highlighted);
        return FocusName();
    }
    // A name that still matches the highlighted file comes from the listing and is taken without
    // another look at the disk.
    if (files_->Index() >= 0 && files_->item(files_->Index())->text() == name_->text())
        return Choose({folder_, name_->text()});

    const QString typed = name_->text().replace(u'\\', u'/');
    // With `folder_` "C:/stats/", typing "old\a.dat" gives "C:/stats/old/a.dat". An absolute path,
    // or one on an absent drive, is used as typed instead of being appended.
    const QString path = QDir::isAbsolutePath(typed) || IsOnAbsentDrive(typed) ? typed : folder_ + typed;
    if (purpose_ == Purpose::Open)
        return OpenTyped(path);
    if (!IsPattern(typed)) {
        QString folder;
        // A folder whose look fails is told, and the name stays to be tried again.
        if (Attempt(this, [&] { folder = Locate(FolderOf(path)); }))
            return Choose({FolderPath(folder), NameOf(path)});
        return FocusName();
    }
    // A pattern cannot name a file to save, so the box goes back to the current pattern.
    name_->SetText(pattern_);
    FocusName();
}

void FileDialog::OpenTyped(const QString& path)
{
    const QString name = NameOf(path);
    std::optional<Found> folder;
    std::optional<Found> found;
    // A look that fails is told as the failure that it is, never as a file that is not there.
    if (!Attempt(this, [&] {
            // The path itself is looked up only when its folder exists and the name is no pattern,
            // so an empty `found` further down means that the file is missing.
            folder = Look(FolderOf(path));
            if (folder && folder->IsFolder() && !IsPattern(name))
                found = Look(path);
        }))
        return FocusName();
    if (!folder || !folder->IsFolder())
        return Refuse("Path not found");
    if (IsPattern(name)) {
        pattern_ = name.toUpper();
        ShowFolder(folder->path);
    } else if (found && found->IsFolder()) {
        ShowFolder(found->path);
    } else if (found) {
        return Choose({FolderOf(found->path), NameOf(found->path)});
    } else {
        return Refuse("File not found");
    }
    FocusName();
}

void FileDialog::Refuse(const QString& reason)
{
    ShowMessage(this, reason, {windowTitle()});
    FocusName();
}

void FileDialog::FocusName()
{
    name_->setFocus();
    name_->selectAll();
}

// The one place that sets `choice_`; accept then ends the exec call in Run.
void FileDialog::Choose(FileChoice choice)
{
    choice_ = std::move(choice);
    accept();
}

void FileDialog::NewFolder()
{
    for (bool made = false; !made;) {
        shell_.Status().SetStatusLine(
            "Create a new subdirectory for stats.  (Hint: name the directory after the year)");
        // Cancelling and leaving the name empty come to the same thing: both give "" and leave
        // without creating a folder.
        const QString name = AskText(this, "Enter an 8 character subdirectory name", "Create a Sub Directory",
                                     QString::number(shell_.Today().year()))
                                 .value_or("");
        if (name.isEmpty())
            return;
        const QString path = folder_ + name;
        // The folder is made only after the user agrees. A refusal or a reported failure leaves
        // `made` false, and the name is asked for again.
        made = AskOkCancel(this, "Ok to create a directory called " + path, {"Create a new Sub Directory"}) &&
               Attempt(this, [&path] { MakeFolder(path); });
    }
    // Only the folder list is rebuilt. The dialog stays in `folder_`, and the user has to enter
    // the new folder, which is why the focus ends up on that list.
    folders_->ShowFolder(folder_);
    ShowMessage(this, shell_.IsOpen(WindowId::TeamForm)
                          ? "You should not change directories until the current team file is closed"
                          : "Directory created.  Move to the your new directory now and press <enter>.");
    shell_.Status().SetStatusLine("New Directory Created ");
    folders_->setFocus();
}

std::optional<FileChoice> ShowFileDialog(Shell& shell, const FileRequest& request, Purpose purpose)
{
    // Covers building the dialog as well as running it. Running out of memory is reported, and the
    // caller then gets the same empty result as for a cancelled dialog.
    try {
        return FileDialog(shell, request, purpose).Run();
    } catch (const std::bad_alloc&) {
        ShowDialogFailure(shell.Widget(), purpose == Purpose::Open ? "FileOpen" : "FileSave");
        return std::nullopt;
    }
}

} // namespace

std::optional<FileChoice> ShowOpenDialog(Shell& shell, const FileRequest& request)
{
    return ShowFileDialog(shell, request, Purpose::Open);
}

std::optional<FileChoice> ShowSaveDialog(Shell& shell, const FileRequest& request)
{
    return ShowFileDialog(shell, request, Purpose::Save);
}

} // namespace volley
