/*
 * Assembles the form for one open team and switches it between two views, the player's details and
 * the court, which share the roster list. The parts do the work: buttons call the roster, the
 * court or the report commands, and signals carry the results to the header and the assistant. The
 * form itself decides what is visible, where the focus goes and whether it may close. Closing
 * passes through HasPendingMatch and SettleChanges, so that no open question is skipped.
 */
#include "teamform/team_form.h"

#include "controls/events.h"
#include "controls/look.h"
#include "controls/messages.h"
#include "controls/twips.h"
#include "core/files/file_error.h"
#include "core/team/team_record.h"
#include "frame/errors.h"
#include "frame/progress.h"
#include "teamform/assistant.h"
#include "teamform/court_planner.h"
#include "teamform/form_commands.h"
#include "teamform/import_dialog.h"
#include "teamform/team_header.h"

#include <QApplication>
#include <QScopedValueRollback>

#include <functional>

namespace volley {
namespace {

/// In a main window no larger than this, the form fills the desk.
constexpr QSize SmallMainWindow = PixelSize(9500, 7300);
constexpr int RosterWidth = 200;
// The height of the court note until a double click enlarges it.
constexpr int SmallNoteHeight = 44;

QHBoxLayout* MakeRow(QWidget* owner)
{
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins({});
    row->setSpacing(3);
    return row;
}

Label* MakeCourtTitle()
{
    auto* title = new Label("Label3", "LINE-UP ");
    // The last argument makes the font italic; underlining has no argument and is set separately.
    QFont font(title->font().family(), 14, QFont::Bold, true);
    font.setUnderline(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    SetColours(*title, colours::Alert);
    return title;
}

} // namespace

// What AddButton needs for one button: object name, caption, action and hover hint.
struct TeamForm::Command {
    const char* name;
    const char* caption;
    std::function<void()> run;
    const char* hint;
};

// The parts are built from one another: the roster takes the list and the fields, the court takes
// the roster, the commands take the header. C++ initialises members in the order of their
// declaration, so the class must declare them to suit.
TeamForm::TeamForm(Workspace& workspace, Shell& shell)
    : workspace_(workspace), open_(*workspace.open), shell_(shell), hints_(shell.HintsFor(*this)),
      statusLine_(new Panel("lblStatusLine")), header_(new TeamHeader(open_.team, open_.files, hints_)),
      list_(new RosterList(open_, hints_, *statusLine_)), fields_(new PlayerFields(hints_)),
      roster_(new Roster(workspace, shell, *this, *list_, *fields_)),
      court_(new CourtPlanner(workspace, shell, *this, *roster_, list_->List())),
      assistant_(new Assistant(workspace.desktop, shell, *this, fields_->Notes())),
      commands_(new FormCommands(open_, shell, *this, *header_, *roster_))
{
    setObjectName("frmTeamsOpen");
    setWindowTitle("Team Form");
    setWindowIcon(Picture("team"));
    fields_->AddAssistant(assistant_, &assistant_->HelpButton());
    // The roster sends Counted only when players are stored or rearranged, so the first count is
    // set by hand.
    header_->ShowPlayerCount(QString::number(open_.team.players.size()));
    connect(header_, &TeamHeader::Edited, this, [this] { open_.teamChanged = true; });

    auto* middle = new QHBoxLayout;
    middle->setSpacing(12);
    middle->addWidget(MakeRosterColumn());
    middle->addWidget(fields_, 1);
    middle->addWidget(&court_->Board(), 1);
    QWidget* buttonBar = MakeButtonBar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 4);
    layout->addWidget(header_);
    layout->addLayout(middle, 1);
    layout->addWidget(buttonBar);
    layout->addWidget(statusLine_);
    playerView_ = {header_, fields_, buttonBar};
    // MakeRosterColumn has assigned courtView_ above; the board is appended after that, or the
    // assignment would drop it.
    courtView_ << &court_->Board();

    ConnectRoster();
    // Needs save_ and add_, which MakeButtonBar has set.
    ChainBoxes();
    ShowView();
}

QSize TeamForm::sizeHint() const
{
    return QSize(800, 470).expandedTo(minimumSizeHint());
}

Button* TeamForm::AddButton(QBoxLayout& row, const Command& command)
{
    auto* button = new Button(command.name, command.caption);
    button->setMinimumSize(fontMetrics().horizontalAdvance(button->text()) + 14, Pixels(495));
    // Each button's action goes through Guarded, so the commands passed in here need no wrapping
    // of their own.
    connect(button, &Button::clicked, this, Guarded(this, command.run));
    hints_.OnHover(button, command.hint);
    row.addWidget(button, 1);
    return button;
}

QWidget* TeamForm::MakeButtonBar()
{
    auto* bar = Make<QWidget>("Panel3D1");
    QHBoxLayout& row = *MakeRow(bar);
    const auto beginGroup = [&row](const char* caption) {
        row.addSpacing(14);
        row.addWidget(new Label({}, caption));
    };

    AddButton(row, {"cmdTeamClose", "Exit", [this] { Exit(); }, "Exit the team form"});
    lineUp_ = AddButton(
        row, {"cmdField", "Line-Up", [this] { OpenCourt(); }, "Click to display court layout and player positions"});
    beginGroup("Players:");
    save_ = AddButton(row, {"cmdSavePlayer", "&Save", [this] { roster_->PressSave(); },
                            "Save any edits to a player or the player list order"});
    add_ = AddButton(row, {"cmdAddPlayer", "&Add", [this] { roster_->Add(); },
                           "Adds a player to the team.  (up to 100 players per team)"});
    AddButton(row, {"cmdImport", "&Import", [this] { Import(); },
                    "Click to import players from other files. ( VexloStats or Text files )"});
    AddButton(row, {"cmdDeletePlayer", "&Delete", [this] { roster_->Delete(); },
                    "Delete a player from the team who did not play in any games"});
    AddButton(row, {"cmdRoster", "&Roster", [this] { commands_->ShowRosterReport(); },
                    "Print your team's roster to the stat viewer"});
    beginGroup("Stats:");
    AddButton(row, {"cmdStats", " &Player", [this] { commands_->ShowPlayerStats(); },
                    "Print the stats for the selected player"});
    AddButton(row, {"cmdTeamStats", " &Team", [this] { commands_->ShowTeamStats(); },
                    "Print a stat summary for every player on the team and a final team summary"});
    AddButton(row,
              {"cmdNewGame", "&Games", [this] { commands_->OpenGames(); }, "Open the game form for adding game data"});
    return bar;
}

// The column serves both views: the list belongs to both, while the title, the note and the
// buttons around it appear with the court alone.
QWidget* TeamForm::MakeRosterColumn()
{
    auto* buttons = new QWidget;
    QHBoxLayout& row = *MakeRow(buttons);
    AddButton(row, {"cmdFieldClear_0", "C&lear", [this] { court_->Clear(); }, "Click to clear all the positions"});
    AddButton(row, {"cmdFieldClear_1", "&Reset", [this] { court_->Reset(); },
                    "Click to reset and relabel all the position names"});
    AddButton(row, {"cmdFieldQuit", "&Exit", [this] { CloseCourt(); }, "Click to hide the court display"});

    Label* title = MakeCourtTitle();
    QWidget* note = &court_->Note();
    // Only the flag changes here; ShowView then gives the note the room of the list, or takes it
    // back.
    OnDoubleClick(note, [this] {
        noteEnlarged_ = !noteEnlarged_;
        ShowView();
    });
    courtView_ = {title, note, buttons};

    auto* column = new QWidget;
    column->setFixedWidth(RosterWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    layout->addWidget(title);
    layout->addWidget(note, 1);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    return column;
}

void TeamForm::ConnectRoster()
{
    connect(roster_, &Roster::Counted, header_, &TeamHeader::ShowPlayerCount);
    connect(roster_, &Roster::Pressed, assistant_, &Assistant::Advance);
    // In the court view the Add button is hidden with its bar, so the focus stays where it is.
    connect(roster_, &Roster::ReadyToAdd, this, [this] {
        if (!showsCourt_)
            add_->setFocus();
    });
    connect(list_, &RosterList::HelpAsked, this, [this] {
        if (!showsCourt_)
            assistant_->Start();
    });

    ListBox* list = &list_->List();
    connect(list, &ListBox::doubleClicked, this, Guarded(this, [this] { commands_->ShowPlayerStats(); }));
    OnFocus(list, [this] {
        if (!shell_.IsOpen(WindowId::StatViewer))
            shell_.Status().SetStatusLine(
                "Arrows keys to select. <Alt>\x12 changes player list order. <alt><shift><?> help");
    });
    // Given as a function, so that the text is chosen at each hover by the view and the team of
    // that moment.
    hints_.OnHover(list, [this] {
        if (showsCourt_)
            return "Click to select player then drag onto a position. Upper scroll bar changes order.";
        if (HasPlayers())
            return "Click on any player to display player information.  Double click to calculate individual player "
                   "stats.";
        return "Click <Add Player> to add players to your team";
    });
}

/// Enter walks from box to box and on to Save; while the assistant is shown, it goes to the next step instead.
void TeamForm::ChainBoxes()
{
    const QWidgetList chain = header_->Boxes() << fields_->Boxes() << save_;
    // Joins each box to the one after it. Save is the last link and gets no successor.
    for (qsizetype link = 1; link < chain.size(); ++link) {
        OnEnter(chain[link - 1], [this, next = chain[link]] {
            if (!assistant_->Advance())
                next->setFocus();
        });
    }
    // Outside the chain, Enter is taken only when the assistant moves on; otherwise the control
    // handles it as usual, as a new line in the notes, for example. IsEnter is tested first, so
    // other keys never advance the assistant.
    for (QWidget* control : QWidgetList{&fields_->Notes(), save_, add_})
        OnKey(control, [this](const QKeyEvent& key) { return IsEnter(key) && assistant_->Advance(); });

    // Tab takes another way than Enter: it also visits the list, and it ends at the notes rather
    // than at Save.
    const QWidgetList tabs = header_->Boxes() << &list_->List() << fields_->Boxes() << &fields_->Notes();
    for (qsizetype link = 1; link < tabs.size(); ++link)
        setTabOrder(tabs[link - 1], tabs[link]);
}

void TeamForm::Load()
{
    shell_.Status().SetStatusLine("Loading the Team Form..");
    parentWidget()->move(0, 0);
    fields_->Position().Load(open_.files.teamFolder);
    // The position box reports its own failures, but CountRecord only returns its failure, so it
    // is told here.
    if (const std::optional<ErrorNumber> failure = CountRecord())
        ShowErrorMessage(this, *failure);
}

void TeamForm::Appeared()
{
    const QSize room = shell_.Widget()->size();
    // One small dimension is enough to maximise the form.
    if (room.width() <= SmallMainWindow.width() || room.height() <= SmallMainWindow.height())
        parentWidget()->showMaximized();
    if (HasPlayers()) {
        FocusRoster();
        return;
    }
    // From here on the team is empty: help is switched on and the user is led to the team name.
    shell_.SetAutoHelp(true);
    assistant_->Introduce();

    // The box's own hint comes with the focus, which may have to wait until the main window is active again.
    const auto invite = [this] { ShowHint("Press <alt><shift><?> for help.  Press <alt><A>dd to add players"); };
    QWidget* teamName = header_->Boxes().first();
    teamName->setFocus();
    invite();
    // If the focus has to wait, the invitation is shown a second time when it changes. The queued
    // connection lets the box's hint come first and be replaced; the single shot keeps later focus
    // changes from repeating it.
    if (!teamName->hasFocus())
        connect(qApp, &QApplication::focusChanged, this, invite,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void TeamForm::Save()
{
    roster_->Save();
}

void TeamForm::Print()
{
    ShowHint("Printing Team form");
    workspace_.printer.PrintImage(*this);
}

bool TeamForm::Copy()
{
    if (showsCourt_)
        court_->Board().SetCopying(true);
    return true;
}

void TeamForm::CalcTeamRecord()
{
    // The other callers read the matches themselves next, and tell what fails there.
    (void)CountRecord();
}

// A record that can be worked out is shown, and one that cannot is cleared from the header. A
// missing match file is no failure, while another file error clears the record and returns its
// number. The closing status line follows in all these cases.
std::optional<ErrorNumber> TeamForm::CountRecord()
{
    shell_.Status().SetStatusLine("Calculating team record..");
    std::optional<ErrorNumber> failure;
    try {
        if (const std::optional<TeamRecord> record =
                volley::CalcTeamRecord(MatchFile::ReadHeaders(open_.files.MatchPath())))
            header_->ShowRecord(*record);
        else
            header_->LoseRecord();
    } catch (const FileError& error) {
        // A team without matches has no match file, and its figures stay as they are.
        if (error.Number() != ErrorNumber::FileNotFound) {
            header_->LoseRecord();
            failure = error.Number();
        }
    }
    shell_.Status().SetStatusLine(" <alt><X> to exit form. <tab> or <shift><tab> to move. <shift><alt><?> help");
    return failure;
}

void TeamForm::FocusRoster()
{
    list_->List().setFocus();
}

// Works out visibility from showsCourt_ and noteEnlarged_ alone, so callers set these before they
// call it.
void TeamForm::ShowView()
{
    // Hidden first, so that the window never has to make room for both views.
    for (QWidget* part : showsCourt_ ? playerView_ : courtView_)
        part->hide();
    for (QWidget* part : showsCourt_ ? courtView_ : playerView_)
        part->show();
    // An enlarged note displaces the list in the court view only; the player view shows the list
    // whatever the flag says.
    list_->setHidden(showsCourt_ && noteEnlarged_);
    court_->Note().setMaximumHeight(noteEnlarged_ ? QWIDGETSIZE_MAX : SmallNoteHeight);
}

void TeamForm::OpenCourt()
{
    // The result is not needed: the court opens even when the save fails, and the edits stay in
    // their boxes.
    roster_->OfferToSave();
    assistant_->Cancel();
    // The focus moves before ShowView hides the button bar, which holds the button just clicked.
    FocusRoster();
    showsCourt_ = true;
    lineUp_->setText("&Address");
    ShowView();
    court_->Open();
}

// The way out by the court's own button, which also returns to the first player. The import uses
// LeaveCourt, which leaves the selection alone.
void TeamForm::CloseCourt()
{
    LeaveCourt();
    if (HasPlayers())
        roster_->Select(0);
}

void TeamForm::LeaveCourt()
{
    court_->Close();
    showsCourt_ = false;
    lineUp_->setText("&Line-Up");
    // An enlarged note has hidden the list, which must be visible again to take the focus.
    list_->show();
    FocusRoster();
    ShowView();
    assistant_->HelpButton().show();
}

void TeamForm::Import()
{
    // Declining to save does not stop the import; a save that was asked for and failed does.
    if (!roster_->OfferToSave())
        return;
    // A dialog that was merely hidden comes back with its list and is not connected a second time.
    if (!import_) {
        import_ = new ImportDialog(shell_, *roster_, this);
        // By now the boxes hold the imported player. CloseCourt would select the first player and
        // so move away from him, hence LeaveCourt.
        connect(import_, &ImportDialog::Imported, this, [this] {
            if (showsCourt_)
                LeaveCourt();
            shell_.Show(Id);
            activateWindow();
            fields_->FocusName();
        });
    }
    import_->show();
    import_->activateWindow();
}

bool TeamForm::HasPendingMatch() const
{
    const GameWindow* games = shell_.Find<GameWindow>();
    // With no Game form open, no match is pending.
    return games && games->HasPendingMatch();
}

/// A note is stored without a question; one that cannot be stored counts as an unsaved change.
bool TeamForm::SettleChanges()
{
    LayoutNoteBox& note = court_->Note();
    // WriteBack stands first so that it runs whatever else has changed; behind the other tests it
    // could be skipped.
    if (note.WriteBack() && !roster_->PlayerChanged() && !open_.teamChanged)
        return true;
    const Answer answer = AskYesNoCancel(this, "OK To Save Changes To " + open_.files.teamFileName);
    // A No lets the caller go on without saving. After a Yes the note is tried again, and only if
    // it is stored are the player and the team saved; a failure in either keeps the form open.
    return answer == Answer::No || (answer == Answer::Yes && note.WriteBack() && roster_->SaveChanges());
}

void TeamForm::Exit()
{
    if (HasPendingMatch()) {
        ShowMessage(this, "You must save changes in the Game form first", {.icon = QMessageBox::Critical});
    } else if (SettleChanges()) {
        // Lets ConfirmClose, if it runs during this Close, pass without asking again, since after
        // a No the change flags are still set. The rollback restores the old value even when the
        // close is refused.
        const QScopedValueRollback exiting(exiting_, true);
        shell_.Close(Id);
    }
}

bool TeamForm::ConfirmClose()
{
    if (HasPendingMatch()) {
        ShowMessage(this, "You must save changes in the game form first", {.icon = QMessageBox::Critical});
        return false;
    }
    // The Game form must close first; if it refuses, the changes here are not asked about and this
    // form stays.
    return shell_.Close(WindowId::GameForm) && (exiting_ || SettleChanges());
}

void TeamForm::Unload()
{
    // The dialog works on this form's roster, so it goes when the form does.
    if (import_)
        import_->close();
    // Out of sight, no box checks its value any more against a team that is going.
    hide();
}

} // namespace volley
