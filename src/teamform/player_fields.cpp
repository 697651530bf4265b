/*
 * Lays out the boxes for one player's details from a table, and copies a Player into them and back
 * out. Each table row pairs a box with a pointer to a member of Player, so that Show and Entered
 * run over the same pairs and need no code of their own per field. The position and the notes
 * stand outside the table and are handled by hand beside it. Whatever box is edited, the one
 * signal Edited tells of it.
 */
#include "teamform/player_fields.h"

#include "controls/basics.h"
#include "controls/events.h"
#include "teamform/field_box.h"

#include <QGridLayout>

namespace volley {
namespace {

// A place in the grid of four columns, 0 to 3; the span counts columns, and a cell is one row
// high.
struct Cell {
    int row, column, span;
};

struct BoxDescription {
    const char* name;
    const char* caption;
    // A pointer to member: `player.*value` is the text that this box shows and gives back.
    QString Player::*value;
    Cell cell;
    const char* hint;
    KeyRule rule = {};
    bool hintAlways = false;
};

// The names and hints of four boxes speak of a postal address; their captions say what they hold.
constexpr BoxDescription BoxDescriptions[]{
    {"txtName",
     "Player's Name",
     &Player::name,
     {0, 0, 3},
     "Enter the player's name as you would like it to appear on all stat printouts",
     {30}},
    {"txtNumber", "Number", &Player::number, {0, 3, 1}, "Enter the player's uniform number"},
    {"txtAddress", "Email", &Player::email, {1, 0, 4}, "Enter the player's address", {60}},
    {"txtCity", "Cell", &Player::cell, {2, 0, 2}, "Enter the City the player lives in", {60, Capitals::First}},
    {"txtState", "Other", &Player::other, {2, 2, 1}, "Enter the State the player lives in.", {30, Capitals::All}},
    {"txtZip", "Vertical", &Player::vertical, {2, 3, 1}, "Enter the player's zip code"},
    {"txtPhone", "Phone ", &Player::phone, {3, 0, 2}, "Enter one or more phone numbers for the selected player"},
    {"txtGrade", "Grade", &Player::grade, {3, 2, 1}, "Enter the player's Grade", {}, true},
    {"txtAge", "Age", &Player::age, {3, 3, 1}, "Enter the players age.", {}, true},
    {"txtHeight", "Height", &Player::height, {4, 3, 1}, "Enter the players height in ( Ft' in' ) format.", {}, true},
};
// Columns 0 to 2 of row 4; the Height box has column 3 of the same row.
constexpr Cell PositionCell{4, 0, 3};

// Shared by both halves of the widget, so that the details start level with the notes.
constexpr int HeadingHeight = 20;

} // namespace

PlayerFields::PlayerFields(const Hints& hints) : notes_(new NotesBox("txtNotes", WithoutSeparators()))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(12);
    layout->addLayout(MakeDetails(hints), 4);
    layout->addLayout(MakeNotes(hints), 3);
}

QLayout* PlayerFields::MakeDetails(const Hints& hints)
{
    auto* grid = new QGridLayout;
    // The margin and one line of caption make up the heading's height together: a font 16 pixels
    // high leaves a margin of 4.
    grid->setContentsMargins(0, HeadingHeight - fontMetrics().height(), 0, 0);
    grid->setVerticalSpacing(10);
    const auto place = [grid](const char* caption, QWidget* control, Cell cell) {
        grid->addLayout(Captioned(caption, control), cell.row, cell.column, 1, cell.span);
        // The last column that a control covers takes the stretch: a cell {0, 0, 3} gives it to
        // column 2. No cell ends in column 0, which therefore gets its stretch separately below.
        grid->setColumnStretch(cell.column + cell.span - 1, 1);
    };

    for (const BoxDescription& description : BoxDescriptions) {
        TextBox* box = MakeFieldBox(description.name, description.rule);
        box->setMinimumWidth(8 * fontMetrics().horizontalAdvance(u'0'));
        connect(box, &TextBox::textChanged, this, &PlayerFields::Edited);
        HintOnFocusAndHover(hints, box, description.hint);
        if (description.hintAlways)
            hints.AlwaysOnHover(box, description.hint);
        place(description.caption, box, description.cell);
        // Show and Entered go through these pairs; a box left out here would be neither filled nor
        // read.
        fields_.push_back({box, description.value});
        chain_ << box;
    }
    place("Position", MakePosition(hints), PositionCell);
    // Enter follows the rows, so Position comes before Height, which must stay last in the table
    // for this: the ten boxes become eleven, with Position at index 9.
    chain_.insert(chain_.size() - 1, position_);
    grid->setColumnStretch(0, 1);
    // The empty row below the last one takes the spare height, which keeps the boxes together at
    // the top.
    grid->setRowStretch(grid->rowCount(), 1);
    return grid;
}

QWidget* PlayerFields::MakePosition(const Hints& hints)
{
    // The panel lies behind the box rather than holding it, so that it can be hidden while the box stays.
    auto* place = new QWidget;
    auto* layout = new QGridLayout(place);
    layout->setContentsMargins({});
    auto* panel = Make<QWidget>("PanelPosition");
    layout->addWidget(panel, 0, 0);
    layout->addWidget(position_, 0, 0);
    // Both widgets share one grid cell, so the stacking order decides which of them is seen and
    // gets the mouse.
    position_->raise();

    const char* hint = "Click the down arrow to display a list of positions or just type in your own selection.";
    hints.OnHover(panel, hint);
    HintOnFocusAndHover(hints, position_, hint);
    connect(position_, &PositionBox::Edited, this, &PlayerFields::Edited);
    return place;
}

QLayout* PlayerFields::MakeNotes(const Hints& hints)
{
    const char* hint = "Enter notes for the player.";
    hints.OnFocus(notes_, hint);
    // The handler runs long after this method has returned, so it holds its own copy of the hints.
    OnHover(notes_, [hints, hint] {
        hints.Show(hint);
        hints.Offer("Enter notes for the selected player");
    });
    connect(notes_, &NotesBox::Changed, this, &PlayerFields::Edited);
    notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    notesHeading_->addWidget(new Label({}, "Notes"), 1, Qt::AlignBottom);
    // Keeps the heading at its height even before AddAssistant puts a button into it.
    notesHeading_->addStrut(HeadingHeight);
    notesColumn_->setSpacing(2);
    notesColumn_->addLayout(notesHeading_);
    notesColumn_->addWidget(notes_, 1);
    return notesColumn_;
}

void PlayerFields::AddAssistant(QWidget* assistant, QWidget* button)
{
    button->setFixedHeight(HeadingHeight);
    notesHeading_->addWidget(button);
    // Has the same stretch as the notes, so whichever of the two is shown alone fills the column.
    notesColumn_->addWidget(assistant, 1);
}

void PlayerFields::Show(const Player& player)
{
    for (const Field& field : fields_)
        field.box->SetText(player.*field.value);
    position_->SetText(player.position);
    notes_->SetText(player.notes);
}

Player PlayerFields::Entered() const
{
    // Designated initialisers must follow the order in which Player declares its members. The
    // table's members are filled in below, and whatever is named in neither place keeps its
    // default.
    Player player{.notes = notes_->Text(), .position = position_->currentText()};
    for (const Field& field : fields_)
        player.*field.value = field.box->text();
    return player;
}

} // namespace volley
