/*
 * Assembles the game form from its panels and connects them with the menus and the row of command
 * buttons. After construction the form needs Load, which opens the team's matches, and then
 * Appeared, which shows the first match or starts a new one. The flag opened_ records that the
 * matches were read, and the later steps up to Unload depend on it. Changes in the model run
 * ShowCommands, which rewords the buttons and menu entries. ConfirmClose saves pending work before
 * the form may go.
 */
#include "gameform/game_form.h"

#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/look.h"
#include "controls/messages.h"
#include "controls/twips.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "frame/errors.h"
#include "frame/progress.h"
#include "gameform/entry/breakdown_choosers.h"
#include "gameform/entry/first_use.h"

#include <QResizeEvent>

#include <utility>

namespace volley {
namespace {

QString SaveCaption(SaveStep step)
{
    return step == SaveStep::AddMatch ? "&Add Match" : step == SaveStep::SavePlayer ? "&Save Player" : "&Save Match";
}

QString ViewCaption(const MatchModel& model)
{
    // On the bench view the button leads back, to the rotations in live scoring and otherwise by
    // cancelling. The focus handler in AddCommandRow compares the button's text with "Add &Player"
    // and "&Cancel", so a new wording must be changed there too.
    if (model.View() == LeftView::Bench)
        return model.IsLive() ? "Rotations" : "&Cancel";
    return model.View() == LeftView::NoPlayers ? "&No Players" : "Add &Player";
}

} // namespace

GameForm::GameForm(Workspace& workspace, Shell& shell)
    : form_(workspace, shell, *this), status_(form_.layout.Place(this, new Panel("lblStatusLine"), {8, 552, 984, 24}))
{
    setObjectName("frmGames");
    setWindowTitle("Game Form");
    setWindowIcon(Picture("game"));
    status_->setContentsMargins(6, 0, 6, 0);
    AddBreakdownChoosers(form_, editor_, header_.Strip());
    AddCommandRow();
    AddMenus();
    connect(&lists_.Matches(), &QAbstractItemView::doubleClicked, this,
            Guarded(this, [this] { reports_.PrintGame(); }));
    connect(&lists_.Lineup(), &QAbstractItemView::doubleClicked, this,
            Guarded(this, [this] { reports_.StoredPlayerStats(); }));
    // ShowCommands uses the buttons and menu entries, so it is connected after both have been
    // made. The ShowMatch call that follows gives the model a match numbered 0, with a time and no
    // selected player.
    form_.Mirror([this] { ShowCommands(); });
    form_.model.ShowMatch(0, {.header = {.time = "6:00 PM"}}, std::nullopt, false);
}

void GameForm::Load()
{
    const Hourglass hourglass;
    ShowHint("Loading Game Form please wait ....");
    stats_.LoadAttackNames();
    // Not wrapped in Attempt: if opening throws, Load ends here and opened_ stays false. Appeared
    // then closes the form, and neither the marks nor a league file are written.
    editor_.Open();
    opened_ = true;
    // A failure with the names or the marks does not stop the loading.
    Attempt(this, [this] { utilities_.LoadStatNames(); });
    // Marks that could not be read are remembered as such, so that StoreMarks does not write the
    // defaults over the stored ones.
    marksUnread_ = !Attempt(this, [this] { stats_.SetMarks(ReadEntryMarks()); });
    StoredFlag& checking = form_.Options().statCheck;
    checking.Set(checking.IsOn());
    utilities_.ShowOptions();

    // At 96 dots per inch a pixel is 15 twips. The form is therefore moved to about 20, 20 if the
    // main window is wider than some 633 pixels and higher than some 486.
    if (const QSize main = form_.shell.Widget()->size(); Twips(main.width()) > 9500 && Twips(main.height()) > 7300)
        parentWidget()->move(Pixels(300), Pixels(300));
}

void GameForm::Appeared()
{
    // With the stored matches unknown, a new one would take the number, and the players' stats, of one of them.
    if (!opened_)
        return Exit();

    // Taken once at the start, so the later steps keep to the same case even after StartNewMatch
    // has worked on the model.
    const bool hasMatches = form_.model.MatchCount() > 0;
    if (hasMatches) {
        editor_.LoadMatch(1);
        form_.Focus(Spot::SaveButton);
    }
    if (SameText(form_.files.MatchFileName(), u"SAMPLE.GAM"))
        ExplainSampleTeam(this);
    if (!hasMatches) {
        ShowHint("Use the Online Assistant for a tutorial of the game form");
        ExplainFirstMatch(this);
        matches_.StartNewMatch();
        // Set after the new match has been started, so that the save button ends up reading "&Add
        // Match".
        form_.model.SetNextSave(SaveStep::AddMatch);
    }
    ShowHint("Game form: <ctrl><X> to exit. <tab> to move. <shift><alt><?> help");
}

void GameForm::Print()
{
    ShowHint("Printing Game form");
    ShowMessage(this, "To print a game summary use the menu Games > Print Current Game.  "
                      "The print icon will just print a raster image of this form");
    form_.workspace.printer.PrintImage(*this);
}

void GameForm::ShowHint(const QString& text)
{
    status_->setText(text);
}

// Returns false to keep the form open. A failed save refuses the first attempt to close, but a
// second failure in a row lets the form go, so that a file that cannot be written does not trap
// the user.
bool GameForm::ConfirmClose()
{
    if (!editor_.RequirePlayerSaved(QMessageBox::Critical))
        return false;
    if (HasPendingMatch()) {
        // Read before saving, because a model change during the save runs ShowCommands, which
        // clears exitFailed_. First failure: repeated is false, the flag becomes true and the form
        // stays. Second failure: both are true and the code goes on to StoreMarks. A result that
        // is neither Saved nor Failed keeps the form open and clears the flag.
        const bool repeated = exitFailed_;
        const SaveResult result = editor_.SaveMatchAndPlayer();
        exitFailed_ = result == SaveResult::Failed;
        if (result != SaveResult::Saved && !(exitFailed_ && repeated))
            return false;
    }
    StoreMarks();
    return true;
}

void GameForm::StoreMarks()
{
    // Skipped if the matches were never opened or the marks could not be read, as the stored marks
    // would be lost. A failed write does not hold up the closing.
    if (opened_ && !marksUnread_)
        Attempt(this, [this] { WriteEntryMarks(stats_.Marks()); });
}

void GameForm::Unload()
{
    // Without opened matches there is nothing to make a league file from, and the team record
    // below is not recalculated either. The team window is still shown if it exists.
    if (opened_ && form_.Options().leagueOnExit.IsOn())
        reports_.MakeLeagueFile();
    if (TeamWindow* team = form_.shell.Find<TeamWindow>()) {
        form_.shell.Show(WindowId::TeamForm);
        if (opened_)
            team->CalcTeamRecord();
    }
}

void GameForm::resizeEvent(QResizeEvent* event)
{
    header_.HideSpin();
    // While the notes page forbids scaling, the controls keep their present size. A later resize
    // scales to the size it reports itself.
    if (notes_.AllowsScaling())
        form_.layout.ScaleFormControls(event->size());
}

// The first text of an entry is the key by which ShowCommands and Utilities find it, as in
// menus_["mnuGameType_11"]. Renaming one means changing those places too.
void GameForm::AddMenus()
{
    // These helpers return a handler that holds its own copy of the page or list, because the
    // parameter is gone by the time the entry is clicked.
    const auto page = [this](Page shown) { return [this, shown] { BrowseTo(shown); }; };
    const auto edit = [this](MatchList list) { return [this, list] { utilities_.EditList(list); }; };
    // clang-format off
    menus_.Add(Submenu("mnuGames", "&Matches", {
        {"mnuAddGame", "Add a &New Match", [this] { matches_.AddOrSave(); }},
        {"mnuSaveGame", "&Save Current Match", [this] { matches_.AddOrSave(); }},
        {"mnuDeleteGame", "&Delete Selected Match", [this] { matches_.Delete(); }},
        {"mnuForfeitGame", "&Enter a Forfeit Match", [this] { matches_.Forfeit(); }},
        Separator(),
        {"mnuPrintGame_1", "&Print Current Game", [this] { reports_.PrintGame(); }, Qt::CTRL | Qt::Key_P},
        {"mnuPrintGame_2", "Print &Current Match", [this] { reports_.PrintMatch(); }},
        {"mnuPrintSchedule", "Print &Match Schedule", [this] { reports_.Schedule(); }},
        Separator(),
        {"mnuGameReturn", "&Exit", [this] { Exit(); }, Qt::CTRL | Qt::Key_X},
    }));
    // The last match is looked up when the entry is clicked, so matches added since the menu was
    // built are counted.
    menus_.Add(Submenu("mnuView", "&View", {
        {"mnuFirstGame_0", "&First Match", [this] { matches_.Browse(1); }},
        {"mnuFirstGame_1", "&Last Match", [this] { matches_.Browse(form_.model.MatchCount()); }},
        {"mnuFirstGame_2", "&Match Number", [this] { matches_.BrowseByNumber(); }},
        Separator(),
        {"mnuFirstGame_4", "&Player Stats", page(Page::Basic)},
        {"mnuFirstGame_5", "&Game Stats", page(Page::Game)},
        {"mnuFirstGame_6", "&Chart Stats", page(Page::Chart)},
        {"mnuFirstGame_7", "Match &Notes", page(Page::Notes)},
    }));
    menus_.Add(Submenu("mnuPlayerS", "&Players", {
        {"mnuAddPlayer", "&Add to Match Lineup", [this] { lineup_.SwitchView(); }},
        {"mnuRemovePlayer", "&Remove from Match Lineup", [this] { lineup_.Remove(); }},
    }));
    // The entry for the current drive passes no letter, which is also how Unload calls
    // MakeLeagueFile.
    menus_.Add(Submenu("mnuStats", "Co&mpile Stats", {
        {"mnuTeam", "&Team Stats", [this] { reports_.TeamStats(); }},
        {"mnuPlayer", "&Selected Player Stats", [this] { reports_.PlayerStats(); }},
        {"mnuCurrentGame", "&Current Game or Match", [this] { reports_.PrintGame(); }},
        {"mnuGameTotals", "Multi &Match Stat Summary", [this] { reports_.Summary(); }},
        Separator(),
        Submenu("mnuLeague", "Prepare a &League Stats Disk", {
            {"mnuLeagueA_1", "&Current Drive", [this] { reports_.MakeLeagueFile(); }},
            {"mnuLeagueA_2", "&A Drive", [this] { reports_.MakeLeagueFile(u'A'); }},
            {"mnuLeagueA_3", "&B Drive", [this] { reports_.MakeLeagueFile(u'B'); }},
            {"mnuLeagueA_4", "Make League Disk on Exit", [this] { utilities_.ToggleLeagueOnExit(); }},
        }),
    }));
    // The check marks of the switches here are set by Utilities::ShowOptions and ShowSwitch, not
    // by the menu's construction.
    menus_.Add(Submenu("mnuUtility", "&Utilities", {
        {"mnuGameType_3", "Change &User Defined Stats", [this] { utilities_.EditStatNames(); }},
        {"mnuGameType_4", "Edit &Match Type file", edit(MatchList::Types)},
        {"mnuGameType_5", "Edit &Location file", edit(MatchList::Locations)},
        {"mnuGameType_6", "Edit User &Defined file", edit(MatchList::Officials)},
        {"mnuGameType_7", "Edit &Opponents file", edit(MatchList::Opponents)},
        Separator(),
        {"mnuGameType_10", "&Stat Checking", [this] { utilities_.ToggleStatChecking(); }},
        {"mnuGameType_11", "&Game Mode Scoring", [this] { live_.Toggle(); }},
        {"mnuShowNumber", "Show Player &Numbers", [this] { utilities_.ToggleNumbers(); }},
        {"mnuSavePlayer", "&Prompt for Player Save", [this] { utilities_.ToggleSavePrompt(); }},
    }));
    menus_.Add(Submenu("mnuHelp", "&Help", {
        {"mnuGeneral_1", "How to Use", [this] { utilities_.ShowTraining(); }},
        {"mnuAbout", "&About", [this] { form_.shell.ShowAboutBox(); }},
    }));
    // clang-format on
    menus_["mnuRemovePlayer"].setEnabled(false);
}

void GameForm::AddCommandRow()
{
    const Hints& hints = form_.hints;
    hints.OnHover(AddCommand("cmdReturn", "  E&xit ", [this] { Exit(); }), "Click to exit the game form");

    // Made without a caption, like the save and live buttons, since ShowCommands words them from
    // the model.
    viewButton_ = AddCommand("cmdAddPlayer", {}, [this] { lineup_.SwitchView(); });
    OnFocus(viewButton_, [this] {
        if (viewButton_->text() == "Add &Player")
            ShowHint("Adds additional players to the selected game");
        else if (viewButton_->text() == "&Cancel")
            ShowHint("Cancel adding players to game");
    });
    OnHover(viewButton_, [this] {
        if (form_.model.View() != LeftView::Dial)
            form_.hints.Offer("Click to add additional players to the selected game");
    });

    saveButton_ = AddCommand("cmdSaveGame", {}, [this] { matches_.AddOrSave(); });
    SetBold(*saveButton_);
    form_.Mark(Spot::SaveButton, saveButton_);
    hints.OnFocus(saveButton_, [this] { return editor_.SaveHint(); });
    hints.OnHover(saveButton_, "Click to Add a new game, save player changes, and Save Match data");

    liveButton_ = AddCommand("Command1", {}, [this] { live_.Toggle(); });
    // The handler rewords commands_.back(), which is this button as long as it is the last one
    // added. A command added after it would have its caption overwritten instead.
    AddCommand("Command2", "Scroll Off", [this] {
        stats_.ShowSpins(!stats_.ShowsSpins());
        commands_.back()->setText(stats_.ShowsSpins() ? "Scroll Off" : "Scroll On");
    });
}

Button* GameForm::AddCommand(const QString& name, const QString& caption, const std::function<void()>& command)
{
    // QRect::right() is the last column inside, so adding 5 leaves a gap of 4. The first button
    // covers 8 to 67, the second starts at 72, and the next ones at 174, 276 and 378.
    const int left = commands_.empty() ? 8 : form_.layout.PlaceOf(commands_.back()).right() + 5;
    Button* button = form_.layout.Place(this, new Button(name, caption), {left, 504, commands_.empty() ? 60 : 98, 44});
    connect(button, &Button::clicked, this, Guarded(this, command));
    return commands_.emplace_back(button);
}

void GameForm::ShowCommands()
{
    const MatchModel& model = form_.model;
    // A change in the model ends the run of failed saves, so ConfirmClose again refuses the next
    // failure.
    exitFailed_ = false;
    viewButton_->setText(ViewCaption(model));
    saveButton_->setText(SaveCaption(model.NextSave()));
    menus_["mnuPrintGame_1"].setText(model.ShownPage() == Page::Chart ? "Print Graph" : "Print Current Game");
    liveButton_->setText(model.IsLive() ? "End Live" : "Live Score");
    // Compared first, so that the entry is reworded when live scoring starts or ends and not at
    // each change of the model.
    if (menus_["mnuGameType_11"].isChecked() != model.IsLive())
        ShowSwitch(menus_, "mnuGameType_11", "&Game Mode Scoring", model.IsLive());
    // With a player selected the entry is enabled. With none it is disabled if the match has a
    // readable date, and otherwise keeps its last state.
    if (model.Selected() || ParseDate(model.Header().date))
        menus_["mnuRemovePlayer"].setEnabled(model.Selected().has_value());
}

void GameForm::BrowseTo(Page page)
{
    // The page changes after a pending player has been dealt with; otherwise the present page
    // stays.
    if (editor_.RequirePlayerSaved())
        pages_.Choose(page);
}

void GameForm::Exit()
{
    form_.shell.Close(WindowId::GameForm);
}

} // namespace volley
