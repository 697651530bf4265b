// Putting a team on disk: its file with the backup, and the files of new players.
#pragma once

#include "core/team/team.h"
#include "core/team/team_files.h"

#include <QDate>

#include <vector>

namespace volley {

/// Whether the open file is the very one that a save would keep the previous version in.
bool IsOwnBackup(const TeamFiles& files);

/// Writes the team file and keeps the one it replaces as <team>.bak, as one change. A failed write leaves both as they
/// were; a backup that cannot be kept is given up, and the team is saved all the same.
void SaveTeamFile(const Team& team, const TeamFiles& files);

/// The first number above `maxPlayerId` that has no player file: a deleted player's statistics stay on disk.
int NextPlayerId(const TeamFiles& files, int maxPlayerId);

/// Gives each player whose file number is missing, no whole number, or that of an earlier player the next free number
/// above all the others, so that no two players share a statistics file. Returns the players whose number changed.
std::vector<const Player*> GiveFileNumbers(Team& team, const TeamFiles& files);

void CreatePlayerFile(const TeamFiles& files, int id, const QString& name, QDate today);

} // namespace volley
