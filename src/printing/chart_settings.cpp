#include "printing/chart_settings.h"

#include "controls/basics.h"
#include "controls/messages.h"
#include "controls/text_box.h"
#include "controls/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>

#include <type_traits>

namespace volley {
namespace {

constexpr int LongestTitle = 80;

enum GridLine { Horizontal, Vertical };
enum PrintOption { Border, ScaleWidth, ScaleHeight };

/// Adds a frame of check boxes, all checked, or of options, the first chosen. The frames are numbered from 1.
template <typename Box>
QButtonGroup* AddFrame(QBoxLayout& row, const QString& title, const QString& name, const QStringList& captions)
{
    auto* frame = Make<QGroupBox>("Frame" + QString::number(row.count() + 1), title);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(2);
    auto* group = new QButtonGroup(frame);
    group->setExclusive(std::is_same_v<Box, QRadioButton>);
    for (int index = 0; index < captions.size(); ++index) {
        auto* box = Make<Box>(Indexed(name, index), captions[index]);
        group->addButton(box, index);
        column->addWidget(box);
        box->setChecked(index == 0 || !group->exclusive());
    }
    column->addStretch();
    row.addWidget(frame);
    return group;
}

} // namespace

ChartSettings::ChartSettings(const Hints& hints)
{
    auto* show = new Button("Command1", "Show Chart");
    connect(show, &Button::clicked, this, &ChartSettings::ShowChartClicked);

    auto* frames = new QHBoxLayout;
    gridLines_ = AddFrame<QCheckBox>(*frames, "Grid", "chkGrid", {"Horizontal", "Vertical"});
    fontStyle_ = AddFrame<QRadioButton>(*frames, "Font Style", "Option1", {"Roman", "Swiss", "Modern"});
    fontSize_ = AddFrame<QRadioButton>(*frames, "Font Size", "optsize", {"Small", "Medium", "Large"});
    fontSize_->button(1)->setChecked(true);
    printing_ = AddFrame<QCheckBox>(*frames, "Printing", "optBorder",
                                    {"Print border", "Scale to printer width", "Scale to printer height"});
    hints.OnHover(printing_->button(Border), "Turn on/off the chart border (for printing)");
    hints.OnHover(printing_->button(ScaleWidth),
                  "Scale the plot to fit in the maximum printer width ( see page setup )");
    hints.OnHover(printing_->button(ScaleHeight),
                  "Scale the plot to fit in the maximum printer height ( see page setup )");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(show, 0, Qt::AlignLeft);
    layout->addLayout(Titles());
    layout->addLayout(frames);
    layout->addWidget(new Label("lblChartTitle_4", "Titles must be the same size and font type"), 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

QLayout* ChartSettings::Titles()
{
    constexpr std::array Labels{"Chart Title", "Y Axis Title", "X Axis Title"};
    auto* form = new QFormLayout;
    for (int index = 0; index < std::ssize(Labels); ++index) {
        TextBox* box = titles_.at(index) = new TextBox(Indexed("txtChartTitle", index));
        box->setAlignment(Qt::AlignCenter);
        box->SetText("Chart");
        connect(box, &TextBox::textChanged, this, [this](const QString& text) {
            if (text.size() > LongestTitle) {
                Ask(this,
                    "Chart text is limited to 80 characters per line and was automatically trimmed.  You can "
                    "abbreviate the text in the top line of the Stat Viewer and then redraw the chart",
                    QMessageBox::Ok | QMessageBox::Cancel, {"Graphic Viewer Error"});
            }
        });
        form->addRow(new Label(Indexed("lblChartTitle", index), Labels.at(index)), box);
    }
    return form;
}

void ChartSettings::SetTitles(const std::array<QString, 3>& titles)
{
    // Emptied first, so that every drawing tells of a title that it has to trim.
    titles_[0]->SetText({});
    for (size_t index = 0; index < titles.size(); ++index)
        titles_[index]->SetText(titles[index]);
}

void ChartSettings::ApplyTexts(ChartContent& chart) const
{
    constexpr std::array TitleSizes{75, 100, 200};
    constexpr std::array TextSizes{50, 75, 150};
    chart.title = titles_[0]->text().left(LongestTitle);
    chart.leftTitle = titles_[1]->text().left(LongestTitle);
    chart.bottomTitle = titles_[2]->text().left(LongestTitle);
    chart.font = static_cast<ChartFont>(fontStyle_->checkedId());
    chart.titleSize = TitleSizes.at(fontSize_->checkedId());
    chart.textSize = TextSizes.at(fontSize_->checkedId());
}

void ChartSettings::ApplyGridLines(ChartContent& chart) const
{
    chart.horizontalGrid = gridLines_->button(Horizontal)->isChecked();
    chart.verticalGrid = gridLines_->button(Vertical)->isChecked();
}

ChartPrint ChartSettings::PrintStyle(ChartInk ink, QSize onScreen) const
{
    ChartPrint style{.ink = ink, .border = printing_->button(Border)->isChecked()};
    if (!printing_->button(ScaleWidth)->isChecked())
        style.width = Twips(onScreen.width());
    if (!printing_->button(ScaleHeight)->isChecked())
        style.height = Twips(onScreen.height());
    return style;
}

} // namespace volley
