// The left half of the Game Form: the match list, the bench or the dial, and the line-up.
#pragma once

#include "gameform/entry/rotation_dial.h"
#include "gameform/records/lineup_commands.h"

class QCheckBox;

namespace volley {

class ListBox;
class Spin;

// Holds references and raw pointers: whatever is passed to the constructor must outlive this
// object.
class ListArea {
public:
    ListArea(FormContext& form, MatchEditor& editor, MatchCommands& matches, LineupCommands& lineup,
             RotationDial& dial);

    // Dereferences a pointer that starts out null and checks nothing, so this and the two
    // accessors below may be called only once their lists have been made.
    ListBox& Matches() const { return *matchList_; }
    ListBox& Bench() const { return *bench_; }
    ListBox& Lineup() const { return *lineupList_; }

private:
    void AddMatchList();
    void AddBench();
    void AddLineup();
    bool HandleLineupKey(const QKeyEvent& key);
    bool HandleLiveKey(QChar letter);
    void HintUnlessViewing(ListBox* list, const Hints::Text& text) const;
    void Show();

    FormContext& form_;
    MatchModel& model_;
    MatchEditor& editor_;
    MatchCommands& matches_;
    LineupCommands& lineup_;
    RotationDial& dial_;

    // Null until assigned, like the widgets below it; code that can run before they have all been
    // made must allow for that.
    Panel* title_ = nullptr;
    Label* matchNumber_ = nullptr;
    Spin* matchSpin_ = nullptr;
    ListBox* matchList_ = nullptr;
    ListBox* bench_ = nullptr;
    Label* orderNumber_ = nullptr;
    ListBox* lineupList_ = nullptr;
    QCheckBox* substitute_ = nullptr;
};

} // namespace volley
