/*
 * Lets the user pick a file, reads the players from it and hands them to the roster one at a time.
 * Browse fills players_ and the list in the same order, so a list index is also an index into
 * players_; sorting or filtering the list alone would break this. Selecting a row shows its
 * fields, and Import passes on a cleaned copy. After an import the dialog hides itself and emits a
 * signal, so its list is still there for the next player.
 */
#include "teamform/import_dialog.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/text/fields.h"
#include "frame/file_dialog.h"
#include "teamform/field_box.h"

#include <QFormLayout>
#include <QRadioButton>

namespace volley {
namespace {

// The row number becomes the id of the radio button, and Browse uses that id to come back to the
// row.
constexpr struct {
    ImportKind kind;
    const char* caption;
    const char* pattern;
    const char* hint;
} Kinds[]{
    {ImportKind::TeamFile, "VexloStats Team", "*.tm", "Import Player information from other VexloStats team files"},
    {ImportKind::Comma, "Comma Separated", "*.csv",
     "Import Player information from files with data separated by comma's"},
    {ImportKind::Tab, "Tab Separated", "*.txt", "Import Player information from files with data separated by tab's"},
};

// ShowFields fills these rows by order alone, so the captions must stand in the order of
// ImportedFields.
constexpr const char* FieldCaptions[]{"Name", "Uniform #", "Address",  "City",  "State",
                                      "Zip",  "Phone",     "Position", "Notes", "Not Used"};

constexpr QLatin1StringView ImportedMark("     ");

} // namespace

ImportDialog::ImportDialog(Shell& shell, Roster& roster, QWidget* form)
    : QDialog(form), shell_(shell), roster_(roster),
      hints_([] { return true; }, [this](const QString& text) { status_->setText(text); })
{
    setObjectName("frmImport");
    setWindowTitle("Import");
    // Closing or rejecting the dialog deletes it, while the hide() in Import does not.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addLayout(MakeKindsAndButtons());
    columns->addLayout(MakeList(), 2);
    columns->addLayout(MakeFields(), 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeFileRow());
    layout->addLayout(columns, 1);
    layout->addWidget(status_);
    // The layout's minimum height takes the place of the zero.
    resize(640, 0);
}

QLayout* ImportDialog::MakeFileRow()
{
    auto* browse = new Button("cmdBrowse", "Browse");
    connect(browse, &Button::clicked, this, &ImportDialog::Browse);
    hints_.OnHover(browse, "click to select a file to import players from");
    hints_.OnHover(file_, "click Browse to select a file to import");

    auto* row = new QHBoxLayout;
    row->addWidget(new Label({}, "File:"));
    row->addWidget(file_, 1);
    row->addWidget(browse);
    return row;
}

QLayout* ImportDialog::MakeKindsAndButtons()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    for (int row = 0; const auto& each : Kinds) {
        auto* option = Make<QRadioButton>(Indexed("optImport", static_cast<int>(each.kind)), each.caption);
        // One option is checked from the start, so Browse finds a valid id even if the user never
        // chose a kind.
        option->setChecked(row == 0);
        kinds_.addButton(option, row++);
        hints_.OnHover(option, each.hint);
        column->addWidget(option);
    }

    auto* take = new Button(Indexed("cmdImport", 0), "Import");
    connect(take, &Button::clicked, this, &ImportDialog::Import);
    connect(close_, &Button::clicked, this, &QDialog::reject);
    hints_.OnHover(take, "Click to import the selected player");
    hints_.OnHover(close_, "Click to cancel importing players");
    column->addStretch();
    column->addWidget(take);
    column->addWidget(close_);
    return column;
}

QLayout* ImportDialog::MakeList()
{
    connect(list_, &ListBox::Selected, this, &ImportDialog::ShowFields);
    connect(list_, &ListBox::doubleClicked, this, &ImportDialog::Import);
    hints_.OnHover(list_, "Select any one player to import.  Tabbed players have already been imported");
    // The width the list would like is ignored, so the stretch factors of the columns decide it.
    list_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    return Captioned("Select Players To Import", list_);
}

QLayout* ImportDialog::MakeFields()
{
    auto* fields = new QWidget;
    auto* rows = new QFormLayout(fields);
    rows->setContentsMargins({});
    rows->setVerticalSpacing(3);
    for (const char* caption : FieldCaptions) {
        // Counted before the row is added, so the names start at 0.
        auto* value = new Panel(Indexed("lblImport", rows->rowCount()));
        hints_.OnHover(value, "These fields will imported one player at a time");
        rows->addRow(caption, value);
        values_.push_back(value);
    }
    return Captioned("Fields to Import", fields);
}

void ImportDialog::Browse()
{
    const auto& chosen = Kinds[kinds_.checkedId()];
    const std::optional<FileChoice> file = ShowOpenDialog(
        shell_, {.title = "Open a previous team file, comma or tab separated file for importing a player",
                 .pattern = chosen.pattern,
                 .folder = folder_});
    activateWindow();
    if (!file)
        return;

    // Emptied before the new file is read, so that after a failure no players of the former file
    // remain to be imported.
    players_.clear();
    list_->SetItems({});
    ShowFields();
    try {
        // Lives inside the try block, so it is gone before the message about a failure appears.
        const Hourglass hourglass;
        players_ = ParseImport(ReadBytes(file->Path()), chosen.kind);
    } catch (const FileError&) {
        ShowMessage(this, "Problem or cannot locate file " + file->Path() + "\r\rPlease check disk and try again");
        return;
    }
    for (const Player& player : players_)
        list_->addItem(TrimBlanks(player.name));
    // Reached only after a successful read: a file that fails changes neither the remembered
    // folder nor the name shown.
    folder_ = file->folder;
    file_->setText(file->Path());
    close_->setText("Close");
}

void ImportDialog::ShowFields()
{
    // Without a selection a blank player is shown, which clears the fields.
    const Player player = list_->Index() < 0 ? Player() : players_[list_->Index()];
    for (auto value = values_.begin(); const auto field : ImportedFields)
        (*value++)->setText(player.*field);
}

void ImportDialog::Import()
{
    const int index = list_->Index();
    if (index < 0) {
        ShowMessage(this, "Please select a player in the player list to import");
        return;
    }
    Player player = players_[index];
    // Takes the characters that a team file cannot hold out of the copy and returns them for the
    // question. players_ keeps the full name, which the question quotes.
    const QString unstorable = TakeUnstorable(player);
    // Asked before the question about characters, so that the user does not answer it for a player
    // who has no room.
    if (!roster_.HasRoom())
        return;
    if (!unstorable.isEmpty() &&
        !AskOkCancel(this,
                     "A team file cannot hold these characters: " + unstorable + "\r\rOK To Import " +
                         TrimBlanks(players_[index].name) + " without them ?",
                     {"Warning", QMessageBox::Warning}))
        return;
    // If the roster does not take the player, the row stays unmarked and the dialog open.
    if (!roster_.BeginImported(player))
        return;

    // Only the row's text changes. The player stays in players_ and can be imported again, which
    // indents the name once more.
    list_->item(index)->setText(ImportedMark + list_->item(index)->text());
    hide();
    emit Imported();
}

} // namespace volley
