#include "core/team/court.h"

#include "core/text/numbers.h"

#include <algorithm>
#include <utility>

namespace volley {

int SlotValue(const Player& player)
{
    // A larger number would make the team file unreadable.
    const int id = WholeNumber(player.id);
    return std::in_range<qint16>(id) ? id : 0;
}

const Player* PlayerInSlot(const Team& team, int slot)
{
    const auto found = std::ranges::find(team.players, slot, SlotValue);
    return slot == 0 || found == team.players.end() ? nullptr : &*found;
}

std::optional<int> PositionOf(const CourtLayout& layout, const Player& player)
{
    const int slot = SlotValue(player);
    for (int position = PositionCount - 1; slot != 0 && position >= 0; --position) {
        if (layout[position] == slot)
            return position;
    }
    return std::nullopt;
}

} // namespace volley
