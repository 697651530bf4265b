#include "core/matches/attack_names.h"

#include "core/files/files.h"

namespace volley {
namespace {

constexpr auto FileName = "attack.dat";

} // namespace

AttackNames ReadAttackNames(int attackTypeCount)
{
    AttackNames result;
    try {
        result.names = ReadLines(FileName).mid(0, attackTypeCount);
    } catch (const FileError&) {
        // The factory names serve.
    }
    result.stored = static_cast<int>(result.names.size());
    for (int type = result.stored + 1; type <= attackTypeCount; ++type)
        result.names << (type == 1 ? "Other" : "Attack " + QString::number(type));
    return result;
}

void WriteAttackNames(const QStringList& names)
{
    WriteLines(FileName, names + ReadLinesIfPresent(FileName).value_or(QStringList()).mid(names.size()));
}

} // namespace volley
