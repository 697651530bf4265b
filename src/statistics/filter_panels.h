// The contents of the filter dialog's tabs.
#pragma once

#include "controls/hints.h"
#include "core/settings/user_stat_names.h"
#include "core/stats/report_definition.h"
#include "statistics/bindings.h"

#include <QLayout>

namespace volley {

/// What the match header's lists hold, for the Advanced tab to choose from.
struct FilterLists {
    QStringList opponents;
    QStringList locations;
    QStringList officials;
};

/// What the panels edit and show. They follow it whenever `bindings` is refreshed.
struct FilterContext {
    ReportDefinition& definition;
    MatchFilter& filter;
    Hints hints;
    Bindings bindings;
    UserStatNames names = UserStatNames();
    FilterLists lists;
};

/// The name of an option's check box.
QString OptionName(ReportOption option);

QLayout* ReportOptionsPanel(FilterContext& context);
QLayout* OffensePanel(FilterContext& context);
QLayout* ServingPanel(FilterContext& context);
QLayout* DefensePanel(FilterContext& context);
QLayout* AdvancedPanel(FilterContext& context);

} // namespace volley
