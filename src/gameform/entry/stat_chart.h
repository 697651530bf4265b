// The chart page: one stat of the player or team shown, by game, rotation or attack type.
#pragma once

#include "controls/chart.h"
#include "core/stats/match_chart.h"
#include "gameform/entry/page_area.h"

#include <vector>

class QCheckBox;

namespace volley {

class ComboBox;

class StatChart {
public:
    StatChart(FormContext& form, PageArea& pages);

    /// Prints the chart as it was last drawn, as large as the margins allow.
    void Print();

private:
    ComboBox* AddList(int index, const QStringList& items, QRect place);
    void Follow();
    void Draw();
    void NextType();

    FormContext& form_;
    PageArea& pages_;
    std::vector<ChartedStat> offered_;
    ComboBox* stats_;
    ComboBox* breakdowns_;
    QCheckBox* totals_;
    Label* printing_; ///< Lies behind the chart.
    Chart* chart_;

    QStringList statNames_; ///< Those that the list was worded with.
    QString heading_;       ///< Of the chart last drawn.
    bool onView_ = false;
};

} // namespace volley
