// The coach's own stat headings, headings.inf: for each stat a line of its short heading, a comma and its long one.
#pragma once

#include "core/stats/stat_layout.h"

#include <QStringList>

#include <optional>

namespace volley {

constexpr QLatin1StringView HeadingsFile("headings.inf");

QStringList FormatHeadings(const StatHeadings& headings);

/// `headings` with the texts that the file's lines give to the first `count` stats. Past the last line both of a stat's
/// headings are empty; lines after the last stat's are not read.
StatHeadings WithUserHeadings(StatHeadings headings, const QStringList& lines, int count = StatCount);

/// The first of the lines that the stats take which holds a NUL, as the blocks of a file that a crash has torn do: no
/// heading is made of such text.
std::optional<int> FirstDamagedHeading(const QStringList& lines);

/// Whether the coach is asked before a file damaged from line `damaged` (from 0) is made anew, and may keep the
/// headings before it: damage in the first two lines leaves nothing of the file worth asking about, and it is made anew
/// unasked.
bool AsksBeforeRemaking(int damaged);

} // namespace volley
