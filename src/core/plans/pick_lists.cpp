/*
 * Reads a pick list from its file, or creates the file when it is missing, with starter items for
 * the few names that SeedLines knows.
 */
#include "core/plans/pick_lists.h"

#include "core/files/files.h"

namespace volley {
namespace {

QStringList SeedLines(const QString& fileName)
{
    if (fileName == u"draft2_4.txt")
        return {"Righty", "Lefty", "Both"};
    if (fileName == u"draft2_5.txt")
        return {"", ""};
    if (fileName == u"draft2_6.txt")
        return {"Center", "Shooting Guard", "Point Guard", "Small Forward", "Forward", "Defense", "Offense"};
    return {};
}

} // namespace

QStringList LoadPickList(const QString& fileName)
{
    if (const std::optional<QStringList> items = ReadLinesIfPresent(fileName))
        return *items;
    return CreatePickList(fileName);
}

QStringList CreatePickList(const QString& fileName)
{
    QStringList seeds = SeedLines(fileName);
    // The file receives the seeds as listed; repeats are dropped from the returned list alone.
    CreateLines(fileName, seeds);
    seeds.removeDuplicates();
    return seeds;
}

} // namespace volley
