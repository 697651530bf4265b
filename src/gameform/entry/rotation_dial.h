// The rotation dial: six court positions that players are dropped on, picked from, and turned through.
#pragma once

#include "gameform/records/lineup_commands.h"

#include <array>

namespace volley {

class RotationDial {
public:
    static constexpr QRect Place{8, 142, 240, 204};

    RotationDial(FormContext& form, LineupCommands& lineup);

    QWidget* Widget() const { return court_; }
    /// Positions are counted from 0, clockwise from the upper left.
    Label* Position(int position) const { return positions_[position]; }

    /// Moves every player on by one position, or back for -1.
    void Turn(int step);
    void ShowRotation(int rotation);

    /// Shows the stats of the player put at this position; failing that, of the first one who has its short label.
    void Select(int position);
    /// Puts the line-up's selected player there.
    void PutSelected(int position);
    void Swap(int position, int other);

private:
    /// Two players can have one short label, so a position also knows whom it stands for.
    struct Occupant {
        QString caption;
        QString playerId;
    };

    std::optional<int> PlaceInLineup(const Occupant& occupant) const;
    void ShowOccupants();
    void Highlight(std::optional<int> position);

    MatchModel& model_;
    LineupCommands& lineup_;
    QWidget* court_;
    Label* rotation_;
    std::array<Label*, RotationCount> positions_{};
    std::array<Occupant, RotationCount> occupants_{{{"1"}, {"6"}, {"5"}, {"4"}, {"3"}, {"2"}}};
    std::optional<int> highlighted_;
};

} // namespace volley
