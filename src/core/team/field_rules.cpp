/*
 * Checks and cleans what is entered for a team: single keys as they are typed, a whole player, a
 * name against the roster, and the number of attack types.
 */
#include "core/team/field_rules.h"

#include "core/files/code_page.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

namespace volley {

std::optional<QChar> FilterFieldKey(QChar key, KeyRule rule, qsizetype length, qsizetype selected)
{
    // A full box still takes a key that replaces a selection.
    if (FieldSeparators.contains(key) || (rule.limit > 0 && selected == 0 && length >= rule.limit))
        return std::nullopt;
    const bool capital = rule.capitals == Capitals::All || (rule.capitals == Capitals::First && length == 0);
    // The key stays as typed if its capital cannot be stored.
    return capital && IsStorable(key.toUpper()) ? key.toUpper() : key;
}

Player Tidied(Player player)
{
    for (QString* field : {&player.name, &player.email, &player.cell, &player.other, &player.vertical, &player.grade,
                           &player.age, &player.height, &player.phone, &player.position, &player.number})
        *field = FieldText(*field);
    // A "<CF>" that came in by import reads back as a break, so it is one from the start.
    player.notes = DecodeBreaks(ReplaceBreaks(player.notes, "\n")).remove(u'|').remove(u'~');
    // Trimmed after the separators are dealt with above, so blanks at the ends are judged on the
    // cleaned text.
    player.name = TrimBlanks(player.name);
    player.number = TrimBlanks(player.number);
    return player;
}

bool IsDuplicateName(const Team& team, const QString& name, std::optional<int> row)
{
    // `row` must be a valid index when it is given.
    if (row && team.players[*row].name == name)
        return false;
    for (int other = 0; other < std::ssize(team.players); ++other) {
        // An empty `row` differs from every index, so a new player is compared with the whole
        // roster.
        if (other != row && SameText(team.players[other].name, name))
            return true;
    }
    return false;
}

bool IsUsableAttackCount(const QString& text)
{
    const double count = LeadingNumber(text);
    return !text.isEmpty() && count >= 0 && count <= MaxAttackTypes;
}

} // namespace volley
