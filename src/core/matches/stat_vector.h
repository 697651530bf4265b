// The stat vector: all that is recorded of one player, or of the team, in one game slot.
#pragma once

#include "core/matches/stat.h"

#include <QByteArray>

#include <span>
#include <string_view>
#include <vector>

namespace volley {

constexpr int GameCount = 5;
constexpr int RotationCount = 6;

/// Game slot 0 is the match as a whole; slots 1 to 5 are its games.
constexpr int MatchSlot = 0;
constexpr int SlotCount = GameCount + 1;

/// A serving rotation and an attack type. In either, 0 stands for all of them together.
struct BreakdownCell {
    int rotation = 0;
    int attackType = 0;

    bool operator==(const BreakdownCell&) const = default;
};

/// The stored layout: the 35 box totals, 6 spares, the rotation block, the attack block and a last spare.
namespace layout {
constexpr int AttackStats = NumberOf(Stat::Aces);
constexpr int RotationStats = NumberOf(Stat::Games) - AttackStats;
constexpr int RotationBlock = 41;
constexpr int AttackBlock = RotationBlock + RotationStats * (RotationCount + 1);
constexpr int AttackTypeSize = AttackStats * (RotationCount + 1);

constexpr int ElementCount(int attackTypeCount)
{
    return AttackBlock + AttackTypeSize * (attackTypeCount + 1) + 1;
}

/// The element that holds a box's stat in `cell`, as far as that stat is broken down.
constexpr int ElementOf(Stat stat, BreakdownCell cell)
{
    if (HasAttackTypes(stat))
        return AttackBlock + AttackTypeSize * cell.attackType + AttackStats * cell.rotation + NumberOf(stat);
    if (HasRotations(stat))
        return RotationBlock + RotationStats * cell.rotation + NumberOf(stat) - AttackStats;
    return NumberOf(stat);
}
} // namespace layout

/// A figure read from a file, as a stat holds it. One too large for single precision throws FileError (overflow).
float StoredValue(double value);

/// Fills `values` from the start of a stored slot line, reading no further than that takes. Missing values are 0.
/// A value too large to hold throws, with the values before it filled.
void ReadSlotLine(std::string_view line, char separator, std::span<float> values);

class StatVector {
public:
    explicit StatVector(int attackTypeCount = 1);

    static StatVector Parse(std::string_view line, char separator, int attackTypeCount);
    /// Fills the vector from a stored line, as ReadSlotLine does.
    void Read(std::string_view line, char separator);

    /// The stored line, without its end: every element followed by `separator`.
    QByteArray Format(char separator) const;

    int AttackTypeCount() const { return attackTypeCount_; }

    /// A box's stat over all rotations and attack types: elements 0 to 34.
    float Total(Stat stat) const { return elements_[NumberOf(stat)]; }

    /// A box's stat in one cell; 0 for an attack type that the vector does not have.
    float At(Stat stat, BreakdownCell cell) const;

    /// Stores a box's stat in a cell that is no total, and brings every total of that stat up to date.
    void Set(Stat stat, BreakdownCell cell, float value);

    /// Adds element by element.
    StatVector& operator+=(const StatVector& other);

    bool operator==(const StatVector&) const = default;

private:
    float& Element(Stat stat, BreakdownCell cell) { return elements_[layout::ElementOf(stat, cell)]; }

    int attackTypeCount_;
    std::vector<float> elements_;
};

/// The six game slots of one match.
using MatchStats = std::array<StatVector, SlotCount>;

MatchStats EmptyMatchStats(int attackTypeCount);

/// A match's stats as far as they could be held.
struct HeldMatchStats {
    MatchStats stats;
    bool tooLarge = false; ///< A value too large to hold was met: it and what it ended are 0.
};

/// What a value too large to hold ends.
enum class TooLargeEnds {
    Reading, ///< The whole reading: the value and all after it are 0.
    Line,    ///< Its own slot line only, so that the other games keep their stats.
};

/// A match's six slot lines as they stand in a file: views into that file's bytes.
struct SlotLines {
    std::array<std::string_view, SlotCount> lines;
    char separator = '|';

    /// Throws FileError (overflow) at a value too large to hold.
    StatVector Slot(int slot, int attackTypeCount) const;
    /// Slot after slot, as far as a value too large to hold lets it.
    HeldMatchStats Parse(int attackTypeCount, TooLargeEnds ends = TooLargeEnds::Reading) const;
};

} // namespace volley
