/*
 * Shows the help texts for newcomers: one message on viewing the sample team's stats, and two on
 * adding a first match. Nothing here remembers whether a text has been shown, so that is up to the
 * caller.
 */
#include "gameform/entry/first_use.h"

#include "controls/messages.h"

namespace volley {

void ExplainSampleTeam(QWidget* window)
{
    // The words in brackets name controls of the form, such as the MATCH button and the Attack
    // Type list, so a caption changed there has to be changed here too. The adjoining literals
    // join into one string without a gap, so each piece must bring its own space or \r at the end.
    ShowMessage(window, "To view the match totals press [Match]\r"
                        "To view any game in the match press the Game [1][2][3][4][5] buttons\r\r"
                        "To view any rotation select any rotation in the [Rotations] list\r\r"
                        "To view any attack select any attack in the [Attack Type] list\r\r"
                        "Select [All Rotations] or [All Attacks] to view totals for those categories\r\r"
                        "Note: you can't edit stats if [Match],[All Rotations] or [All Attacks] is selected.  "
                        "These selections are for viewing only");
}

void ExplainFirstMatch(QWidget* window)
{
    // The choice between the two ways of working comes first, in a message with its own title,
    // ahead of the steps.
    ShowMessage(window,
                "Ready to add the first Match.\r\r"
                "There are two methods for entering matches.\r\r"
                "1. Enter matches as they are played (recommended)\r\r"
                "2. Enter your entire schedule upfront\r\r"
                "We suggest that you add Matches as they are played.  If you create your complete schedule upfront "
                "remember that you can't change the Match order in the Match List box. If you have a rainout or "
                "schedule change simply change the date for the match.  You can sort matches by date after you use "
                "the print match schedule command.",
                {"Before You Start"});
    // These steps repeat the rule that totals are for viewing only, which ExplainSampleTeam also
    // states; the two texts need to agree.
    ShowMessage(window,
                "To enter game data :\r"
                "1. Enter the opponent's name, date, time and game information (type, location, notes)\r"
                "2. Drag players from the <Select Player> List into the Game <Line Up> box if they played in the "
                "match\r"
                "3. Select games 1-5 by clicking on the game number buttons ( top right of screen next to <MATCH>)\r"
                "4. Select a Rotation and Attack ( or set to 1 )\r"
                "5. Enter statistics for each player\r"
                "6. Change games, rotations, attacks and continue entering player data during or after the game\r\r"
                "Note: If you do not wish to breakdown stats by rotation or attack choose rotation 1 and attack 1 for "
                "all your data entries\r"
                "You can't enter data for (Match), (All) rotations or (All) Attacks.  Those choices are for viewing "
                "the data only. \r\r"
                "To track stats during a live game press the <GAME MODE SCORING> button at the bottom of the screen "
                "next to the Ruvireball Icon for automatic scoring and rotating",
                {"How to enter matches"});
}

} // namespace volley
