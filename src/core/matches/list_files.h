// The list files that feed the match header's lists and the report filters: one value a line.
#pragma once

#include "core/settings/program_settings.h"
#include "core/team/team_files.h"

#include <QStringList>

namespace volley {

enum class MatchList { Types, Locations, Officials, Opponents };

/// In the data folder: types.dat, fields.dat, weather.dat, and opponent.dat or the team's own <team>.opp.
QString ListPath(MatchList list, const TeamFiles& files, const GameOptions& options);

/// The values, without blanks at their ends. A missing file has none.
QStringList ReadList(const QString& path);

/// Appends each of `values` that the list lacks as it reads now, so that what an earlier read failed to see is not
/// added again. A list that is there but cannot be read throws and stays as it is; a missing one is created.
void AppendMissing(const QString& path, const QStringList& values);

/// What a new file of this list holds.
QStringList FactoryList(MatchList list);

} // namespace volley
