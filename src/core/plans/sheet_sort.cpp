/*
 * Reorders the data rows of a sheet by one column and leaves the headings on top. SortSheet fills
 * a games-back column first, takes one key per row from SortKeyOf, merges the rows in passes and
 * writes them back. The keys are ready before the merging, so no text is parsed during a
 * comparison. A stop between passes leaves the rows partly sorted, but none is lost.
 */
#include "core/plans/sheet_sort.h"

#include "core/files/code_page.h"
#include "core/plans/plan.h"
#include "core/reports/games_back.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace volley {
namespace {

struct KeyedRow {
    std::optional<SortKey> key;
    QStringList cells;
};

/// Merges ever longer runs, so that there is a whole sheet to stop with between any two passes.
void SortInPasses(std::vector<KeyedRow>& rows, bool ascending, const QString& status, const Progress& progress)
{
    const auto before = [ascending](const KeyedRow& a, const KeyedRow& b) {
        // Blank cells are settled before the direction is looked at, so a descending sort does not
        // bring them to the top.
        if (!a.key || !b.key)
            return a.key && !b.key;
        // Descending swaps the operands instead of negating the result: equal rows must not come
        // before each other, or they would lose their order.
        return ascending ? *a.key < *b.key : *b.key < *a.key;
    };
    const auto count = std::ssize(rows);
    const auto at = [&](std::ptrdiff_t index) { return rows.begin() + std::min(index, count); };
    for (std::ptrdiff_t run = 1; run < count; run *= 2) {
        // The first pass runs without asking. With 5 rows, the passes for runs of 2 and 4 report
        // 40 and 80 percent.
        if (run > 1 && !progress(Percent(run, count), status))
            return;
        for (std::ptrdiff_t first = 0; first + run < count; first += 2 * run)
            std::inplace_merge(at(first), at(first + run), at(first + 2 * run), before);
    }
}

} // namespace

std::optional<SortKey> SortKeyOf(const QString& cell, const QString& heading)
{
    const QString text = TrimBlanks(cell);
    if (text.isEmpty())
        return std::nullopt;

    if (heading == u"Date" || heading == u"*Date") {
        if (const std::optional<QDate> date = ParseDate(text))
            return SortKey(date->toJulianDay(), {});
    }
    // Only a time as the planner writes it is one: "21:19" may as well be a score.
    if (const std::optional<QTime> time = ParseTime(text); time && TimeText(*time) == text)
        return SortKey(time->hour() + time->minute() / 60.0, {});
    std::string codes = Encode(StorablePart(text)).toStdString();
    // Codes up to ':' take in the digits and signs, so such a text goes by its number. The
    // unsigned cast keeps codes above 127 from turning negative and landing there too. A text that
    // encodes to nothing yields a null character here and does take the number's way.
    if (const auto first = static_cast<unsigned char>(codes[0]); first > ':')
        return SortKey(first, std::move(codes));
    return SortKey(LeadingNumber(text), {});
}

void WriteGamesBack(Sheet& standings, int col)
{
    std::vector<int> teamRows;
    std::vector<WinsAndLosses> records;
    for (int row = 1; row < standings.Rows(); ++row) {
        if (!standings.IsBlank({row, league::Team})) {
            // Both lists grow together, so that a result finds its row again although rows without
            // a team are skipped.
            teamRows.push_back(row);
            records.push_back({LeadingNumber(standings.Text({row, league::Wins})),
                               LeadingNumber(standings.Text({row, league::Losses}))});
        }
        standings.SetText({row, col}, {});
    }
    const std::vector<double> behind = GamesBack(records);
    for (std::size_t team = 0; team < teamRows.size(); ++team)
        standings.SetText({teamRows[team], col}, SignedNumber(behind[team]));
}

void SortSheet(Sheet& sheet, int col, Qt::SortOrder order, const Progress& progress)
{
    const QString heading = sheet.Heading(col);
    const bool isGamesBack = sheet.IsHeaded(col, u"GAMES BACK");
    if (isGamesBack)
        WriteGamesBack(sheet, col);

    std::vector<KeyedRow> rows;
    for (int row = 1; row < sheet.Rows(); ++row)
        rows.push_back({SortKeyOf(sheet.Text({row, col}), heading), sheet.AllRows()[row]});
    // Columns headed exactly "GAME" or "Player" ignore the wanted order as well.
    const bool ascending = order == Qt::AscendingOrder || isGamesBack || heading == u"GAME" || heading == u"Player";
    SortInPasses(rows, ascending, "Sorting by " + heading, progress);

    sheet.SetDataRows({});
    for (KeyedRow& row : rows)
        sheet.AddRow(std::move(row.cells));
}

} // namespace volley
