/*
 * Turns stored slot lines into flat arrays of floats and back, and keeps the totals inside an
 * array in step with its cells. Parsing runs from SlotLines through StatVector::Read to
 * ReadSlotLine, which fills the array in place. A value too large for a float leaves as a
 * FileError, which SlotLines::Parse turns into a flag.
 */
#include "core/matches/stat_vector.h"

#include "core/files/file_error.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace volley {

float StoredValue(double value)
{
    const auto single = static_cast<float>(value);
    if (std::isinf(single))
        throw FileError(ErrorNumber::Overflow);
    return single;
}

void ReadSlotLine(std::string_view line, char separator, std::span<float> values)
{
    // An empty field is 0, and a line that has run out goes on yielding empty fields: "3||5" with
    // '|' fills 3, 0, 5 and then zeros. The min keeps remove_prefix in bounds at a last field with
    // no separator after it.
    for (float& value : values) {
        const std::size_t length = std::ranges::find(line, separator) - line.begin();
        value = length == 0 ? 0 : StoredValue(LeadingNumber(line.substr(0, length)));
        line.remove_prefix(std::min(length + 1, line.size()));
    }
}

StatVector::StatVector(int attackTypeCount)
    : attackTypeCount_(attackTypeCount), elements_(layout::ElementCount(attackTypeCount))
{
}

StatVector StatVector::Parse(std::string_view line, char separator, int attackTypeCount)
{
    StatVector vector(attackTypeCount);
    vector.Read(line, separator);
    return vector;
}

void StatVector::Read(std::string_view line, char separator)
{
    ReadSlotLine(line, separator, elements_);
}

QByteArray StatVector::Format(char separator) const
{
    QByteArray line;
    for (const float element : elements_) {
        if (element == 0)
            line += '0';
        else
            line += ShortNumber(element).toLatin1();
        line += separator;
    }
    return line;
}

float StatVector::At(Stat stat, BreakdownCell cell) const
{
    if (HasAttackTypes(stat) && cell.attackType > attackTypeCount_)
        return 0;
    return elements_[layout::ElementOf(stat, cell)];
}

void StatVector::Set(Stat stat, BreakdownCell cell, float value)
{
    Element(stat, cell) = value;
    if (!HasRotations(stat))
        return;

    // The rotation totals must come first, because the second loop adds them up at type 0. With 3
    // and 4 stored for types 1 and 2 in rotation 1 and nothing else, {1, 0} becomes 7, and then
    // {0, 0}, {0, 1} and {0, 2} become 7, 3 and 4.
    const int attackTypes = HasAttackTypes(stat) ? attackTypeCount_ : 0;
    for (int rotation = 1; attackTypes > 0 && rotation <= RotationCount; ++rotation) {
        double sum = 0;
        for (int type = 1; type <= attackTypes; ++type)
            sum += Element(stat, {rotation, type});
        Element(stat, {rotation, 0}) = Single(sum);
    }
    for (int type = 0; type <= attackTypes; ++type) {
        double sum = 0;
        for (int rotation = 1; rotation <= RotationCount; ++rotation)
            sum += Element(stat, {rotation, type});
        Element(stat, {0, type}) = Single(sum);
    }
    elements_[NumberOf(stat)] = Element(stat, {});
}

StatVector& StatVector::operator+=(const StatVector& other)
{
    for (std::size_t i = 0; i < std::min(elements_.size(), other.elements_.size()); ++i)
        elements_[i] = Single(static_cast<double>(elements_[i]) + other.elements_[i]);
    return *this;
}

MatchStats EmptyMatchStats(int attackTypeCount)
{
    MatchStats stats;
    stats.fill(StatVector(attackTypeCount));
    return stats;
}

StatVector SlotLines::Slot(int slot, int attackTypeCount) const
{
    return StatVector::Parse(lines[slot], separator, attackTypeCount);
}

HeldMatchStats SlotLines::Parse(int attackTypeCount, TooLargeEnds ends) const
{
    HeldMatchStats held{.stats = EmptyMatchStats(attackTypeCount)};
    for (int slot = 0; slot < SlotCount && !(held.tooLarge && ends == TooLargeEnds::Reading); ++slot) {
        try {
            // Reading in place keeps the values ahead of one that is too large, which Slot would
            // lose with the throw.
            held.stats[slot].Read(lines[slot], separator);
        } catch (const FileError&) {
            held.tooLarge = true;
        }
    }
    return held;
}

} // namespace volley
