/*
 * Builds the row of ribbons and keeps it in step with the program. Apart from the Auto Help
 * ribbon, they are made by Add, which runs the command through Attempt and then calls Refresh.
 * Refresh works out afresh what is enabled, shown and pressed, from the open team, the open
 * windows and the working child. Hints pass through ShowHint, which sends them to the status line
 * while no team is open and otherwise to the working form.
 */
#include "frame/toolbar.h"

#include "controls/events.h"
#include "controls/look.h"
#include "controls/messages.h"
#include "controls/twips.h"
#include "frame/errors.h"
#include "frame/main_menus.h"
#include "frame/progress.h"

#include <QPainter>

namespace volley {
namespace {

// One window that the switcher can bring up. `index` becomes part of the ribbon's object name, and
// `caption` is what the panel beside the ribbons shows while that window is the working one.
struct Switch {
    int index;
    WindowId window;
    const char* picture;
    const char* toolTip;
    const char* caption;
    const char* hint;
};

// The rows stand in toolbar order. Index 4 is missing because AddSwitcher gives it to the Stat
// Filter ribbon, which runs a filter instead of switching to a window.
constexpr Switch Switches[] = {
    {0, WindowId::Planner, "planner", "Practice Planner", "Planner", ""},
    {1, WindowId::TeamForm, "team", "Team Form", "Team:", "Display the Team Form"},
    {2, WindowId::GameForm, "game", "Game Form", "Games:", "Display the Game Form"},
    {3, WindowId::StatViewer, "stats", "Stat Viewer", "Stats:", "Display the Stat Viewer"},
    {5, WindowId::GraphViewer, "graph", "Graphics Viewer", "Graph:", "Display the Graphics Viewer"},
};

} // namespace

// The ribbons' commands keep references to `teams` and `switcher`, so both must outlive the
// toolbar. The Add calls append to the row, so their order is the order on screen.
Toolbar::Toolbar(Workspace& workspace, Shell& shell, ChildArea& area, TeamCommands& teams, FormSwitcher& switcher)
    : workspace_(workspace), shell_(shell), area_(area)
{
    setObjectName("Picture1");
    row_->setContentsMargins(4, 1, 4, 2);
    row_->setSpacing(1);

    AddTeamRibbons(teams);
    AddGap();
    AddEditRibbons();
    AddGap();
    Add("Cascade3D1_0", "cascade", "Cascade or Maximize", "Cascade open forms or maximize the current form",
        [&switcher] { switcher.CascadeOrMaximise(); });
    AddHelpRibbon();
    AddGap();
    AddSwitcher();

    planTypes_->setToolTip("Switch Plan Types");
    planTypes_->setPlaceholderText("Practice Plan");
    planTypes_->setMinimumWidth(Pixels(2355));
    planTypes_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row_->addSpacing(6);
    row_->addWidget(planTypes_);
    row_->addStretch();
}

void Toolbar::AddTeamRibbons(TeamCommands& teams)
{
    Add("GroupPush3D1_3", "new", "New Team", "Create a new team", [&teams] { teams.New(); });
    open_ =
        Add("GroupPush3D1_0", "open", "Open Team", "Open an existing team file for edit", [&teams] { teams.Open(); });
    save_ = Add("GroupPush3D1_1", "save", "Save", "Save team file changes", [this] {
        // Save goes to whichever child is working; with none, the click does nothing.
        if (ChildWindow* window = area_.WorkingChild())
            window->Save();
    });
}

void Toolbar::AddEditRibbons()
{
    const auto run = [this](Shell::Edit command) { return [this, command] { shell_.Run(command); }; };
    // Print and Copy pass functions as hints, because their texts depend on the printer and the
    // working form at the moment of hovering.
    print_ = Add(
        "GroupEdit3D1_0", "print", "Print", [this] { return PrintHint(); }, run(Shell::Edit::Print));
    Add(
        "GroupEdit3D1_1", "copy", "Copy", [this] { return CopyHint(); }, run(Shell::Edit::Copy));
    Add("GroupEdit3D1_2", "cut", "Cut", "Cut selected text to the clipboard", run(Shell::Edit::Cut));
    Add("GroupEdit3D1_3", "paste", "Paste", "Paste current clipboard text to the active cell", run(Shell::Edit::Paste));
}

void Toolbar::AddHelpRibbon()
{
    help_ = new Ribbon("Help3D1", "help", "Auto Help", Ribbon::Kind::Latching);
    row_->addWidget(help_);
    // `toggled` also fires when SetAutoHelp sets the ribbon from code. The setting has been stored
    // by then, so the test lets only a click through to PressAutoHelp.
    connect(help_, &Ribbon::toggled, this, [this](bool on) {
        if (on != shell_.AutoHelp())
            PressAutoHelp(on);
    });
    // Unlike the hints set up in Add, this one shows with Auto Help off too, since it tells how to
    // turn it on.
    OnHover(help_, [this] {
        ShowHint(shell_.AutoHelp() ? "The ? button turns on/off auto help" : "Use the ? button to turn on auto help",
                 true);
    });
}

void Toolbar::AddSwitcher()
{
    for (const Switch& entry : Switches) {
        // The command may hold `entry` by reference because the table is static and outlives the
        // loop.
        Ribbon* ribbon = switches_[entry.window] =
            Add(Indexed("GroupPushForm", entry.index), entry.picture, entry.toolTip, entry.hint,
                [this, &entry] { shell_.SwitchTo(entry.window); });
        ribbon->setCheckable(true);
    }
    filter_ = Add("GroupPushForm_4", "filter", "Stat Filter", "Display the Stat Filter dialogue window", [this] {
        form_->setText("Filter:");
        shell_.RunFilter();
    });
    filter_->setCheckable(true);
    // Add put the filter at the end, so it is moved in front of the graph ribbon: planner, team,
    // game, stats, filter, graph.
    row_->removeWidget(filter_);
    row_->insertWidget(row_->indexOf(switches_[WindowId::GraphViewer]), filter_);

    form_->setAlignment(Qt::AlignCenter);
    form_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A fixed width keeps the ribbons from shifting when the caption changes.
    form_->setFixedWidth(form_->fontMetrics().horizontalAdvance("Games:") + 18);
    row_->insertWidget(row_->indexOf(switches_[WindowId::TeamForm]), form_);
}

void Toolbar::AddGap()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFixedSize(9, 18);
    SetColours(*line, colours::Edge);
    row_->addWidget(line);
}

Ribbon* Toolbar::Add(const QString& name, const QString& picture, const QString& toolTip, const Hints::Text& hint,
                     const std::function<void()>& command)
{
    auto* ribbon = new Ribbon(name, picture, toolTip);
    row_->addWidget(ribbon);
    // Refresh follows even when Attempt reports a failure. It also resets the check mark that a
    // click toggles on a checkable ribbon, so the mark shows the working window and not the last
    // click.
    connect(ribbon, &Ribbon::clicked, this, [this, command] {
        Attempt(this, command);
        Refresh();
    });
    OnHover(ribbon, Guarded(this, [this, ribbon, hint] {
                if (!shell_.AutoHelp())
                    return;
                // Over Print with the Stat Viewer working, the pages are counted instead of a hint
                // being shown.
                if (ribbon == print_ && area_.Working() == WindowId::StatViewer)
                    shell_.Printing().CountPrintPages();
                else
                    ShowHint(hint());
            }));
    return ribbon;
}

void Toolbar::SetAutoHelp(bool on)
{
    // `exchange` stores the new value and returns the old one, so a call that repeats the present
    // value sets the ribbon but announces nothing.
    const bool changes = std::exchange(workspace_.settings.autoHelp, on) != on;
    help_->setChecked(on);
    if (changes) {
        ShowHint(on ? "Auto Help is on.  Move the mouse pointer over any object on form for help."
                    : "Auto Help is now off",
                 true);
    }
}

void Toolbar::PressAutoHelp(bool on)
{
    SetAutoHelp(on);
    if (on && !workspace_.open)
        ShowMessage(this, "Open a new or existing Team by selecting the <File> menu");
}

void Toolbar::Refresh()
{
    const bool hasTeam = workspace_.open.has_value();
    const bool hasViewer = shell_.IsOpen(WindowId::StatViewer);
    const std::optional<WindowId> working = area_.Working();
    // Stays true once a team has been seen. Without a team, Save is thus enabled until the first
    // one is opened; after a team has closed, it needs a working window.
    hadTeam_ |= hasTeam;

    open_->setEnabled(!hasTeam);
    // A plan, and a report of it, can be saved without a team.
    save_->setEnabled(hasTeam || !hadTeam_ || working.has_value());
    print_->setIcon(Picture(workspace_.printer.IsHolding() ? "print-held" : "print"));

    form_->setVisible(hasTeam);
    switches_[WindowId::TeamForm]->setVisible(hasTeam);
    switches_[WindowId::GameForm]->setVisible(hasTeam);
    switches_[WindowId::StatViewer]->setVisible(hasTeam || hasViewer);
    switches_[WindowId::GraphViewer]->setVisible(hasViewer);
    filter_->setVisible(hasViewer);
    filter_->setChecked(false);
    planTypes_->setVisible(shell_.IsOpen(WindowId::Planner));

    for (const Switch& entry : Switches) {
        // With no working window, no row matches: all the switches come up unpressed and the panel
        // keeps its last caption.
        switches_[entry.window]->setChecked(entry.window == working);
        if (entry.window == working)
            form_->setText(entry.caption);
    }
}

void Toolbar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(0, height() - 1, width(), 1, colours::Edge);
}

// With a team open, the hint is dropped when no child is working or when the Planner is. The
// Graphics Viewer gets only hints sent with `alsoInGraph`, as those about Auto Help itself are.
void Toolbar::ShowHint(const QString& text, bool alsoInGraph)
{
    const std::optional<WindowId> working = area_.Working();
    if (!workspace_.open)
        shell_.Status().SetStatusLine(text);
    else if (working && working != WindowId::Planner && (working != WindowId::GraphViewer || alsoInGraph))
        area_.WorkingChild()->ShowHint(text);
}

QString Toolbar::PrintHint() const
{
    if (!workspace_.printer.IsHolding())
        return "Print current form to the printer";
    return area_.Working() == WindowId::GameForm
               ? "Printer contains unprinted data.  Move to the Team form or Stat Viewer to eject page"
               : "Printer contains unprinted data.  Click to print the current form. <ctrl-e> formfeed";
}

QString Toolbar::CopyHint() const
{
    // The order of the tests matters: the Team Form is looked up and dereferenced only once it is
    // known to be the working window.
    const bool court = area_.Working() == WindowId::TeamForm && OffersTeamForm(workspace_, shell_) &&
                       shell_.Find<TeamWindow>()->ShowsCourt();
    return court ? "Copy the current field layout to the clipboard" : "Copy selected text to the clipboard";
}

} // namespace volley
