// The two buttons of a league plan: schedule the games, and recalculate the standings.
#pragma once

#include <QWidget>

namespace volley {

class CellEditor;
class PlanSheets;

/// It shows only while the plan is a league's.
class LeagueBar : public QWidget {
public:
    LeagueBar(PlanSheets& sheets, CellEditor& editor);

private:
    void Schedule();
    void Rank();
    bool HasTeams(int least);

    PlanSheets& sheets_;
    CellEditor& editor_;
};

} // namespace volley
