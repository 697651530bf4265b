/*
 * Runs live mode on top of the plain counting of stats. Count steps a box in the model and, when
 * live, hands the rally so far, the counted step and the ticked rules to ScoreCount; Apply then
 * stores the new rally, books the points and, if the serve changes, calls SideOut. SideOut moves
 * the rotation on in both the editor and the dial, and is also reached directly from the
 * indicator. Show reads the model and the rally back into the controls, and is the one place that
 * sets which of them are visible by mode.
 */
#include "gameform/entry/live_scoring.h"

#include "controls/look.h"
#include "controls/messages.h"
#include "controls/ribbon.h"
#include "core/matches/stepping.h"

#include <QCheckBox>

#include <algorithm>

namespace volley {
namespace {

using namespace std::chrono_literals;

constexpr auto Introduction =
    "Live Scoring is ON:\r\r"
    "Live Scoring automates your stat tracking by automatically tracking scores, side out and rotations for your team "
    "and your opponent.\r\r"
    "Fast Track: automatically updates the scores and rotations. To manually rotate tap the rotation box in the top "
    "right corner.\r\r"
    "Quick Click: allows you to click on any stat box to increment its value by 1.\r\r"
    "Sound: provides audio feedback when stats are changed. Short beep for +1, Long beep for -1\r\r"
    "If you add a player called Opponents to your team roster you can track your opponents stats during live play";

} // namespace

// AddOption runs inside the initialiser list and uses form_ and liveOnly_, so both must stay
// declared ahead of the check boxes.
LiveScoring::LiveScoring(FormContext& form, MatchEditor& editor, MatchCommands& matches, HeaderStrip& header,
                         RotationDial& dial)
    : form_(form), model_(form.model), editor_(editor), matches_(matches), header_(header), dial_(dial),
      quickClick_(AddOption("chkFastScore_1", "Quick Click", {8, 474, 106, 26})),
      fastTrack_(AddOption("chkFastScore_0", "Fast Track", {114, 474, 102, 26})),
      rallyScoring_(AddOption("chkRally", "Rally", {326, 474, 70, 26})),
      sound_(AddOption("chkFastScore_2", "Sound", {398, 474, 78, 26})),
      indicator_(
          form.layout.Place(header.Strip(), new Ribbon("imgSideOut_2", "side-out", "Side out"), {878, 32, 46, 42}, 22)),
      serving_(form.layout.Place(header.Strip(), MakeCaption("lblSideIn", {}), {878, 77, 114, 25}, 16)),
      game_(form.layout.Place(form.window, MakeCaption("panelinnings", {}), {484, 114, 30, 28}, 18))
{
    // The indicator is not added to this list, so Show leaves it alone in either mode.
    liveOnly_ << serving_ << game_;
    SetColours(*game_, colours::Ink, colours::Amber);
    indicator_->setAutoRaise(false);
    QObject::connect(indicator_, &Ribbon::pressed, form.window, [this] { SideOut(); });
    AddKeyHelp();

    const Hints& hints = form.hints;
    hints.OnHover(fastTrack_,
                  "FastTrack: automatically tracks Side Out, Points and Rotations for Both Teams while you score");
    hints.OnHover(quickClick_, "Quick Click: increment any stat value by 1 if you click anywhere in any statistic box");
    hints.OnHover(sound_, "Sound: create a beep every time a stat is incremented by 1");
    hints.AlwaysOnHover(rallyScoring_, "Turn on Rally Mode Scoring where points are awarded regardless of side in/out");
    rallyScoring_->setToolTip("Set Rally Scoring vs Side Out");
    form.Mirror([this] { Show(); });
}

void LiveScoring::Toggle()
{
    if (model_.IsLive()) {
        model_.SetLive(false);
        form_.hints.Show("Game mode scoring is off");
    } else if (matches_.RequireMatch(model_.CurrentMatchNumber() > 0)) {
        // Without a match RequireMatch gives false, and live mode stays off.
        form_.hints.Show("Game mode scoring is on");
        if (form_.shell.AutoHelp())
            ShowMessage(form_.window, Introduction);
        lastCounted_.reset();
        // Read before SetLive, so that it tells the view from which live mode was started.
        const bool opensBench = model_.View() == LeftView::Matches;
        model_.SetLive(true);
        if (opensBench)
            form_.Focus(Spot::Bench);
        form_.hints.Show("Drag player from the bench or lineup to the rotation dial. "
                         "While scoring select players in list or by rotation dial and tap stat boxes.");
    }
}

void LiveScoring::Count(Stat stat, int step)
{
    // A step that the model refuses ends here with no beep and no score. Outside live mode the box
    // itself is all that changes.
    if (!model_.StepStat(stat, step) || !model_.IsLive())
        return;

    lastCounted_ = stat;
    Beep(step);
    // The result of this second step is not looked at, so the score follows the counted box even
    // if the related one cannot be stepped.
    if (const std::optional<Stat> related = RelatedStat(stat, model_.StatNames()))
        model_.StepStat(*related, step);
    form_.Focus(Spot::Lineup);

    // The boxes are read anew for each count, so a changed option takes effect with the next one.
    const ScoringRules rules{.fastTrack = fastTrack_->isChecked(), .rallyScoring = rallyScoring_->isChecked()};
    // A point for an ace or a block needs an attack type to be booked under.
    if (rules.fastTrack && !HasAttackTypes(stat))
        editor_.SwitchAttackType(1);
    // ScoreCount gets the rally as it stood before this count; Apply replaces it with the one that
    // comes back.
    Apply(ScoreCount(rally_, {SideOf(model_.Subject()), stat, step}, rules));
}

bool LiveScoring::CountsClicks() const
{
    return model_.IsLive() && quickClick_->isChecked();
}

QCheckBox* LiveScoring::AddOption(const QString& name, const QString& caption, QRect place)
{
    // Options start ticked, and this comes before Show first decides whether they are visible.
    QCheckBox* option = form_.layout.Place(form_.window, Make<QCheckBox>(name, caption), place);
    option->setChecked(true);
    liveOnly_ << option;
    return option;
}

void LiveScoring::AddKeyHelp()
{
    Ribbon* keys = form_.layout.Place(form_.window, new Ribbon("imgkey", "keyboard", "Keys"), {218, 474, 30, 26});
    liveOnly_ << keys;
    form_.hints.OnHover(keys, "To quickly access the top 9 attacks press a,s,d,f,g,h,j,k,l or the top 9 players "
                              "A,S,D,F,G,H,J,K,L");
    QObject::connect(keys, &Ribbon::clicked, form_.window, [this] {
        ShowMessage(
            form_.window,
            "To speed up data entry you can press the keys A,S,D,F,G,H,J,K,L to select one of the top 9 players "
            "in the lineup.\r\rYou can also press a,s,d,f,g,h,j,k,l to quickly access the top 9 attacks");
    });
}

void LiveScoring::Show()
{
    for (QWidget* control : liveOnly_)
        SetShown(control, model_.IsLive(), form_.window);
    // MatchSlot stands for no single game, so it gets a dash in place of a number.
    game_->setText(model_.ScoredGame() == MatchSlot ? "-" : QString::number(model_.ScoredGame()));

    const bool ours = rally_.serving == Side::Own;
    // The caption is created empty, so the first call sets text and colours; after that they are
    // touched only when the serve has changed sides.
    if (const QString side = ours ? "Side In" : "Side Out"; serving_->text() != side) {
        serving_->setText(side);
        SetColours(*serving_, ours ? colours::Ink : Qt::white, ours ? colours::Amber : colours::Desk);
    }
}

void LiveScoring::Beep(int step) const
{
    const int beeps = step > 0 ? 1 : std::max(3, model_.OwnTeam().AttackTypeCount());
    // The check box is part of the loop's condition, so with Sound unticked there is no beep at
    // all.
    for (int beep = 0; sound_->isChecked() && beep < beeps; ++beep)
        form_.workspace.desktop.Beep();
}

void LiveScoring::Apply(const RallyOutcome& outcome)
{
    // Stored before SideOut is called, because SideOut sets the serving side itself and a later
    // assignment would overwrite that.
    rally_ = outcome.rally;
    if (outcome.playerPoints != 0)
        model_.StepStat(Stat::Points, outcome.playerPoints);
    model_.EditMatch([&](Match& match) {
        // Games count from 1 and the array from 0, so game 3 is booked in points[2].
        Score& score = match.header.points[model_.ScoredGame() - 1];
        if (outcome.ownPoints != 0)
            score.own = StepCount(score.own, outcome.ownPoints);
        if (outcome.opponentPoints != 0)
            score.opponent = StepCount(score.opponent, outcome.opponentPoints);
    });
    if (outcome.sideOut)
        SideOut();
}

void LiveScoring::SideOut()
{
    rally_.serving = Side::Own;
    indicator_->setIcon(Picture("side-out-flash"));
    serving_->hide();
    // A repaint draws at once, where an update would wait for the event loop, so the flash is on
    // the screen before the pause begins.
    form_.window->repaint();
    form_.workspace.desktop.Pause(150ms);
    indicator_->setIcon(Picture("side-out"));

    const int rotation = model_.Sheet().Cell().rotation;
    // Rotation 5 leads to 6, 6 wraps to 1, and 0, where none is set yet, leads to 1.
    const int next = rotation % RotationCount + 1;
    editor_.SwitchRotation(next);
    header_.HideSpin();
    // From 0 the first rotation is merely being named, so the players stay where they are on the
    // dial.
    if (rotation != 0)
        dial_.Turn(1);
    dial_.ShowRotation(next);
}

} // namespace volley
