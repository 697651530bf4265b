// The positions of the court, and who stands on them in a layout.
#pragma once

#include "core/team/team.h"

#include <array>
#include <optional>

namespace volley {

struct CourtPosition {
    const char* resetName; ///< What an empty position reads after Reset.
    const char* name;
    const char* abbreviation;
};

/// In the order of a layout's slots. The slots beyond these are stored, but never used.
inline constexpr std::array<CourtPosition, 15> CourtPositions{{
    {"Right Back", "Right Back", "RB"},
    {"Middle Back", "Middle Back", "MB"},
    {"Left Back", "Left Back", "LB"},
    {"Xtra", "Right Middle", "RM"},
    {"Xtra", "Left Middle", "LM"},
    {"Xtra", "Middle Middle", "MM"},
    {"Right Front", "Right Front", "RF"},
    {"Middle Front", "Middle Front", "MF"},
    {"Left Front", "Left Front", "LF"},
    {"Xtra", "Left Middle Front", "LMF"},
    {"Xtra", "Right Middle Front", "RMF"},
    {"Xtra", "Left Middle Back", "LMB"},
    {"Xtra", "Right Middle Back", "RMB"},
    {"Sub 1", "Substitute 1", "S1"},
    {"Sub 2", "Substitute 2", "S2"},
}};
constexpr int PositionCount = CourtPositions.size();

using CourtLayout = LineupTable::value_type;

/// What a slot holds for `player`: his file number as his line writes it, or nothing for a number that the team file
/// could not hold there.
QString SlotValue(const Player& player);

/// The player whom a slot holds: the one whose file it names, or else one whose number it is, as a line-up written by
/// hand may give it. None when it is empty, or keeps the number of a deleted player.
const Player* PlayerInSlot(const Team& team, const QString& slot);

/// The last position on which `player` stands.
std::optional<int> PositionOf(const Team& team, const CourtLayout& layout, const Player& player);

} // namespace volley
