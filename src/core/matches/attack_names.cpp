/*
 * Pairs line n of attack.dat with attack type n and makes up names for the types past its last
 * line; writing replaces only the leading lines it has names for.
 */
#include "core/matches/attack_names.h"

#include "core/files/files.h"

namespace volley {
namespace {

constexpr auto FileName = "attack.dat";

AttackNames Completed(const QStringList& stored, int attackTypeCount)
{
    AttackNames result{stored.mid(0, attackTypeCount)};
    result.stored = static_cast<int>(result.names.size());
    // With 3 lines stored and a count of 5, this adds "Attack 4" and "Attack 5".
    for (int type = result.stored + 1; type <= attackTypeCount; ++type)
        result.names << (type == 1 ? "Other" : "Attack " + QString::number(type));
    return result;
}

} // namespace

AttackNames ReadAttackNames(int attackTypeCount)
{
    return Completed(ReadLinesIfPresent(FileName).value_or(QStringList()), attackTypeCount);
}

AttackNames FactoryAttackNames(int attackTypeCount)
{
    return Completed({}, attackTypeCount);
}

void WriteAttackNames(const QStringList& names)
{
    const QStringList stored = ReadLinesIfPresent(FileName).value_or(QStringList());
    // Two names over a file of five lines replace the first two and keep the other three. Equal
    // lines cause no write.
    if (const QStringList lines = names + stored.mid(names.size()); lines != stored)
        WriteLines(FileName, lines);
}

QStringList RenamedOnFile(const QStringList& shown, const QStringList& names)
{
    QStringList read = ReadAttackNames(static_cast<int>(names.size())).names;
    for (qsizetype type = 0; type < names.size(); ++type) {
        if (names[type] != shown.value(type))
            read[type] = names[type];
    }
    return read;
}

} // namespace volley
