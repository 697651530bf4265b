/*
 * Builds the Advanced tab: three lists that each choose one value, above a row with two dates. Two
 * tables name what to edit through pointers to members, so that one loop can build each kind of
 * control. The controls hold references into the context, which must therefore outlive them. The
 * lists get their items only from the functions registered for Refresh, and are empty until it is
 * called.
 */
#include "controls/basics.h"
#include "controls/list_box.h"
#include "statistics/filter_panels.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

namespace volley {
namespace {

// One column of the panel. `values` picks the strings to offer and `chosen` the optional that
// takes the choice; an empty optional stands for the first row, `all`.
struct ListEntry {
    const char* heading;
    const char* all;
    QStringList FilterLists::*values;
    std::optional<QString> MatchFilter::*chosen;
    const char* hint;
};

// The refresh functions keep references to these entries, so the table must stay at namespace
// scope and not become a local one.
constexpr ListEntry Lists[] = {
    {"Opponents", " All Opponents", &FilterLists::opponents, &MatchFilter::opponent,
     "Select any one opponent to display match stats against"},
    {"Locations", "All Locations", &FilterLists::locations, &MatchFilter::location,
     "Select any one location to display match stats played there"},
    {"Field", "All", &FilterLists::officials, &MatchFilter::official, "Select any value to display match stats"},
};

struct DateEntry {
    const char* caption;
    bool MatchFilter::*used;
    QString ReportDefinition::*date;
    const char* boxHint;
    const char* dateHint;
};

constexpr DateEntry Dates[] = {
    {"From", &MatchFilter::useFromDate, &ReportDefinition::fromDate, "Click to display stats from the date entered",
     "Click to enter a date from which all match stats will be displayed"},
    {"To", &MatchFilter::useToDate, &ReportDefinition::toDate, "Click to display stats to the date entered",
     "Click to enter a date to which all match stats will be displayed"},
};

ListBox* MakeList(FilterContext& context, const ListEntry& entry, const QString& name)
{
    auto* list = new ListBox(name);
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    context.hints.OnHover(list, entry.hint);

    // Both references stay good when the lists are read again, as long as the new values are
    // assigned to the same context.
    const QStringList& values = context.lists.*entry.values;
    std::optional<QString>& chosen = context.filter.*entry.chosen;
    QObject::connect(list, &ListBox::Selected, list, [&values, &chosen](int index) {
        // Row 0 is the one for all, so row 2 stores values[1]. An index of -1 clears the choice as
        // row 0 does.
        chosen = index > 0 ? std::optional(values[index - 1]) : std::nullopt;
    });
    context.bindings.OnRefresh([list, &entry, &values, &chosen] {
        list->SetItems(QStringList{entry.all} + values);
        // A chosen value that is not in the list gives -1 + 1 = 0, which highlights the row for
        // all.
        list->Highlight(chosen ? static_cast<int>(values.indexOf(*chosen)) + 1 : 0);
    });
    return list;
}

QGroupBox* DateGroup(FilterContext& context)
{
    auto* group = new QGroupBox("Played on");
    auto* row = new QHBoxLayout(group);
    for (int index = 0; const DateEntry& entry : Dates) {
        QCheckBox* box = context.bindings.Check(Indexed("chkFrom", index), entry.caption, context.filter.*entry.used);
        // The index moves on only here, so that a check box and its date share one number.
        TextBox* date = context.bindings.Text(Indexed("txtDate", index++), context.definition.*entry.date);
        // Matches the unchecked box beside it. A Refresh that checks the box emits toggled, which
        // enables the date too.
        date->setEnabled(false);
        QObject::connect(box, &QCheckBox::toggled, date, &QWidget::setEnabled);
        context.hints.OnHover(box, entry.boxHint);
        context.hints.OnHover(date, entry.dateHint);
        row->addWidget(box);
        row->addWidget(date);
        row->addStretch();
    }
    return group;
}

} // namespace

QLayout* AdvancedPanel(FilterContext& context)
{
    auto* panel = new QGridLayout;
    for (int column = 0; const ListEntry& entry : Lists) {
        auto* heading = new Label(Indexed("Label10", column), entry.heading);
        // This heading depends on the stat names of the team, so each Refresh sets it again.
        if (entry.chosen == &MatchFilter::official)
            context.bindings.OnRefresh([heading, &context] { heading->setText(context.names.OfficialLabel()); });
        panel->addWidget(heading, 0, column);
        panel->addWidget(MakeList(context, entry, Indexed("lstTeam", column)), 1, column);
        panel->setColumnStretch(column++, 1);
    }
    panel->setRowStretch(1, 1);
    panel->addWidget(DateGroup(context), 2, 0, 1, -1);
    return panel;
}

} // namespace volley
