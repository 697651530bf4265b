/*
 * Holds the script of the Team Form tour as plain data, which the assistant walks through by
 * index. A step gives its text, the names of the controls to blink, the control to receive the
 * focus and the manner of blinking. The first part describes the forms and the buttons; the second
 * has the user fill in the team's fields and then a first player's, with the focus moving along to
 * the field in question. The order is therefore the order of the work: the Add button comes before
 * the player's fields, and the Save button after them.
 */
#include "teamform/assistant_steps.h"

namespace volley {

using Effect = AssistantStep::Effect;

// Entries without field names give text, blinking, focus and effect in that order. Blinking may
// list several names parted by blanks: the six record labels vanish together for 150 ms in each of
// five passes, 750 ms in all, while the three switcher buttons take 3 x 100 ms a pass, 1.5 seconds
// in all. A focus name must belong to a control on the form, because it is used without a check,
// and FocusAndBlink needs one. Adding or removing an entry changes the indices, so
// AssistantStepCount and AddPlayerStep have to be kept in agreement with the table.
const std::array<AssistantStep, AssistantStepCount> AssistantSteps{{
    {"The VexloStats Assistant\n\nReady to start demo..\n\nClick [Next] to start"},
    {.text = "VexloStats consists of:\n1. TEAM FORM > to enter players\n2. GAME FORM > to enter game stats\n3. STAT "
             "VIEWER > to View-Sort-Print stats.\n\nMove between forms by pressing the icons on the main tool bar.",
     .blinking = "GroupPushForm_1 GroupPushForm_2 GroupPushForm_3",
     .effect = Effect::Switcher},
    {.text = "Each form uses a combination of MENUS, TEXT FIELDS, COMMAND BUTTONS, LIST BOXES AND CHECK BOXES.",
     .effect = Effect::None},
    {"TEXT FIELDS are used to enter your player's data.  To select a text box to enter or change data use the <Tab> "
     "key, <Shift><Tab> or click in the box.",
     "txtName"},
    {"LIST BOXES contain multiple records which can be selected for viewing/editing.  Use the up and down arrows on "
     "the keyboard to scroll thru players or click on any player's name.",
     "lstPlayers"},
    {"COMMAND BUTTONS are used to execute specific tasks.\n\nThe ADD button adds new players to the team. \n\nClick on "
     "button or press <alt>+<Underlined letter> to activate",
     "cmdAddPlayer"},
    {"The SAVE Button stores the new or edited player data to the disk", "cmdSavePlayer"},
    {"The DELETE Button removes a player from the team. This choice should only be used if a player did not play in "
     "any games",
     "cmdDeletePlayer"},
    {"The [ROSTER] Button lists the team roster in a text editor where it can be viewed, changed or printed",
     "cmdRoster"},
    {"The [PLAYER] Button calculates stats for the selected player.\n[TEAM] compiles a team summary",
     "cmdStats cmdTeamStats"},
    {"The UP and DOWN scroll bar changes the selected player's position in the default player order.", "VScrollG"},
    {"The [EXIT] Team button checks for unsaved data, closes the current team and returns to the Main Menu",
     "cmdTeamClose"},
    {"The [Line up] button brings up a court layout screen where you can drag and drop your players on the court for "
     "game planning.",
     "cmdField"},
    {"This is your team's overall record including wins, losses, ties, total games won and lost and win/loss ratio.  "
     "Each will be calculated automatically based on game data",
     "lblTeamStats_1 lblTeamStats_2 lblTeamStats_3 lblTeamStats_4 lblTeamStats_5 lblTeamStats_6"},
    {"This is total # of active players.\nCalculated based on total # players in the list box", "lblTeamStats_0"},
    {.text = "Ready to Enter Team Name and Player information", .effect = Effect::None},
    {"Enter or Edit the Team Name\nNote: this value appears on all team printouts", "txtTeam", "txtTeam"},
    {"Enter/Edit the year of the season\nThis value appears on all team printouts", "txtTeamYear", "txtTeamYear"},
    {"Enter/Edit the number of player allowed on the court in an official game", "txtInnings", "txtInnings"},
    {"Ready to Add Players to Team\nPress the Add button\nClick, press <Enter> or <alt><A> activate", "cmdAddPlayer",
     "cmdAddPlayer"},
    {"Enter player's name\nHit <enter> when complete.\n\nHint: You can create a player called < Opponents > to track "
     "your Opponent's game stats.  You must spell it EXACTLY as shown (no <>)",
     "txtName", "txtName"},
    {"Enter player's mailing address\nHit <enter> when complete", "txtAddress", "txtAddress"},
    {"Enter City\nHit <enter> when complete", "txtCity", "txtCity"},
    {"Enter State\nHit <enter> when complete", "txtState", "txtState"},
    {"Enter Zip code\nHit <enter> when complete", "txtZip", "txtZip"},
    {"Enter Phone #\nHit <enter>  when complete\n\nHint: You can enter more than 1 number.\nexample:\nwk 222-1212 home "
     "333-1313",
     "txtPhone", "txtPhone"},
    {"Select Position\nHit <enter> when complete.\n\nHint: If a player no longer plays on the team but has played in a "
     "few games, then mark his position as (Off Team)",
     "PanelPosition", "cmbPosition"},
    {"Press Save Player\nClick, <enter>, or <alt><S> to execute", "cmdSavePlayer", "cmdSavePlayer",
     Effect::FocusAndBlink},
    {"Congratulations!\nYou can now enter player data.  Press the Add button to continue\nHit <Next> to continue <esc> "
     "to hide the assistant",
     "cmdAddPlayer", "cmdAddPlayer"},
}};

} // namespace volley
