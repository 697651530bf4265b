// The cells of a stats report: column headings, rows of values, the columns about a player, and the key.
#pragma once

#include "core/stats/report_definition.h"
#include "core/stats/stat_layout.h"
#include "core/team/team.h"

#include <QStringList>

namespace volley {

/// Whether a derived stat below 1 reads "0.352", as in every row but a season's team row, or ".352".
enum class LeadingZero { Shown, Dropped };

QString StatText(Stat stat, float value, int percentFactor, LeadingZero zero = LeadingZero::Shown);

/// A row for one record or for totals: the cells of `label`, the first without its leading blanks, then the selected
/// stats in column order.
QStringList StatRow(QStringList label, const StatValues& values, const StatLayout& layout, int percentFactor,
                    LeadingZero zero = LeadingZero::Shown);

/// The headings of the selected stats in column order, short or long.
QStringList ColumnHeadings(const StatLayout& layout, bool abbreviated);

/// "[K]-Kills " and a TAB for each selected stat whose two headings differ.
QString KeyLine(const StatLayout& layout);

/// "Player", then those of "#", "Age", "Grade" and "Height" that the definition shows.
QStringList PlayerHeadings(const ReportDefinition& definition);

/// The cells under those headings. A row that is about no player has `name` and empty cells.
QStringList PlayerCells(const ReportDefinition& definition, const QString& name, const Player& player = {});

/// An opponent's name, cut short if the definition says so.
QString OpponentCell(const ReportDefinition& definition, const QString& opponent);

} // namespace volley
