/*
 * Finds where a run of ties ends by stepping down while the next row's leading number equals the
 * first one's.
 */
#include "core/reports/leaders.h"

#include "core/text/numbers.h"

namespace volley {

int LastTiedRow(const Table& table, int column, int row)
{
    const double value = LeadingNumber(table.at(row).value(column));
    while (row + 1 < std::ssize(table) && LeadingNumber(table[row + 1].value(column)) == value)
        ++row;
    return row;
}

} // namespace volley
