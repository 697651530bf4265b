// Puts the rows of a sheet in order of one column.
#pragma once

#include "core/plans/sheet.h"
#include "core/progress.h"

#include <optional>
#include <string>
#include <utility>

namespace volley {

/// Numbers, times and words share one scale. A time such as "6:45 PM" is its hour of the day with the minutes as a
/// fraction, 18.75; a word ranks as the code of its first character, and then by its letters.
using SortKey = std::pair<double, std::string>;

/// Where a cell's text stands in a column under `heading`. A blank one has no place: it always comes last.
std::optional<SortKey> SortKeyOf(const QString& text, const QString& heading);

/// Writes into column `col` how far each team of a standings sheet is behind. A row without a team gets nothing.
void WriteGamesBack(Sheet& standings, int col);

/// Numbers, dates and times go by their value and texts by their characters' codes. Either way round blank cells come
/// last and equal rows keep their order. A column headed "Games Back" is computed first and always puts the leader on
/// top. When `progress` says stop, the rows stay as far as they have got.
void SortSheet(Sheet& sheet, int col, Qt::SortOrder order, const Progress& progress = NoProgress);

} // namespace volley
