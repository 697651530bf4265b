// The rows of a leader report.
#pragma once

#include "core/reports/report.h"

namespace volley {

/// The last of the rows that follow `row` without a gap and have the same number in `column`; `row` if there is none.
int LastTiedRow(const Table& table, int column, int row);

} // namespace volley
