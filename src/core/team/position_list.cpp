/*
 * Names, creates and reads a folder's list of positions, a text file with one position on each
 * line.
 */
#include "core/team/position_list.h"

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/text/fields.h"

namespace volley {

QString PositionListPath(const QString& folder)
{
    return JoinPath(folder, "position.dat");
}

void CreatePositionList(const QString& path)
{
    // The blank before "S" lines its dash up with the others; ReadPositionList trims it.
    CreateLines(path, {"OH - Outside Hitter", "MH - Middle Hitter", "IH - Inside Hitter", " S - Setter",
                       "RB - Right Back", "RF - Right Front", "MF - Middle Front", "LF - Left Front", "LB - Left Back",
                       "MB - Middle Back", "HC - Head Coach", "AC - Assistant Coach", "OFF- Cut from Team", "TRADED"});
}

QStringList ReadPositionList(const QString& path)
{
    QStringList positions = ReadLines(path);
    // A blank line stays in the list as an empty entry.
    for (QString& position : positions)
        position = TrimBlanks(position);
    return positions;
}

} // namespace volley
