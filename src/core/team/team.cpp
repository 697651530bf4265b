/*
 * Answers questions about a team and its players from fields that are kept as text, converting
 * them to numbers only when asked.
 */
#include "core/team/team.h"

#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>

namespace volley {

bool Player::IsOpponents() const
{
    const QString entry = TrimBlanks(name);
    return SameText(entry, u"OPPONENTS") || SameText(entry, u"OPPONENT");
}

int Team::AttackTypeCount() const
{
    // An entry of "40" gives 25.
    return std::clamp(WholeNumber(attackTypes), 1, MaxAttackTypes);
}

int Team::MaxPlayerId() const
{
    int highest = 0;
    for (const Player& player : players)
        highest = std::max(highest, WholeNumber(player.id));
    return highest;
}

const Player* Team::FindById(const QString& id) const
{
    // Compares text, so "7" does not find "007". The pointer holds only until `players` changes.
    const auto found = std::ranges::find(players, id, &Player::id);
    return found == players.end() ? nullptr : &*found;
}

std::optional<int> FileNumber(const QString& id)
{
    bool whole = !id.isEmpty() && std::ranges::all_of(id, [](QChar c) { return c >= u'0' && c <= u'9'; });
    // toInt clears `whole` when the digits overflow an int, as "2147483648" does.
    const int number = whole ? id.toInt(&whole) : 0;
    return whole && number > 0 ? std::optional(number) : std::nullopt;
}

QString GetPlayerLabel(const Player& player)
{
    return player.number.isEmpty() ? player.name : player.number + u' ' + player.name;
}

} // namespace volley
