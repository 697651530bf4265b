// The names of the attack types: attack.dat in the current directory, shared by every team.
#pragma once

#include <QStringList>

namespace volley {

struct AttackNames {
    QStringList names; ///< Of the types 1 to the team's count.
    int stored = 0;    ///< How many of them the file holds. The others have their factory names.
};

/// A missing file holds no names; one that is there but cannot be read throws.
AttackNames ReadAttackNames(int attackTypeCount);

/// The names of a file that holds none.
AttackNames FactoryAttackNames(int attackTypeCount);

/// Keeps the file's further lines, which name the types of teams that have more.
void WriteAttackNames(const QStringList& names);

/// The names as the file reads now, with those that the coach changed from `shown` put in: the names that the coach saw
/// while the file could not be read were no reading of it. Throws as ReadAttackNames does.
QStringList RenamedOnFile(const QStringList& shown, const QStringList& names);

} // namespace volley
