// The Basic and the Game page: the 35 stat boxes with their spin buttons, captions and entry-order marks.
#pragma once

#include "core/matches/stat_entry.h"
#include "gameform/entry/attack_list.h"
#include "gameform/entry/live_scoring.h"
#include "gameform/entry/page_area.h"
#include "gameform/entry/stat_boxes.h"
#include "gameform/entry/utilities.h"

namespace volley {

class Spin;
class TextBox;

class StatPages {
public:
    StatPages(FormContext& form, MatchEditor& editor, LiveScoring& live, Utilities& utilities, PageArea& pages);

    void LoadAttackNames() { attacks_->LoadNames(); }

    const EntryMarks& Marks() const { return marks_; }
    void SetMarks(const EntryMarks& marks);

    /// Without their spin buttons, the boxes take that room as well.
    bool ShowsSpins() const { return showsSpins_; }
    void ShowSpins(bool shown);

private:
    struct Box {
        TextBox* text = nullptr;
        Spin* spin = nullptr;
        Label* caption = nullptr;
        Label* mark = nullptr;
        QRect place; ///< Of the text and the spin button together.
    };

    void AddBox(const StatBoxDesign& design, QWidget* page);
    void AddCaption(const StatBoxDesign& design, QWidget* page, QRect place);
    void Connect(const StatBoxDesign& design);
    void Show();
    void Arrange();
    void MoveOn(Stat from);
    void MakeReadyForEntry();
    void EditMarks(bool editing);

    FormContext& form_;
    MatchModel& model_;
    MatchEditor& editor_;
    LiveScoring& live_;
    Utilities& utilities_;
    std::optional<AttackList> attacks_;

    PerStat<Box> boxes_;
    EntryMarks marks_;
    std::optional<Stat> highlighted_;
    bool showsSpins_ = true;
    bool editsMarks_ = false;
    bool madeReady_ = false; ///< Since this match was loaded.
};

} // namespace volley
