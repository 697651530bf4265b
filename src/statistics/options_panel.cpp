/*
 * Builds the tab of report options from four tables, one for each group box. ReportOptionsPanel
 * sets the groups side by side under a bold heading, and OptionGroup makes a check box for each
 * table row, bound to that option's flag in the report definition. The bindings carry the value
 * between box and flag, so no code here reads a box back. Both the flag and the box's name are
 * found from the option's number.
 */
#include "controls/basics.h"
#include "statistics/filter_panels.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace volley {
namespace {

using enum ReportOption;

// Moving a row within a table or to another one changes where its box stands and nothing else,
// since neither flag nor name depends on the row's place.
struct OptionEntry {
    ReportOption option;
    const char* caption;
    const char* hint;
};

const std::vector<OptionEntry> SectionOptions{
    {Offense, "Offense", "Click to turn on/off all selected Offensive ( Attacks and Assists ) stats"},
    {Defense, "Defense", "Click to turn on/off all selected Defensive (Blocks and Digs)  stats"},
    {ServingPassing, "Serving/Passing", "Click to turn on/off all Serving and Passing stats"},
    {GameUserDefined, "Game/User Defined", "Click to turn on/off all Game and User Defined stats"},
    {SeparateReports, "Separate Reports",
     "Click to make separate stat reports or to combine all selected stats into one report"},
};

const std::vector<OptionEntry> PlayerOptions{
    {PlayerNumbers, "Player Numbers", "Click to turn on/off player uniform numbers"},
    {Age, "Age", "Click to turn on/off the display of player's ages"},
    {Grade, "Grade", "Click to turn on/off the display of player's grades"},
    {Height, "Height", "Click to turn on/off the display of player's heights"},
    {ShowCoaches, "Show Coaches", "Click to Display players marked as < Coach > in reports"},
    {OpponentsStats, "Opponent's Stats",
     "Click to turn on/off the Opponent's stats if you have a player called Opponents"},
    {GroupCutAndTraded, "Group Cut and Traded",
     "Group all players who were cut or traded from the team. (called Others)"},
};

const std::vector<OptionEntry> MatchOptions{
    {ShowGameDates, "Show Game Dates", "Click to turn on/off the display of the Game Dates"},
    {ShowGameTypes, "Show Game Types", "Click to turn on/off the game types (Season, Playoffs, etc.)"},
    {TrimOpponentNames, "Trim Opponent Names", "Click to trim opponent's team names to 15 characters"},
    {BoxScores, "Box Scores", "Click to turn on/off the individual games scores when printing single matches"},
};

const std::vector<OptionEntry> ColumnOptions{
    {Percentages, "Percentages (x 100) ", "Click to toggel display of averages between .500 and 500"},
    {AbbreviatedHeadings, "Abbreviated Headings ",
     "Click to toggel stat heading from full descriptions to abbreviations"},
    {DisplayStatKey, "Display Stat Key",
     "Click to turn on/off the display of the stat discriptions if Abbreviated headings is on"},
    {UserDefinedHeadings, "User Defined Headings", "Click to use your own custom heading file (headings.inf)"},
    {AutoAdjustGrid, "Auto Adjust Stat Grid ", "Click to turn on/off automatic grid width adjustment"},
};

QGroupBox* OptionGroup(FilterContext& context, const QString& title, const std::vector<OptionEntry>& entries)
{
    auto* group = new QGroupBox(title);
    auto* column = new QVBoxLayout(group);
    for (const OptionEntry& entry : entries) {
        // This refers to the element in the definition itself, not to a copy, so the definition
        // must outlive the boxes bound to it.
        bool& on = context.definition.options[static_cast<std::size_t>(entry.option)];
        QCheckBox* box = context.bindings.Check(OptionName(entry.option), entry.caption, on);
        // Box Scores starts greyed out, whichever table lists it, while the other options start
        // enabled.
        box->setEnabled(entry.option != BoxScores);
        context.hints.OnHover(box, entry.hint);
        column->addWidget(box);
    }
    // The tables hold 5, 7, 4 and 5 rows. The stretch takes the spare height in the shorter
    // groups, whose boxes would otherwise be spread apart.
    column->addStretch();
    return group;
}

} // namespace

// Renumbering the enum renames the boxes, so look a box up through this function and not by a
// literal name.
QString OptionName(ReportOption option)
{
    return Indexed("chkStats", static_cast<int>(option));
}

QLayout* ReportOptionsPanel(FilterContext& context)
{
    auto* groups = new QHBoxLayout;
    groups->addWidget(OptionGroup(context, "Sections", SectionOptions));
    groups->addWidget(OptionGroup(context, "Players", PlayerOptions));
    groups->addWidget(OptionGroup(context, "Matches", MatchOptions));
    groups->addWidget(OptionGroup(context, "Columns", ColumnOptions));

    auto* heading = new Label("lblOptions", "Report Options");
    SetBold(*heading);
    auto* panel = new QVBoxLayout;
    panel->addWidget(heading);
    // With stretch 1 the groups take the extra height and the heading keeps its own.
    panel->addLayout(groups, 1);
    return panel;
}

} // namespace volley
