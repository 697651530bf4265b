/*
 * Turns stats and player details into the text cells of a report. Headings and value rows both
 * take their stats from StatLayout::Columns(), and the player headings and cells both come from
 * PlayerCells, so a heading stays above its values as long as one layout and one definition are
 * used throughout.
 */
#include "core/stats/stat_rows.h"

#include "core/matches/box_values.h"
#include "core/stats/stat_table.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <cmath>

namespace volley {
namespace {

struct PlayerColumn {
    ReportOption option;
    const char* heading;
    QString Player::*field;
};

// The order here is the order of the cells. An entry added here appears in the headings and in the
// rows alike.
constexpr PlayerColumn PlayerColumns[] = {{ReportOption::PlayerNumbers, "#", &Player::number},
                                          {ReportOption::Age, "Age", &Player::age},
                                          {ReportOption::Grade, "Grade", &Player::grade},
                                          {ReportOption::Height, "Height", &Player::height}};

} // namespace

QString StatText(Stat stat, float value, int percentFactor, LeadingZero zero)
{
    if (IsDerived(stat) || IsRating(stat))
        return FormatDigits(value, zero == LeadingZero::Shown ? "#####0.000" : "######.000");
    // Counts show decimals only at a factor of 1 and with a positive fraction: 12.5 reads "12.500"
    // and 12 reads "12". At other factors they use the whole-number format.
    const bool showsFraction = percentFactor == 1 && value > std::trunc(value);
    return FormatDigits(value, showsFraction ? "######.000" : "####0");
}

QStringList StatRow(QStringList label, const StatValues& values, const StatLayout& layout, int percentFactor,
                    LeadingZero zero)
{
    // Needs a label of at least one cell.
    label.first() = TrimLeft(label.first());
    for (const Stat stat : layout.Columns())
        label << StatText(stat, values[stat], percentFactor, zero);
    return label;
}

QStringList ColumnHeadings(const StatLayout& layout, bool abbreviated)
{
    QStringList cells;
    for (const Stat stat : layout.Columns())
        cells << (abbreviated ? layout.headings[stat].brief : layout.headings[stat].full);
    return cells;
}

QString KeyLine(const StatLayout& layout)
{
    QString key;
    for (const Stat stat : layout.Columns()) {
        // Headings that are equal need no explanation, as with a short user stat name that was not
        // abbreviated.
        if (const StatHeading& heading = layout.headings[stat]; heading.brief != heading.full)
            key += u'[' + heading.brief + "]-" + heading.full + " \t";
    }
    return key;
}

QStringList PlayerHeadings(const ReportDefinition& definition)
{
    // A made-up player whose fields hold the headings, so that PlayerCells picks them by the same
    // options as the values.
    Player headings;
    for (const PlayerColumn& column : PlayerColumns)
        headings.*column.field = column.heading;
    return PlayerCells(definition, "Player", headings);
}

QStringList PlayerCells(const ReportDefinition& definition, const QString& name, const Player& player)
{
    QStringList cells{name};
    for (const PlayerColumn& column : PlayerColumns) {
        if (definition.Has(column.option))
            cells << player.*column.field;
    }
    return cells;
}

QString OpponentCell(const ReportDefinition& definition, const QString& opponent)
{
    constexpr int TrimmedLength = 15;
    return definition.Has(ReportOption::TrimOpponentNames) ? opponent.left(TrimmedLength) : opponent;
}

} // namespace volley
