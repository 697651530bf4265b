// The live game mode: its switch and options, the serve indicator, and what follows a count on a stat box.
#pragma once

#include "core/matches/live_rules.h"
#include "gameform/entry/rotation_dial.h"
#include "gameform/records/header_strip.h"

class QCheckBox;
class QToolButton;

namespace volley {

class LiveScoring {
public:
    LiveScoring(FormContext& form, MatchEditor& editor, MatchCommands& matches, HeaderStrip& header,
                RotationDial& dial);

    void Toggle();

    /// Counts a box up, or down for -1. In live mode the related box, the score, the serve and the rotation follow.
    void Count(Stat stat, int step);

    bool CountsClicks() const;
    std::optional<Stat> LastCounted() const { return model_.IsLive() ? lastCounted_ : std::nullopt; }

private:
    QCheckBox* AddOption(const QString& name, const QString& caption, QRect place);
    void AddKeyHelp();
    void Show();
    void Beep(int step) const;
    void Apply(const RallyOutcome& outcome);
    void SideOut();

    FormContext& form_;
    MatchModel& model_;
    MatchEditor& editor_;
    MatchCommands& matches_;
    HeaderStrip& header_;
    RotationDial& dial_;

    QWidgetList liveOnly_;
    QCheckBox* quickClick_;
    QCheckBox* fastTrack_;
    QCheckBox* rallyScoring_;
    QCheckBox* sound_;
    QToolButton* indicator_;
    Label* serving_;
    Label* game_;

    Rally rally_;
    std::optional<Stat> lastCounted_;
};

} // namespace volley
