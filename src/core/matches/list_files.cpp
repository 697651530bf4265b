/*
 * Finds the file behind each list and treats it as plain lines. Reading trims each line, while
 * appending compares trimmed copies but writes the stored lines back untrimmed.
 */
#include "core/matches/list_files.h"

#include "core/files/files.h"
#include "core/text/fields.h"

namespace volley {

QString ListPath(MatchList list, const TeamFiles& files, const GameOptions& options)
{
    switch (list) {
    case MatchList::Types: return files.teamFolder + "types.dat";
    case MatchList::Locations: return files.teamFolder + "fields.dat";
    case MatchList::Officials: return files.teamFolder + "weather.dat";
    case MatchList::Opponents: break;
    }
    // Opponents leave the switch to be settled here: the option text "0" picks opponent.dat, any
    // other text, even an empty one, the team's own file.
    return options.ownOpponentList.Text() == "0" ? files.teamFolder + "opponent.dat" : files.Path(".opp");
}

QStringList ReadList(const QString& path)
{
    QStringList values = ReadLinesIfPresent(path).value_or(QStringList());
    for (QString& value : values)
        value = TrimBlanks(value);
    return values;
}

void AppendMissing(const QString& path, const QStringList& values)
{
    QStringList lines = ReadLinesIfPresent(path).value_or(QStringList());
    QStringList listed = lines;
    for (QString& value : listed)
        value = TrimBlanks(value);
    const qsizetype held = lines.size();
    for (const QString& value : values) {
        if (!listed.contains(TrimBlanks(value))) {
            lines << value;
            // Noting the new value as well keeps a repeat within `values` out: "Gym" and then "Gym
            // " append one line.
            listed << TrimBlanks(value);
        }
    }
    // Without an addition nothing is written, so a missing file stays missing.
    if (lines.size() > held)
        WriteLines(path, lines);
}

QStringList FactoryList(MatchList list)
{
    if (list != MatchList::Types)
        return {};
    return {"Season", "Playoffs", "Pre Season", "Tournament", "Season Forfeit", "Playoffs Forfeit", "DELETED"};
}

} // namespace volley
