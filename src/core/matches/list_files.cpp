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
    return options.ownOpponentList.Text() == "0" ? files.teamFolder + "opponent.dat" : files.Path(".opp");
}

QStringList ReadList(const QString& path)
{
    QStringList values = ReadLinesIfPresent(path).value_or(QStringList());
    for (QString& value : values)
        value = TrimBlanks(value);
    return values;
}

QStringList FactoryList(MatchList list)
{
    if (list != MatchList::Types)
        return {};
    return {"Season", "Playoffs", "Pre Season", "Tournament", "Season Forfeit", "Playoffs Forfeit", "DELETED"};
}

} // namespace volley
