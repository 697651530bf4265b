// Puts the rows of a sheet in order of one column.
#pragma once

#include "core/plans/sheet.h"
#include "core/progress.h"

namespace volley {

/// Writes into column `col` how far each team of a standings sheet is behind. A row without a team gets nothing.
void WriteGamesBack(Sheet& standings, int col);

/// Numbers, dates and times go by their value and texts by their characters' codes. Either way round blank cells come
/// last and equal rows keep their order. A column headed "Games Back" is computed first and always puts the leader on
/// top. When `progress` says stop, the rows stay as far as they have got.
void SortSheet(Sheet& sheet, int col, Qt::SortOrder order, const Progress& progress = NoProgress);

} // namespace volley
