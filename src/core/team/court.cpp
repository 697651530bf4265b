/*
 * Matches the slots of a court layout with the players of a team, in both directions, through the
 * number that SlotValue gives for a player.
 */
#include "core/team/court.h"

#include "core/text/numbers.h"

#include <algorithm>
#include <utility>

namespace volley {

QString SlotValue(const Player& player)
{
    // A larger number would make the team file unreadable.
    const std::optional<int> number = FileNumber(player.id);
    return number && std::in_range<qint16>(*number) ? player.id : QString();
}

const Player* PlayerInSlot(const Team& team, const QString& slot)
{
    if (slot.isEmpty())
        return nullptr;
    auto found = std::ranges::find(team.players, slot, SlotValue);
    if (found == team.players.end()) {
        // Tried only after the exact text, so with players "07" and "7" the slot "7" finds the
        // second.
        found = std::ranges::find_if(team.players, [number = WholeNumber(slot)](const Player& player) {
            const QString value = SlotValue(player);
            return !value.isEmpty() && WholeNumber(value) == number;
        });
    }
    return found == team.players.end() ? nullptr : &*found;
}

std::optional<int> PositionOf(const Team& team, const CourtLayout& layout, const Player& player)
{
    // Runs backwards, so a player on positions 2 and 13 is reported on 13.
    for (int position = PositionCount - 1; position >= 0; --position) {
        // Compares addresses: `player` must be an element of team.players, as a copy is never
        // found.
        if (PlayerInSlot(team, layout[position]) == &player)
            return position;
    }
    return std::nullopt;
}

} // namespace volley
