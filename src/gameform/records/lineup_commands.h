// The commands on the line-up: choosing a player, the bench, substitutes, the order and removal.
#pragma once

#include "gameform/records/match_commands.h"

namespace volley {

class LineupCommands {
public:
    LineupCommands(FormContext& form, MatchEditor& editor, MatchCommands& matches)
        : form_(form), model_(form.model), editor_(editor), matches_(matches)
    {
    }

    /// Shows a player's stats, once those shown are saved. True when that player is shown afterwards.
    bool Choose(int place);

    /// Goes round the match list, the bench and, in live mode, the dial.
    void SwitchView();

    /// Moves a player, or nobody for -1, from the bench into the line-up, ready for entry. False when refused.
    bool Add(int benchPlace);

    void MarkSubstitute(bool substitute);
    void Move(int places);
    void Remove();

private:
    void CloseBench();

    FormContext& form_;
    MatchModel& model_;
    MatchEditor& editor_;
    MatchCommands& matches_;
};

} // namespace volley
