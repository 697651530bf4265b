// The names of the attack types: attack.dat in the current directory, shared by every team.
#pragma once

#include <QStringList>

namespace volley {

struct AttackNames {
    QStringList names; ///< Of the types 1 to the team's count.
    int stored = 0;    ///< How many of them the file holds. The others have their factory names.
};

/// A file that cannot be read holds no names.
AttackNames ReadAttackNames(int attackTypeCount);

/// Keeps the file's further lines, which name the types of teams that have more.
void WriteAttackNames(const QStringList& names);

} // namespace volley
