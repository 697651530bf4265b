/*
 * Keeps the threshold twice: as the text of the box, which Value reads, and as a whole number from
 * which the spin button and the Up and Down keys step. Follow brings the number up to date with
 * typed text, and SpinTo puts a stepped number into the text.
 */
#include "printing/threshold_box.h"

#include "controls/basics.h"
#include "controls/events.h"
#include "controls/spin.h"
#include "controls/text_box.h"
#include "core/text/numbers.h"

#include <QHBoxLayout>

#include <cmath>
#include <utility>

namespace volley {
namespace {

constexpr int Limit = 1000;
constexpr int KeyStep = 50;

} // namespace

ThresholdBox::ThresholdBox(const Hints& hints) : box_(new TextBox("txtAverages_0"))
{
    auto* spin = new Spin("VScroll1_0");
    box_->setFixedWidth(box_->fontMetrics().horizontalAdvance("-1000") + 14);
    spin->setFixedHeight(box_->sizeHint().height());
    hints.OnHover(box_, "Group data below the selected value into one heading called (Others)");
    SpinTo(-10);

    connect(box_, &TextBox::textChanged, this, &ThresholdBox::Follow);
    connect(spin, &Spin::Stepped, this, [this](int step) { SpinTo(spin_ + step); });
    OnEvent(box_, QEvent::KeyRelease, [this](QEvent& event) {
        const int key = static_cast<QKeyEvent&>(event).key();
        SpinTo(spin_ + (key == Qt::Key_Up ? KeyStep : key == Qt::Key_Down ? -KeyStep : 0));
        return false;
    });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(1);
    row->addWidget(new Label("Label1_0", "Group Below"));
    row->addSpacing(4);
    row->addWidget(box_);
    row->addWidget(spin);
    row->addStretch();
}

double ThresholdBox::Value() const
{
    return LeadingNumber(box_->text());
}

// Text beyond the limit leaves the number alone: typing 150 and then another 0 keeps it at 150
// while Value gives 1500, and the Up key then gives 200.
void ThresholdBox::Follow(const QString& text)
{
    // The start of a number is not rewritten as "0", or "-5" would come out as 5.
    if (QStringView(u"-.").contains(text))
        spin_ = 0;
    else if (std::abs(Value()) <= Limit)
        SpinTo(WholeNumber(Value()));
}

// A step past the limit is dropped, not cut down to it: Up at 980 would give 1030, so the box
// stays at 980. The number is stored before the text is set, so that Follow, called for the new
// text, finds nothing left to change.
void ThresholdBox::SpinTo(int value)
{
    if (std::abs(value) <= Limit && std::exchange(spin_, value) != value)
        box_->SetText(ShortNumber(value));
}

} // namespace volley
