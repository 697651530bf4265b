#include "core/team/team_store.h"

#include "core/files/code_page.h"
#include "core/files/files.h"
#include "core/team/team_file.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

namespace volley {
namespace {

std::optional<FileImage> PreviousVersion(const TeamFiles& files)
{
    try {
        return IsOwnBackup(files) ? std::nullopt : std::optional(ReadImage(files.TeamPath()));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace

bool IsOwnBackup(const TeamFiles& files)
{
    return SameText(files.teamFileName, files.TeamBaseName() + ".bak");
}

void SaveTeamFile(const Team& team, const TeamFiles& files)
{
    const FileImage saved{EncodeLines(FormatTeam(team))};
    // The previous file becomes the backup and the new one takes its place, as one change: a kill between the two
    // leaves neither a backup two versions old nor a team without its backup.
    if (const std::optional<FileImage> previous = PreviousVersion(files)) {
        FileSet change;
        try {
            change.Write(files.Path(".bak"), *previous);
            change.Write(files.TeamPath(), saved);
            return change.Commit();
        } catch (const FileError&) {
            // A backup that cannot be kept does not keep the team from being saved; a change that has begun is
            // carried through as it is.
            if (change.Result() != FileSet::Outcome::Unchanged)
                throw;
        }
    }
    WriteBytes(files.TeamPath(), saved.bytes);
}

int NextPlayerId(const TeamFiles& files, int maxPlayerId)
{
    for (int id = maxPlayerId; id < std::numeric_limits<int>::max();) {
        // A look that fails is thrown for, with its number, rather than give a number whose file may be there.
        if (!Look(files.PlayerPath(QString::number(++id))))
            return id;
    }
    throw FileError(ErrorNumber::Overflow);
}

std::vector<const Player*> GiveFileNumbers(Team& team, const TeamFiles& files)
{
    std::set<QString> taken;
    std::vector<Player*> unnumbered;
    int highest = 0;
    for (Player& player : team.players) {
        const std::optional<int> number = FileNumber(player.id);
        if (!number || !taken.insert(player.id).second)
            unnumbered.push_back(&player);
        else
            highest = std::max(highest, *number);
    }
    for (Player* player : unnumbered) {
        highest = NextPlayerId(files, highest);
        player->id = QString::number(highest);
    }
    return {unnumbered.begin(), unnumbered.end()};
}

void CreatePlayerFile(const TeamFiles& files, int id, const QString& name, QDate today)
{
    const QString line =
        files.TeamBaseName() + u'.' + SignedNumber(id) + "For Player " + name + " Last Edited on " + DateStamp(today);
    CreateLines(files.PlayerPath(QString::number(id)), {StorablePart(line)});
}

} // namespace volley
