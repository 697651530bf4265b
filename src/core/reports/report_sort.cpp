/*
 * Sorts a table's rows in place by one column, and fills in the games back of a standings table.
 * SortRows builds one Key per row and sorts the keys rather than the rows, in passes between which
 * the caller's progress function can stop it. Only then are the rows moved into the order of their
 * keys, so a stopped sort still leaves each row in the table once. FillGamesBack works apart from
 * the sort, but returns a column that can be handed to it.
 */
#include "core/reports/report_sort.h"

#include "core/reports/games_back.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace volley {
namespace {

/// The groups of cells, in the order in which they come whatever the direction.
enum class Rank { Date, Value, Zero, Blank };

struct Key {
    bool belowMinimum = false;
    Rank rank = Rank::Value;
    bool isWord = false; ///< Every word is greater than every figure.
    double number = 0;
    QString text; ///< Folded. Empty for a plain figure, but not for a name such as "14U Blue".
    std::size_t row = 0;
};

// Sorts a cell into one of the ranks by its first character and its content. Digits and the signs
// before them in the character table, up to the colon, make a cell a figure; what starts beyond
// the colon is a word. A name such as "14U Blue" goes by its number first, and its folded text
// then parts it from other names with the same number.
Key KeyOf(const QString& cell, bool isDate, bool ascending)
{
    const QString text = TrimBlanks(cell);
    if (text.isEmpty())
        return {.rank = Rank::Blank};
    if (const std::optional<QDate> date = isDate ? ParseDate(text) : std::nullopt)
        return {.rank = Rank::Date, .number = static_cast<double>(date->toJulianDay())};
    if (text.front() > u':')
        return {.isWord = true, .text = text.toCaseFolded()};
    const double number = LeadingNumber(text);
    const bool hasLetters = std::ranges::any_of(text, [](QChar character) { return character.isLetter(); });
    // Zeros need a rank of their own only when ascending, where they would otherwise lead the
    // positive figures.
    return {.rank = ascending && number == 0 ? Rank::Zero : Rank::Value,
            .number = number,
            .text = hasLetters ? text.toCaseFolded() : QString()};
}

class MinimumFilter {
public:
    // A heading that is absent gives -1, so the larger index is the one that was found. With
    // neither present, or in the name column, the filter rejects nothing.
    MinimumFilter(const QStringList& headings, const char* brief, const char* full, std::optional<double> minimum)
        : column_(std::max(headings.lastIndexOf(brief), headings.lastIndexOf(full))), minimum_(minimum)
    {
    }

    bool Rejects(const QStringList& row) const
    {
        return minimum_ && column_ > 0 && LeadingNumber(row.value(column_)) < *minimum_;
    }

private:
    qsizetype column_;
    std::optional<double> minimum_;
};

/// A stable merge sort that asks `goOn` with the percent done before each pass but the first.
template <typename Less>
bool SortInPasses(std::vector<Key>& keys, Less less, const std::function<bool(int)>& goOn)
{
    constexpr std::size_t FirstRun = 1024;
    // Positions past the end are clamped to it, so the last run may be shorter than the others.
    const auto at = [&](std::size_t index) { return keys.begin() + std::min<std::ptrdiff_t>(index, keys.size()); };

    for (std::size_t start = 0; start < keys.size(); start += FirstRun)
        std::stable_sort(at(start), at(start + FirstRun), less);
    // Sorted runs double in length with each pass. For 3000 keys, runs of 1024, 1024 and 952
    // become 2048 and 952, then one. As the run length is a power of two, its trailing zeros count
    // the doublings: 10 and then 11, out of a bit width of 12.
    for (std::size_t run = FirstRun; run < keys.size(); run *= 2) {
        if (!goOn(Percent(std::countr_zero(run), static_cast<qint64>(std::bit_width(keys.size())))))
            return false;
        // A run without a partner stays as it is until a later pass reaches it.
        for (std::size_t start = 0; start + run < keys.size(); start += 2 * run)
            std::inplace_merge(at(start), at(start + run), at(start + 2 * run), less);
    }
    return true;
}

} // namespace

bool SortRows(Table& table, int column, const SortOptions& options, const Progress& progress)
{
    if (table.empty())
        return true;
    const QStringList& headings = table.front();
    const QString name = headings.value(column);
    const MinimumFilter attacks(headings, "TA", "Total Attacks", options.minimumAttacks);
    const MinimumFilter serves(headings, "S", "Serves", options.minimumServes);

    // A report cut short at a damaged file ends with a player, who takes part like any other.
    const bool keepsLastRow = !options.includeLastRow && table.size() > 1 && IsTotalsRow(table.back());
    // The loop starts below the headings and stops short of a totals row that keeps its place.
    // Each key remembers its row's index, which the move at the end relies on.
    std::vector<Key> keys;
    for (std::size_t row = 1; row < table.size() - (keepsLastRow ? 1 : 0); ++row) {
        Key& key = keys.emplace_back(KeyOf(table[row].value(column), name == u"Date", options.ascending));
        key.belowMinimum = attacks.Rejects(table[row]) || serves.Rejects(table[row]);
        key.row = row;
    }

    const auto less = [&](const Key& a, const Key& b) {
        // Minimum and rank are compared before the direction is applied, so rejected rows and
        // blank cells end up last either way.
        if (a.belowMinimum != b.belowMinimum || a.rank != b.rank)
            return std::tie(a.belowMinimum, a.rank) < std::tie(b.belowMinimum, b.rank);
        // With ascending off, this is true for names and dates and false for figures, which gives
        // A to Z but highest first. Swapping the operands, rather than negating the result, keeps
        // equal keys equal, as a stable sort needs.
        const bool upward = options.ascending != (column == 0 || a.rank == Rank::Date);
        const Key& low = upward ? a : b;
        const Key& high = upward ? b : a;
        if (low.isWord != high.isWord || low.number != high.number)
            return std::tie(low.isWord, low.number) < std::tie(high.isWord, high.number);
        return low.text < high.text;
    };
    const bool complete =
        SortInPasses(keys, less, [&](int percent) { return progress(percent, "Sorting by " + name); });

    // The rows are gathered in a second table first, since moving them directly would overwrite
    // rows still waiting for their turn.
    Table sorted;
    for (const Key& key : keys)
        sorted.push_back(std::move(table[key.row]));
    std::ranges::move(sorted, table.begin() + 1);
    return complete;
}

std::optional<int> FillGamesBack(Table& standings)
{
    if (standings.empty())
        return std::nullopt;
    const auto columnOf = [&](const char* heading) { return static_cast<int>(standings.front().indexOf(heading)); };
    const int wins = columnOf("Wins");
    const int losses = columnOf("Losses");
    const int percentage = columnOf("Winning%");
    const int back = columnOf("Games Back");
    // A column that was not found has index -1, so the smallest index tells whether one is
    // missing.
    if (std::min({wins, losses, percentage, back}) < 0)
        return std::nullopt;

    std::vector<WinsAndLosses> teams;
    for (const QStringList& row : std::span(standings).subspan(1))
        teams.push_back({LeadingNumber(row[wins]), LeadingNumber(row[losses])});
    // Results are matched to rows by position, so every row under the headings must have gone into
    // the list above, in table order.
    for (std::size_t row = 1; const double games : GamesBack(teams))
        standings[row++][back] = SignedNumber(games);
    return percentage;
}

} // namespace volley
