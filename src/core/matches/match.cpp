/*
 * Reads a match's status from its type text: deletion needs the whole trimmed name, a forfeit just
 * the word somewhere in it.
 */
#include "core/matches/match.h"

#include "core/text/fields.h"

namespace volley {

bool MatchHeader::IsDeleted() const
{
    const QString name = TrimBlanks(type);
    return SameText(name, u"DELETED") || SameText(name, u"DELETE");
}

bool MatchHeader::IsForfeit() const
{
    return type.contains(u"FORFEIT", Qt::CaseInsensitive);
}

} // namespace volley
