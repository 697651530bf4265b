/*
 * Keeps the text of each stat box beside stats_, the figures of all slots; slot_ and cell_ say
 * which part of them the boxes show. Enter changes just the texts and sets edited_; Store carries
 * them into the current cell, and Pack also sums the games into the match slot. An edited sheet is
 * therefore stored before a switch moves slot_ or cell_, and the new place is shown after it.
 * Enter and Show derive the rating boxes anew from the others.
 */
#include "core/matches/stat_sheet.h"

#include "core/matches/box_values.h"
#include "core/matches/stepping.h"
#include "core/text/numbers.h"

#include <utility>

namespace volley {

StatSheet::StatSheet(int attackTypeCount) : stats_(EmptyMatchStats(attackTypeCount)) {}

void StatSheet::ShowTotals(MatchStats totals)
{
    stats_ = std::move(totals);
    showsPlayer_ = false;
    // Cleared before the switch, which would otherwise pack the old texts into the new stats.
    edited_ = false;
    SwitchGameSlot(slot_);
}

void StatSheet::ShowPlayer(std::optional<MatchStats> stats)
{
    if (stats) {
        ShowTotals(std::move(*stats));
    } else {
        ShowNobody();
        // edited_ is still false here, so a switch of slot or cell does not store this 1 by
        // itself.
        texts_[Stat::Games] = "1";
    }
    showsPlayer_ = true;
}

void StatSheet::ShowNobody()
{
    ShowTotals(EmptyMatchStats(stats_.front().AttackTypeCount()));
    texts_ = {};
}

void StatSheet::SwitchGameSlot(int slot)
{
    if (edited_)
        Pack();
    slot_ = slot;
    // Games has to be shown first: Write raises a Games text of 0 to 1 when it writes a positive
    // stat, and showing Games last would undo that.
    Show(Stat::Games, Stat::User8);
    Show(Stat::Kills, Stat::OnePointPasses);
}

void StatSheet::SwitchRotation(int rotation)
{
    if (edited_)
        Store();
    cell_.rotation = rotation;
    Show(Stat::Kills, Stat::OnePointPasses);
}

void StatSheet::SwitchAttackType(int attackType)
{
    if (edited_)
        Store();
    // A type beyond those of this slot falls back to 0, where IsEditable refuses the boxes that
    // have attack types.
    cell_.attackType = attackType <= stats_[slot_].AttackTypeCount() ? attackType : 0;
    Show(Stat::Kills, Stat::Points);
}

StatValues StatSheet::Values() const
{
    StatValues values;
    for (const Stat stat : BoxStats)
        values[stat] = Single(LeadingNumber(texts_[stat]));
    return values;
}

bool StatSheet::IsEditable(Stat stat) const
{
    return showsPlayer_ && slot_ != MatchSlot && (!HasRotations(stat) || cell_.rotation != 0) &&
           (!HasAttackTypes(stat) || cell_.attackType != 0);
}

void StatSheet::Enter(Stat stat, const QString& text)
{
    if (!IsRating(stat) && text != texts_[stat]) {
        Write(stat, text);
        edited_ = true;
    }
    DeriveRatings();
}

bool StatSheet::Step(Stat stat, int step)
{
    if (step < 0 && LeadingNumber(texts_[stat]) <= 0)
        return false;
    Enter(stat, StepCount(texts_[stat], step));
    return true;
}

void StatSheet::BlankZeros()
{
    for (const Stat stat : StatRange<Stat::Attacks, Stat::User8>) {
        if (LeadingNumber(texts_[stat]) == 0)
            texts_[stat].clear();
    }
}

void StatSheet::FillBlanks()
{
    for (const Stat stat : BoxStats) {
        if (texts_[stat].isEmpty())
            texts_[stat] = "0";
    }
}

void StatSheet::Pack()
{
    Store();
    stats_[MatchSlot] = stats_[1];
    for (int game = 2; game <= GameCount; ++game)
        stats_[MatchSlot] += stats_[game];
}

void StatSheet::Store()
{
    // The match slot is the sum that Pack makes, so its boxes are not written back.
    if (slot_ == MatchSlot)
        return;
    const StatValues values = Values();
    for (const Stat stat : BoxStats)
        stats_[slot_].Set(stat, cell_, values[stat]);
}

void StatSheet::Show(Stat first, Stat last)
{
    for (const Stat stat : BoxStats) {
        if (stat >= first && stat <= last && !IsRating(stat))
            Write(stat, ShortNumber(stats_[slot_].At(stat, cell_)));
    }
    DeriveRatings();
}

void StatSheet::Write(Stat stat, const QString& text)
{
    // Unchanged text ends here, so a Games box set to 0 stays so until another stat's text changes
    // to a positive number.
    if (std::exchange(texts_[stat], text) == text)
        return;
    // Whoever has a stat in a game has played in it.
    if (LeadingNumber(text) > 0 && LeadingNumber(texts_[Stat::Games]) == 0)
        texts_[Stat::Games] = "1";
}

void StatSheet::DeriveRatings()
{
    const StatValues values = Values();
    for (const Stat rating : {Stat::PassingRating, Stat::ServeRating})
        texts_[rating] = RatingText(rating, values);
}

} // namespace volley
