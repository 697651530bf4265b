/*
 * Turns the stat and breakdown chosen in two lists into a chart and a heading. A choice in a list,
 * the Totals box and new stats in the model all lead to Draw, which builds the content afresh;
 * Follow calls it too when the chart page comes into view, and keeps the stat names in step with
 * the user's. Print and NextType start from the content that the chart already holds, so they work
 * on what was last drawn.
 */
#include "gameform/entry/stat_chart.h"

#include "controls/combo_box.h"
#include "controls/events.h"
#include "controls/look.h"
#include "controls/messages.h"

#include <QCheckBox>

#include <algorithm>
#include <optional>

namespace volley {
namespace {

constexpr QRect ChartPlace(6, 46, 496, 306);

/// Nothing while the list's box holds a text that was typed.
std::optional<int> Choice(const ComboBox& list)
{
    // The index can still be that of an earlier choice while other text is typed, so the text is
    // compared as well.
    const int index = list.currentIndex();
    return index >= 0 && list.currentText() == list.itemText(index) ? std::optional(index) : std::nullopt;
}

QString Refusal(const QString& stat, Breakdown breakdown)
{
    return " Sorry but " + stat +
           (breakdown == Breakdown::Rotation ? " cannot be graphed by rotation, only by game"
                                             : " cannot be graphed by Attacks.  Only the first 8 statistics");
}

} // namespace

StatChart::StatChart(FormContext& form, PageArea& pages)
    : form_(form), pages_(pages), offered_(ChartedStats(UserStatNames()))
{
    QWidget* page = pages.Sheet(Page::Chart);
    QStringList names;
    for (const ChartedStat& offered : offered_)
        names << offered.name;
    stats_ = AddList(0, names, {6, 7, 208, 32});
    // The order must match the values of Breakdown, because Draw casts the chosen index to it.
    breakdowns_ = AddList(1, {"Game", "Rotation", "Attack"}, {222, 7, 136, 32});
    totals_ = form.layout.Place(page, Make<QCheckBox>("chkMatch", "Totals"), {368, 7, 88, 32}, 15);
    Button* nextType = form.layout.Place(page, new Button("Command3", {}), {462, 7, 40, 32});
    nextType->setIcon(Picture("page-chart"));
    nextType->setToolTip("Next chart type");
    // The label shares the chart's place and is put there first, so the chart covers it until
    // Print hides the chart.
    printing_ = form.layout.Place(page, MakeCaption("Label2", "Printing Graph Please Wait ..."), ChartPlace, 16);
    chart_ = form.layout.Place(page, new Chart("Xgraph"), ChartPlace);
    // The form scales every font with itself; the chart's texts and lines grow along, but never shrink below the
    // smallest size that the chart itself keeps readable.
    OnEvent(chart_, QEvent::FontChange, [this](QEvent&) {
        // A font of 21 pixels gives 21 / 14 = 1.5; one of 7 gives 1.0 and not 0.5.
        chart_->SetScale(std::max(1.0, static_cast<double>(chart_->font().pixelSize()) / FormLayout::UsualFont));
        return false;
    });

    form.hints.OnHover(page, "Select a statistical category to plot");
    form.hints.OnHover(chart_, "Double Click the graph to change from Pie, Bar or line graphs");
    form.hints.OnHover(totals_, "Click to turn on/off the display of the Match Totals");

    QObject::connect(totals_, &QCheckBox::toggled, page, [this] { Draw(); });
    QObject::connect(nextType, &Button::clicked, page, [this] { NextType(); });
    QObject::connect(chart_, &Chart::DoubleClicked, page, [this] { NextType(); });
    // onView_ is what Follow last saw, ShownPage what holds now. Both must agree, so a signal that
    // arrives on the way into the page draws nothing and leaves it to Follow.
    QObject::connect(&form.model, &MatchModel::StatsShown, page, [this] {
        if (onView_ && form_.model.ShownPage() == Page::Chart)
            Draw();
    });
    form.Mirror([this] { Follow(); });
}

void StatChart::Print()
{
    // The titles go into a copy, so the chart on the screen stays as it is.
    ChartContent titled = chart_->Content();
    titled.title = pages_.Heading();
    titled.leftTitle = stats_->currentText();
    titled.bottomTitle = breakdowns_->currentText();

    chart_->hide();
    // Painted at once, because printing starts before control returns to the event loop.
    printing_->repaint();
    form_.shell.Printing().PrintChart(titled, {});
    chart_->show();
}

ComboBox* StatChart::AddList(int index, const QStringList& items, QRect place)
{
    ComboBox* list =
        form_.layout.Place(pages_.Sheet(Page::Chart), new ComboBox(Indexed("cmbStats", index), EntryRule()), place, 15);
    list->SetItems(items);
    // Selected before the signal is connected, so it cannot start Draw while the constructor has
    // yet to make the controls that Draw reads.
    list->Select(0);
    list->DropDownOnFocus();
    QObject::connect(list, &ComboBox::Chosen, list, [this] { Draw(); });
    return list;
}

void StatChart::Follow()
{
    const MatchModel& model = form_.model;
    // Stores the new names and compares the old ones in one step.
    if (std::exchange(statNames_, model.StatNames().Lines()) != model.StatNames().Lines()) {
        // Texts are replaced in place, which keeps the selection but needs ChartedStats to give
        // its entries in the same number and order for any names.
        offered_ = ChartedStats(model.StatNames());
        for (int index = 0; const ChartedStat& offered : offered_)
            stats_->setItemText(index++, offered.name);
    }
    // True only on the change into the chart page, so further calls while it is shown do not draw
    // again.
    if (const bool before = std::exchange(onView_, model.ShownPage() == Page::Chart); onView_ && !before) {
        // Should the drawing be refused, the old chart must not stand under another page's heading.
        pages_.SetHeading(heading_);
        Draw();
    }
}

void StatChart::Draw()
{
    // Typed text that is no entry of the list falls back to the first stat.
    const Stat stat = offered_[Choice(*stats_).value_or(0)].stat;
    ChartContent content{.type = chart_->Content().type, .points = {{"  All"}}};
    QString title;
    if (const std::optional<int> chosen = Choice(*breakdowns_)) {
        const auto breakdown = static_cast<Breakdown>(*chosen);
        // Returns before anything is replaced, so chart and heading_ still belong together.
        if (!CanChart(stat, breakdown))
            return ShowMessage(form_.window, Refusal(stats_->currentText(), breakdown));
        content.points = MatchChartPoints(form_.model.Sheet().Stats(), stat, breakdown);
        title = stats_->currentText() + " by " + breakdowns_->currentText();
    }
    // The first point is taken to be the total. There must be one, as erasing from an empty list
    // is undefined.
    if (!totals_->isChecked())
        content.points.erase(content.points.begin());

    chart_->Draw(std::move(content));
    // Kept in heading_ as well, so that Follow can put it back after another page has used the
    // heading.
    heading_ = u' ' + form_.model.Subject() + " (" + title + u')';
    pages_.SetHeading(heading_);
}

void StatChart::NextType()
{
    ChartContent content = chart_->Content();
    // Draw takes its type from the chart's content, so the type chosen here outlasts later
    // redraws.
    content.type = NextChartType(content.type);
    chart_->Draw(std::move(content));
}

} // namespace volley
