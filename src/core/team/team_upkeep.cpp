#include "core/team/team_upkeep.h"

#include "core/files/files.h"
#include "core/team/team_file.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace volley {
namespace {

/// The names of all files <team>.<digits>, by rising number: tigers.2 before TIGERS.10.
QStringList PlayerFileNames(const TeamFiles& files)
{
    const QString stem = files.TeamBaseName() + u'.';
    // Read whole, or not at all: a file that the listing missed would be left behind without a word.
    QStringList names = ListNames(files.teamFolder);
    names.removeIf([&stem](const QString& name) {
        const QString number = name.mid(stem.size());
        return !name.startsWith(stem, Qt::CaseInsensitive) || number.isEmpty() ||
               !std::ranges::all_of(number, [](QChar c) { return c >= u'0' && c <= u'9'; });
    });
    // Digits without the zeros in front compare as numbers when the shorter goes first.
    const auto number = [&stem](const QString& name) {
        QStringView digits = QStringView(name).sliced(stem.size());
        while (digits.size() > 1 && digits.front() == u'0')
            digits = digits.sliced(1);
        return std::pair(digits.size(), digits);
    };
    std::ranges::sort(names, [&number](const QString& a, const QString& b) {
        return std::pair(number(a), a) < std::pair(number(b), b);
    });
    return names;
}

/// What the team in `files` reads besides its team file: the player files that its roster names, its matches and its
/// stat names.
QStringList NamesRead(const TeamFiles& files)
{
    QStringList names;
    for (const Player& player : ParsePlayers(ReadLines(files.Path(".tm")))) {
        // A player without a sound number is given a free one when the team is opened.
        if (FileNumber(player.id))
            names << files.TeamBaseName() + u'.' + player.id;
    }
    names << files.MatchFileName() << files.TeamBaseName() + ".def";
    names.removeDuplicates();
    return names;
}

} // namespace

void CreateTeamFile(const TeamFiles& files, int year)
{
    const QString name = files.TeamBaseName();
    if (name.isEmpty() || std::ranges::any_of(name, [](QChar c) { return QStringView(u"<>:\"|").contains(c); }))
        throw FileError(ErrorNumber::BadFileName, files.TeamPath());
    CreateLines(files.TeamPath(), {u'|' + QString::number(year) + u'|', "|||"});
}

void DeleteTeamFiles(const TeamFiles& files, const Progress& progress, FileSet& removals)
{
    if (!SameText(files.teamFileName, files.TeamBaseName() + ".tm")) {
        removals.Remove(files.TeamPath());
        return removals.Commit();
    }

    const QStringList players = PlayerFileNames(files);
    for (int done = 0; const QString& name : players) {
        progress(Percent(++done, players.size()), "Deleting Team Files for " + files.TeamPath());
        removals.Remove(files.teamFolder + name);
    }
    progress(100, "Deleting Game Files for " + files.TeamPath());
    removals.Remove(files.MatchPath());
    removals.Remove(files.Path(".def"));
    // The team file goes last, so that after a kill among the removals it is there to be chosen again.
    removals.Remove(files.TeamPath());
    removals.Commit();
}

void FileCopy::Run(FileSet& copies) const
{
    // Only a file that is not there is skipped: a look at it that fails is a failure like any other.
    if (!optional || Look(from))
        copies.Write(to, ReadLineImage(from));
}

std::vector<FileCopy> PlanTeamCopy(const TeamFiles& files, const QString& folder)
{
    // The team is read as one: none of its files is of a change that is still to be carried through.
    FinishChanges(files.teamFolder, UnderWay::Refused);
    std::vector<FileCopy> plan;
    const auto add = [&](const QString& name, int percent, bool optional) {
        plan.push_back({files.teamFolder + name, JoinPath(folder, name), percent, optional});
    };

    add(files.TeamBaseName() + ".tm", 5, false);
    const auto lines = static_cast<double>(std::max<qsizetype>(ReadLines(plan.front().from).size(), 1));
    for (int found = 0; const QString& name : PlayerFileNames(files))
        add(name, std::min(80, WholeNumber(5 + 80 * ++found / lines)), false);
    add(files.MatchFileName(), 90, true);
    add(files.TeamBaseName() + ".def", 90, true);
    add("types.dat", 97, true);
    add("fields.dat", 98, true);
    add("weather.dat", 99, true);
    return plan;
}

QStringList StaleTeamFiles(const TeamFiles& files, const QString& folder)
{
    const QString target = FolderPath(folder);
    QStringList stale;
    for (const QString& name : NamesRead(files)) {
        if (Look(files.teamFolder + name))
            continue;
        if (const std::optional<Found> found = Look(target + name))
            stale << found->path;
    }
    return stale;
}

} // namespace volley
