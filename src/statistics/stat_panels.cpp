/*
 * Builds the offense, serving and defense tabs of the filter dialog from nested lists of stats.
 * Each panel function passes its lists to AddGroup, which places one TickRow per stat in a grid. A
 * row binds a check box to the stat's chosen flag in the report definition, and for an assignable
 * stat MakeLetter adds a clickable letter that edits the stat's section. Captions and letters that
 * can change register with the bindings and are redrawn on refresh, so the context must outlive
 * the widgets.
 */
#include "controls/basics.h"
#include "controls/events.h"
#include "core/settings/definition_files.h"
#include "statistics/filter_panels.h"
#include "statistics/stat_colours.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include <algorithm>

namespace volley {
namespace {

using enum Stat;

/// A user stat is captioned with its name.
struct Tick {
    Stat stat;
    const char* caption = "";
};
using TickColumns = std::vector<std::vector<Tick>>;

// One press on a letter: a stat found in section `from` moves to `to`, and `status` is shown as
// the hint.
struct LetterStep {
    Section from;
    Section to;
    const char* status;
};

// The steps form a ring, each section occurring once as `from`, so four presses come back to the
// start. The step to GameUserDefined must stay last, because a double click takes the last entry.
constexpr LetterStep LetterSteps[] = {{Section::GameUserDefined, Section::Offense, "Set for Attack Report"},
                                      {Section::Offense, Section::Defense, "Set for Blocking Report"},
                                      {Section::Defense, Section::Serving, "Set for Serving Report"},
                                      {Section::Serving, Section::GameUserDefined, "Set for All Reports"}};

Label* MakeLetter(FilterContext& context, Stat stat)
{
    auto* letter = new Label(Indexed("lblWhichUser", NumberOf(stat)));
    letter->setFrameShape(QFrame::StyledPanel);
    letter->setAlignment(Qt::AlignCenter);
    letter->setCursor(Qt::PointingHandCursor);
    // The width follows the font's height, which keeps the box roughly square at whatever font
    // size is in use.
    letter->setFixedWidth(letter->fontMetrics().height() + 6);
    SetColours(*letter, {}, Qt::white);

    ReportDefinition& definition = context.definition;
    Section& section = definition.sections[stat];
    // `definition` is itself a reference, so the capture is bound to the report definition and not
    // to a local that ends with this function. The same holds for `section` below.
    const auto show = [letter, &definition, stat] { letter->setText(SectionLetter(definition, stat)); };
    // `show` and the hints are captured by value because the handlers run long after this function
    // has returned.
    const auto take = [show, &section, &other = definition.otherLetters[stat],
                       hints = context.hints](const LetterStep& step) {
        // Both fields are settled before show runs, since SectionLetter works the letter out from
        // the definition. The order matters: drawn earlier, the label would show the state before
        // the click.
        section = step.to;
        other.clear();
        show();
        hints.Show(step.status);
    };
    context.bindings.OnRefresh(show);
    OnPress(letter, [take, &section] {
        // A stat in Offense moves to Defense with "Set for Blocking Report". A section that no
        // step starts from is left as it is.
        if (const auto* step = std::ranges::find(LetterSteps, section, &LetterStep::from);
            step != std::end(LetterSteps))
            take(*step);
    });
    // The last step is applied without looking at its `from`, so a double click ends at
    // GameUserDefined wherever the stat was, including after the press that began it.
    OnDoubleClick(letter, [take] { take(*std::rbegin(LetterSteps)); });
    return letter;
}

QLayout* TickRow(FilterContext& context, const Tick& tick)
{
    const Stat stat = tick.stat;
    QCheckBox* box =
        context.bindings.Check(Indexed("lblOptStats", NumberOf(stat)), tick.caption, context.definition.chosen[stat]);
    SetColours(*box, StatColour(stat));
    // The names can be read anew between showings, so the caption is fetched at each refresh.
    // QCheckBox takes an ampersand in its text for a shortcut mark, which is why a name typed by
    // the coach passes through Literal.
    if (IsUserStat(stat))
        context.bindings.OnRefresh([box, stat, &context] { box->setText(Literal(context.names.Name(stat))); });

    auto* row = new QHBoxLayout;
    // Stats outside AssignableStats get the check box alone.
    if (std::ranges::count(AssignableStats, stat) > 0)
        row->addWidget(MakeLetter(context, stat));
    row->addWidget(box, 1);
    return row;
}

QGridLayout* AddGroup(QBoxLayout& panel, FilterContext& context, const QString& title, const TickColumns& columns)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    // The place in the lists is the place in the grid: in Attacks, Kill Efficiency is second in
    // the second list and so lands in row 1, column 1.
    for (int column = 0; const std::vector<Tick>& ticks : columns) {
        for (int row = 0; const Tick& tick : ticks)
            grid->addLayout(TickRow(context, tick), row++, column);
        ++column;
    }
    // The row after the last one takes the spare height, so the ticks stay together at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    // The stretch is the number of columns, so on the defense tab Game Stats, with two, weighs as
    // much as Blocking and Digs together.
    panel.addWidget(group, static_cast<int>(columns.size()));
    return grid;
}

} // namespace

QLayout* OffensePanel(FilterContext& context)
{
    auto* panel = new QHBoxLayout;
    AddGroup(*panel, context, "Attacks",
             {{{Kills, "Kills"}, {Attacks, "Attacks"}, {AttackErrors, "Attack Errors"}, {GoodAttacks}},
              {{KillsPerGame, "Kills/Game"}, {KillEfficiency, "Kill Efficiency"}, {AttacksPerGame, "Attacks/Game"}}});
    AddGroup(
        *panel, context, "Assists",
        {{{Assists, "Assists"}, {Sets, "Sets"}, {AssistErrors, "Assist Errors"}, {Points}},
         {{PointsPerGame, "User Def 2/G"}, {AssistsPerGame, "Assists/Game"}, {AssistEfficiency, "Assist Efficiency"}}});
    return panel;
}

QLayout* ServingPanel(FilterContext& context)
{
    auto* panel = new QHBoxLayout;
    AddGroup(*panel, context, "Serving",
             {{{Aces, "Aces"},
               {Serves, "Serve Attempts"},
               {ServeErrors, "Serve Errors"},
               {GoodServes},
               {ServeRatingPoints},
               {ServeRating, "Serve Rating"}},
              {{AcesPerGame, "Aces/Game"},
               {AcePercentage, "Ace %"},
               {ServesPerGame, "Serves/Game"},
               {AcesPerError, "Ace/Error Ratio"},
               {ServeEfficiency, "Serve Efficiency"}}});
    AddGroup(*panel, context, "Serve Reception",
             {{{Receptions, "Serve Reception"},
               {ReceptionErrors, "Reception Errors"},
               {ThreePointPasses},
               {TwoPointPasses},
               {OnePointPasses},
               {PassingRating, "Passing Rating"}},
              {{ReceivingEfficiency, "Serve Recept %"}}});
    return panel;
}

QLayout* DefensePanel(FilterContext& context)
{
    auto* panel = new QHBoxLayout;
    AddGroup(*panel, context, "Blocking",
             {{{SoloBlocks, "Block Solo"},
               {AssistedBlocks, "Block Assisted"},
               {BlockErrors, "Block Errors"},
               {BlockAttempts},
               {BlocksPerGame, "Block Average"},
               {BlockEfficiency, "Block Efficiency"},
               {TotalBlocks, "Total Blocks"}}});
    AddGroup(*panel, context, "Digs", {{{Digs, "Digs"}, {DigsPerGame, "Digs/Game"}}});
    QGridLayout* game = AddGroup(*panel, context, "Game Stats",
                                 {{{Games, "Games Played"},
                                   {Matches, "Matches Played"},
                                   {CenterlineViolations, "Centerline Violations"},
                                   {BallHandlingErrors, "Illegal Contact ( BHE)"},
                                   {User2},
                                   {User3}},
                                  {{User4}, {User5}, {User6}, {User7}, {User8}}});
    // The longer list fills rows 0 to 5 and the stretch row is 6, so the two labels go to rows 7
    // and 8, at the foot of the box. rowCount is asked anew for each, and the span of -1 reaches
    // the right edge.
    game->addWidget(new Label("lblLetterLegend", "A-Attack B-Block S-Serve  [  ] - All"), game->rowCount(), 0, 1, -1);
    game->addWidget(new Label("lblLetterNote", "Click to select which report(s) these stats should appear "),
                    game->rowCount(), 0, 1, -1);
    return panel;
}

} // namespace volley
