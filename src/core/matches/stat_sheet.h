// The stat boxes without their widgets: one player's or the team's match stats, seen through one slot and one cell.
#pragma once

#include "core/matches/stat_vector.h"

#include <QString>

#include <optional>

namespace volley {

class StatSheet {
public:
    explicit StatSheet(int attackTypeCount);

    /// The team's totals, for viewing only.
    void ShowTotals(MatchStats totals);
    /// A player's stats, for editing. Without any, the boxes are empty but for one game played.
    void ShowPlayer(std::optional<MatchStats> stats);
    void ShowNobody();

    int Slot() const { return slot_; }
    BreakdownCell Cell() const { return cell_; }

    /// Each of these first stores the edits that the boxes hold. An attack type that the stats lack shows them all.
    void SwitchGameSlot(int slot);
    void SwitchRotation(int rotation);
    void SwitchAttackType(int attackType);

    const QString& Text(Stat stat) const { return texts_[stat]; }
    StatValues Values() const;

    /// Totals are never edited: a box needs a player, a game, and whatever its stat is broken down by.
    bool IsEditable(Stat stat) const;

    /// An edit. The two ratings keep their derived values whatever is entered.
    void Enter(Stat stat, const QString& text);
    /// Counts a box up or down by one. False, and nothing happens, for a count down at 0.
    bool Step(Stat stat, int step);

    /// Empties the boxes that hold 0, the kills box aside, ready for typing.
    void BlankZeros();
    void FillBlanks();

    bool IsEdited() const { return edited_; }
    void SetEdited(bool edited) { edited_ = edited; }

    /// Stores the boxes into the shown slot and adds the games up into the match.
    void Pack();
    /// As of the last Pack or switch of slot.
    const MatchStats& Stats() const { return stats_; }

private:
    void Store();
    void Show(Stat first, Stat last);
    void Write(Stat stat, const QString& text);
    void DeriveRatings();

    MatchStats stats_;
    PerStat<QString> texts_;
    int slot_ = MatchSlot;
    BreakdownCell cell_;
    bool showsPlayer_ = false;
    bool edited_ = false;
};

} // namespace volley
