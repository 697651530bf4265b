// The coach's own stat headings, headings.inf: for each stat a line of its short heading, a comma and its long one.
#pragma once

#include "core/stats/stat_layout.h"

#include <QStringList>

namespace volley {

constexpr QLatin1StringView HeadingsFile("headings.inf");

QStringList FormatHeadings(const StatHeadings& headings);

/// `headings` with the texts that the file's lines give. Stats past the last line keep theirs.
StatHeadings WithUserHeadings(StatHeadings headings, const QStringList& lines);

} // namespace volley
