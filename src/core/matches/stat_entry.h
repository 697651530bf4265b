// The rules of typing stats in: which box Enter goes to, and which figures cannot be right.
#pragma once

#include "core/matches/stat.h"

#include <QStringList>

#include <optional>

namespace volley {

/// The boxes that Enter visits.
using EntryMarks = PerStat<bool>;

/// GAME.INF in the current directory. What it lacks is unmarked; a file that is there but unreadable throws.
EntryMarks ReadEntryMarks();
void WriteEntryMarks(const EntryMarks& marks);

/// The box that Enter leads to from `box`; nothing when it leaves the boxes.
std::optional<Stat> NextBox(Stat box, const EntryMarks& marks);

/// One complaint for each total that is less than the sum of its parts.
QStringList CheckStatEntry(const StatValues& boxes);

} // namespace volley
