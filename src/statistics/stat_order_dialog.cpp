/*
 * Shows each stat with its position in the reports and lets the coach renumber them by clicking.
 * The constructor builds the labels from the table in Group::Columns, then loads the stored order
 * and shows it. Clicks change ordering_ alone, and ShowPositions copies it to the labels
 * afterwards. Save writes the order to storage, while Reset acts on the stored order at once,
 * without waiting for OK. An order that could not be read is remembered in unread_ and blocks
 * saving until a reset.
 */
#include "statistics/stat_order_dialog.h"

#include "controls/basics.h"
#include "controls/events.h"
#include "controls/messages.h"
#include "controls/twips.h"
#include "core/files/files.h"
#include "frame/errors.h"
#include "statistics/stat_colours.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace volley {

struct StatOrderDialog::Group {
    struct Row {
        Stat stat;
        const char* name;
    };

    int index;
    const char* heading;
    std::vector<Row> rows;

    /// The groups of each column of the dialog.
    static std::vector<std::vector<Group>> Columns();
};

// The outer list is the dialog's columns from left to right, the inner one the groups from top to
// bottom. ShowPositions writes to a label for each member of AllStats, and those labels are made
// from these rows, so a new stat needs a row here too.
std::vector<std::vector<StatOrderDialog::Group>> StatOrderDialog::Group::Columns()
{
    using enum Stat;
    const Group offense{0,
                        "OFFENSE",
                        {{Games, "(G) Games Played"},
                         {Kills, "(K) Kills"},
                         {Attacks, "(TA) Total Attacks"},
                         {AttackErrors, "(E) Attack Errors"},
                         {GoodAttacks, "Good Attacks"},
                         {KillEfficiency, "(K%) Kill Efficiency"},
                         {KillsPerGame, "(K/G) Kills per Game"},
                         {AttacksPerGame, "(TA/G) Attacks per Game"},
                         {Assists, "(A) Assists"},
                         {Sets, "(AA) Assist Attempts"},
                         {AssistErrors, "(AE) Assist Errors"},
                         {AssistEfficiency, "(A%) Assist Efficiency"},
                         {AssistsPerGame, "(A/G) Assist per Game"},
                         {Points, "(P) Points"},
                         {PointsPerGame, "User Def/Game"}}};
    const Group defense{1,
                        "DEFENSE",
                        {{SoloBlocks, "(BS) Block Solo"},
                         {AssistedBlocks, "(BA) Block Assisted"},
                         {BlockErrors, "(BE) Block Errors"},
                         {BlockAttempts, "(BAtt) Block Attempts"},
                         {BlocksPerGame, "(B/G) Blocks per Game"},
                         {TotalBlocks, "(TB) Total Blocks"},
                         {BlockEfficiency, "(B%) Block Efficiency"},
                         {Digs, "(D) Digs"},
                         {DigsPerGame, "(D/G) Digs per Game"}}};
    const Group serving{2,
                        "SERVING",
                        {{Aces, "(SA) Aces"},
                         {Serves, "(S) Serves"},
                         {ServeErrors, "(SE) Service Errors"},
                         {GoodServes, "(S-TO) to Target"},
                         {ServeEfficiency, "(S%) Serve Efficiency"},
                         {AcePercentage, "(SA%) Ace Percentage"},
                         {ServesPerGame, "(S/G) Serves per Game"},
                         {AcesPerGame, "(SA/G) Aces per Game"},
                         {AcesPerError, "(SA/SE) Ace/Errors"},
                         {ServeRatingPoints, "(S-OFF) off Target"},
                         {ServeRating, "(SR) Serve Rating"}}};
    // The index goes into the heading's object name and has no say in the layout, which is why 4
    // can stand ahead of 3.
    const Group reception{4,
                          "SERVE RECEPTION",
                          {{Receptions, "(RA) Reception Attempts"},
                           {ReceptionErrors, "(RE) Reception Errors"},
                           {ThreePointPasses, "(R-TO) to Target"},
                           {TwoPointPasses, "(R-OFF) to Target"},
                           {OnePointPasses, "User DEf"},
                           {ReceivingEfficiency, "(R%) Serve Reception Efficiency"},
                           {PassingRating, "(PR) Passing Rating"}}};
    const Group game{3,
                     "GAME",
                     {{Matches, "(M) Matches Played"},
                      {CenterlineViolations, "(CV) Centerline Violations"},
                      {BallHandlingErrors, "(BHE) Ball Handling Error"},
                      {User2, "user DEf"},
                      {User3, "User DEf"},
                      {User4, "User DEf"},
                      {User5, "User DEf"},
                      {User6, "User DEf"},
                      {User7, "User DEf"},
                      {User8, "User DEf"}}};
    return {{offense, defense}, {serving, reception}, {game}};
}

namespace {

constexpr QColor Purple(0x80, 0, 0x80);

/// The coach's name for a user stat, provided that the file names them all.
QString NameOf(Stat stat, const char* designed, const QStringList& nameLines)
{
    // One line too few is enough to keep the designed captions throughout, so file names and
    // designed ones are not mixed. That also covers the empty list passed when no team is open.
    if (nameLines.size() < std::ssize(UserStats))
        return designed;
    const UserStatNames names(nameLines);
    // This name is built from the one for Points: if that is "Tips", the result is "Tips per
    // Game".
    if (stat == Stat::PointsPerGame)
        return names.Name(Stat::Points) + " per Game";
    return IsUserStat(stat) ? names.Name(stat) : designed;
}

} // namespace

StatOrderDialog::StatOrderDialog(Workspace& workspace, QWidget* parent)
    : QDialog(parent), printer_(workspace.printer), status_(new Panel("lblStatusLine")),
      hints_([] { return true; }, [this](const QString& text) { status_->setText(text); })
{
    setObjectName("frmStatOrder");
    setWindowTitle("Stat Order");

    // The dialog is not on screen yet, so a read error is reported over the parent.
    const QStringList nameLines =
        workspace.open ? ReadLinesOrReport(parent, workspace.open->files.Path(".def")) : QStringList();
    auto* columns = new QHBoxLayout;
    for (const std::vector<Group>& groups : Group::Columns()) {
        auto* column = new QVBoxLayout;
        // In a vertical box a strut sets a minimum width, so a column of short captions does not
        // shrink below the others' minimum.
        column->addStrut(Pixels(3000));
        for (const Group& group : groups)
            column->addLayout(GroupColumn(group, nameLines));
        column->addStretch();
        columns->addLayout(column);
    }

    auto* layout = new QVBoxLayout(this);
    // The window takes the size its contents ask for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(columns);
    layout->addLayout(Buttons());
    layout->addWidget(status_);

    // Escape goes through Cancel and so asks first, where QDialog's own handling would reject at
    // once.
    OnKey(this, [this](QKeyEvent& key) {
        const bool escape = key.key() == Qt::Key_Escape;
        if (escape)
            Cancel();
        return escape;
    });
    // If loading throws, ordering_ keeps the factory order from its initializer, so the dialog
    // still has positions to show. The error is kept for Save.
    try {
        ordering_ = StatOrdering::Load();
    } catch (const FileError& error) {
        unread_ = error;
        ShowErrorMessage(parent, error);
    }
    // This has to follow the building of the columns, which fills numbers_.
    ShowPositions();
}

QLayout* StatOrderDialog::GroupColumn(const Group& group, const QStringList& nameLines)
{
    auto* heading = new Label(Indexed("Label1", group.index), group.heading);
    SetColours(*heading, Purple);
    SetBold(*heading);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(0, 0, 0, 4);
    grid->setColumnStretch(1, 1);
    grid->addWidget(heading, 0, 0, 1, 2);
    for (const Group::Row& row : group.rows) {
        auto* name = new Label(Indexed("Label3", NumberOf(row.stat)), NameOf(row.stat, row.name, nameLines));
        SetColours(*name, StatColour(row.stat));
        // The row is read once, before either widget is added, because adding the first raises
        // rowCount. The heading sits in row 0, so the first stat finds a count of 1 and both its
        // widgets go into row 1; a second reading would put the name in row 2.
        const int line = grid->rowCount();
        grid->addWidget(NumberLabel(row.stat), line, 0);
        grid->addWidget(name, line, 1);
    }
    return grid;
}

Label* StatOrderDialog::NumberLabel(Stat stat)
{
    // The pointer is kept so that ShowPositions can write the number later; the label is still
    // blank here.
    auto* number = numbers_[stat] = new Label(Indexed("lblOptStatsNo", NumberOf(stat)));
    number->setFrameShape(QFrame::StyledPanel);
    number->setAlignment(Qt::AlignCenter);
    number->setCursor(Qt::PointingHandCursor);
    number->setFixedWidth(fontMetrics().horizontalAdvance("0000"));
    SetColours(*number, {}, Qt::white);

    // The hint is passed as a function, since its text depends on the counter at the time of the
    // hover.
    hints_.AlwaysOnHover(number, [this] { return NumberHint(); });
    OnPress(number, [this, stat] {
        ordering_.Pick(stat);
        ShowPositions();
    });
    // In Qt a double click begins with an ordinary press, so Pick has already run on this stat
    // when PutFirst is called.
    OnDoubleClick(number, [this, stat] {
        ordering_.PutFirst(stat);
        ShowPositions();
    });
    return number;
}

QLayout* StatOrderDialog::Buttons()
{
    auto* row = new QHBoxLayout;
    // The index makes the object name, while the order of the calls makes the order on screen:
    // Select, with 3, stands before Reset, with 2. A null hint leaves the button without one, as
    // for Print.
    const auto add = [&](int index, const char* caption, const char* hint, auto command) {
        auto* button = new Button(Indexed("Command1", index), caption, this);
        row->addWidget(button);
        if (hint)
            hints_.AlwaysOnHover(button, hint);
        connect(button, &Button::clicked, this, Guarded(this, command));
    };
    add(0, "OK", "OK to save your current settings", [this] { Save(); });
    add(1, "Cancel", "Cancel to discard your current settings", [this] { Cancel(); });
    add(3, "Select", "Select to select a new starting sequence for ordering", [this] { ordering_.EndSequence(); });
    add(2, "Reset", "Reset to reset current settings to factory default", [this] { Reset(); });
    add(4, "Print", nullptr, [this] { Print(); });
    return row;
}

// Call this after each change to ordering_, as the labels do not follow it by themselves. It also
// renews the hint in the status line.
void StatOrderDialog::ShowPositions()
{
    for (const Stat stat : AllStats)
        numbers_[stat]->setNum(ordering_.PositionOf(stat));
    status_->setText(NumberHint());
}

QString StatOrderDialog::NumberHint() const
{
    // There is no counter until a sequence has begun. With a counter of 5 the hint offers position
    // 6. Once the next position reaches LastPosition the text is a fixed one, whose number is not
    // computed.
    const std::optional<int> counter = ordering_.Counter();
    if (!counter)
        return "Click on any stat # box to start ordering from.  Double click to set to 1.";
    if (*counter + 1 >= StatOrdering::LastPosition)
        return "Click on any stat # for next position 92.  Double click to set to 1. Exit form to reselect";
    return "Click on any stat # for next position " + QString::number(*counter + 1) +
           ".  Double click to set to 1. Press [Select] to reselect";
}

void StatOrderDialog::Save()
{
    if (Attempt(this, [this] {
            // Throwing the remembered error inside Attempt reports it again and skips the save,
            // and the dialog stays open because accept is not reached.
            if (unread_)
                throw *unread_;
            SaveStatOrder(ordering_.Order());
        }))
        accept();
}

void StatOrderDialog::Cancel()
{
    if (AskOkCancel(this, "Are you sure you want to exit without saving changes ?"))
        reject();
}

void StatOrderDialog::Reset()
{
    if (!AskOkCancel(this, "Are you sure you want to reset the stat order ?"))
        return;
    // The stored order goes first, so that Load no longer meets it. If this throws, unread_ is
    // still set and Save remains blocked.
    ResetStatOrder();
    unread_.reset();
    ordering_ = StatOrdering::Load();
    ShowPositions();
    // Run through exec the dialog is modal and closes after a reset. Opened with show it stays,
    // displaying the new positions.
    if (isModal())
        accept();
}

void StatOrderDialog::Print()
{
    status_->setText("Printing Stat Headings and Order");
    // The dialog itself is handed to the printer, so positions that have not been saved are
    // printed too.
    if (printer_.ShowSetupDialog(this))
        printer_.PrintImage(*this);
}

} // namespace volley
