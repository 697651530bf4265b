/*
 * Lays out the court in twips and scales it to the room the window gives. Controls handed to Place
 * have their twip boxes remembered, and Arrange turns those boxes into pixels whenever the size or
 * the marker's place changes. Clicks leave as signals and hovering offers hints; no layout is
 * stored or changed here. The strip of layout buttons has no controls of its own: LayoutAt works
 * out from the pointer's place on the drawing which button is meant.
 */
#include "teamform/court_board.h"

#include "controls/events.h"
#include "controls/look.h"
#include "controls/twips.h"
#include "core/text/numbers.h"

#include <QPainter>

#include <algorithm>

namespace volley {
namespace {

// All places are in twips, on a board of this size.
constexpr QSize BoardSize(6765, 5355);
// Starts 15 twips above the board and ends exactly at its lower edge: -15 + 5370 = 5355.
constexpr QRect DrawingBox(70, -15, 6495, 5370);
constexpr QRect BenchBox(5895, 900, 645, 1545);
constexpr QRect CardBox(5990, 90, 510, 675);
constexpr QRect CopyPromptBox(765, 2745, 4920, 735);
// The left edge is the strip's left edge on the board: 70 from DrawingBox plus 3690 from Strip
// gives 3760. Whoever moves the drawing or the strip must move this box too.
constexpr QRect FirstLayoutMarkerBox(3760, 5005, 270, 285);
constexpr QSize MarkerSize(240, 240);
constexpr QPoint MarkerPlaces[]{{810, 4095}, {3105, 4455}, {5265, 4095}, {1215, 1800}, {3105, 2205}, {4905, 1800}};

// The strip of layout buttons, in the drawing's own twips.
constexpr QRect Strip(3690, 5000, 2715, 330);
// Ten buttons take 2700 of the strip's 2715 twips; LayoutAt deals with the 15 left over.
constexpr int StripButtonWidth = 270;

// Indexed by position number, so the order of the rows matters. A row too few would still compile
// and give that position an empty box.
constexpr struct {
    QRect box;
    Qt::AlignmentFlag alignment;
} PositionLooks[PositionCount]{
    {{3195, 4095, 2565, 345}, Qt::AlignRight},   {{1980, 4455, 2565, 345}, Qt::AlignHCenter},
    {{585, 4095, 2565, 345}, Qt::AlignLeft},     {{3330, 3105, 2250, 300}, Qt::AlignRight},
    {{765, 3105, 2310, 300}, Qt::AlignLeft},     {{1980, 2790, 2565, 300}, Qt::AlignHCenter},
    {{3285, 1800, 2205, 345}, Qt::AlignRight},   {{1980, 2205, 2565, 345}, Qt::AlignHCenter},
    {{855, 1800, 2355, 345}, Qt::AlignLeft},     {{855, 1350, 2250, 300}, Qt::AlignRight},
    {{3330, 1350, 2175, 300}, Qt::AlignLeft},    {{585, 3600, 2565, 300}, Qt::AlignRight},
    {{3375, 3600, 2385, 300}, Qt::AlignLeft},    {{135, 4995, 1770, 300}, Qt::AlignHCenter},
    {{1935, 4995, 1770, 300}, Qt::AlignHCenter},
};

/// A picture that fills its box.
class Image : public QWidget {
public:
    Image(const QString& name, const QString& picture) : picture_(Picture(picture)) { setObjectName(name); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        picture_.paint(&painter, rect());
    }

private:
    QIcon picture_;
};

/// A caption on a faint pad, so that an empty position can be seen as well.
class PositionLabel : public Label {
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Label's own painting is not called, so the frame shape serves only as a flag: Highlight
        // sets it and the outline is drawn here.
        painter.setPen(frameShape() == NoFrame ? QPen(Qt::NoPen) : QPen(colours::Ink, 1.5));
        painter.setBrush(QColor(255, 255, 255, text().isEmpty() ? 60 : 150));
        // The inset of one pixel keeps the outer half of the 1.5 pixel pen inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);

        const QRect inside = rect().adjusted(6, 0, -6, 0);
        painter.setPen(Qt::black);
        painter.drawText(inside, alignment().toInt(), fontMetrics().elidedText(text(), Qt::ElideRight, inside.width()));
    }
};

bool IsAt(const QWidget& control, QPoint globalPlace)
{
    return control.rect().contains(control.mapFromGlobal(globalPlace));
}

/// Runs `handler` when the left button is let go over the control.
void OnClick(QWidget* control, const std::function<void(QPointF)>& handler)
{
    // The press is swallowed so that it does not travel on to the parent widget.
    OnEvent(control, QEvent::MouseButtonPress, [](QEvent&) { return true; });
    OnEvent(control, QEvent::MouseButtonRelease, [control, handler](QEvent& event) {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        // Qt sends the release to the control that was pressed, even when the pointer has left it.
        // The test lets the user slide off and so take the click back.
        if (mouse.button() == Qt::LeftButton && control->rect().contains(mouse.position().toPoint()))
            handler(mouse.position());
        return true;
    });
}

} // namespace

// Makes the board the control's parent, and so its owner, and remembers the box for Arrange.
// Pixels are set only there, so a control placed here has no useful geometry until the board is
// arranged.
template <typename Control>
Control* CourtBoard::Place(Control* control, const QRect& twips)
{
    control->setParent(this);
    placed_.push_back({control, twips});
    return control;
}

// The order of the Add calls is also the stacking order, as Qt puts later children on top. The
// drawing must come first, and the copy prompt after the positions that it covers.
CourtBoard::CourtBoard(const Hints& hints)
{
    setObjectName("panelField");
    setMinimumSize(BoardSize / TwipsPerPixel * 0.9);
    AddDrawing(hints);
    AddTargets(hints);
    AddLayoutMarker(hints);
    AddCopyPrompt();
    AddCardButton(hints);
}

void CourtBoard::AddDrawing(const Hints& hints)
{
    drawing_ = Place(new Image("Image1", "court"), DrawingBox);
    OnClick(drawing_, [this](QPointF place) {
        if (const std::optional<int> number = LayoutAt(place))
            emit LayoutClicked(*number);
    });
    // Without tracking, Qt reports moves only while a button is held, and the strip would give no
    // hints on plain hovering.
    drawing_->setMouseTracking(true);
    // The hints are captured by value, because the handler lives on after the constructor's
    // argument may be gone.
    OnEvent(drawing_, QEvent::MouseMove, [this, hints](QEvent& event) {
        if (const std::optional<int> number = LayoutAt(static_cast<QMouseEvent&>(event).position()))
            hints.Offer("Click here to set the positions for layout number " + SignedNumber(*number));
        return false;
    });
}

void CourtBoard::AddTargets(const Hints& hints)
{
    for (int position = 0; position < PositionCount; ++position) {
        Label* label = Place(new PositionLabel(Indexed("lblFieldPosition", position)), PositionLooks[position].box);
        label->setAlignment(PositionLooks[position].alignment | Qt::AlignVCenter);
        hints.OnHover(label, "Drag player to any position or Double click to clear position");
        targets_[position] = label;
    }
    // The bench takes the last element, after the positions, so that an index in this array is at
    // the same time a target number.
    targets_[Bench] = Place(new Label("lblBench"), BenchBox);
    hints.OnHover(targets_[Bench], "Drop player on the bench to remove from the court");

    for (const QPoint place : MarkerPlaces) {
        QWidget* marker = new Image(Indexed("Shape1", static_cast<int>(markers_.size())), "court-spot");
        markers_.push_back(Place(marker, {place + QPoint(0, 50), MarkerSize}));
        // The markers lie over the position labels and would otherwise catch the presses and
        // double clicks meant for them.
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    ShowMarkers(false);
}

void CourtBoard::AddLayoutMarker(const Hints& hints)
{
    layoutMarker_ = Place(Make<QWidget>("pctInnings"), FirstLayoutMarkerBox);
    SetColours(*layoutMarker_, colours::Alert.darker(150), colours::Amber.lighter(130));
    // A child of the marker and not in placed_, so Arrange sizes it separately.
    layoutNumber_ = new Label("lblSelectedInning", "0", layoutMarker_);
    layoutNumber_->setAlignment(Qt::AlignCenter);
    // Passed as a function, so that the hint reads the number of the moment and not the first one.
    hints.OnHover(layoutNumber_, [this] { return "The current layout is " + layoutNumber_->text(); });
}

void CourtBoard::AddCopyPrompt()
{
    copyLayout_ =
        Place(new Label("CopyLayout", "SELECT ANY BUTTON TO COPY THIS  LAYOUT TO OR CLICK HERE TO CANCEL COPY"),
              CopyPromptBox);
    copyLayout_->setAlignment(Qt::AlignCenter);
    copyLayout_->setWordWrap(true);
    // Opaque, so that no position's name shows through the words.
    SetColours(*copyLayout_, colours::Alert, Qt::white);
    copyLayout_->setFrameShape(QFrame::Box);
    OnClick(copyLayout_, [this](QPointF) { SetCopying(false); });
    // IsCopying looks at nothing but this label's hidden flag. Left alone, the prompt would appear
    // together with the board and count as a copy under way.
    SetCopying(false);
}

void CourtBoard::AddCardButton(const Hints& hints)
{
    // Both faces share one box and ShowCardPressed shows one of them at a time, so each needs the
    // same hint and click handler.
    cardUp_ = Place(new Image(Indexed("pctLineUp", 0), "lineup-card"), CardBox);
    cardPressed_ = Place(new Image(Indexed("pctLineUp", 1), "lineup-card-pressed"), CardBox);
    for (QWidget* face : {cardUp_, cardPressed_}) {
        face->setToolTip("Line-up card");
        face->setCursor(Qt::PointingHandCursor);
        hints.OnHover(face, "Click to create a line-up card");
        OnClick(face, [this](QPointF) { emit CardClicked(); });
    }
    ShowCardPressed(false);
}

// Works on screen coordinates, because a drag may begin in another widget, such as the roster
// list. The index found is the target number; a place outside the targets gives none.
std::optional<int> CourtBoard::TargetAt(QPoint globalPlace) const
{
    const auto found = std::ranges::find_if(targets_, [&](const Label* target) { return IsAt(*target, globalPlace); });
    return found == targets_.end() ? std::nullopt : std::optional<int>(found - targets_.begin());
}

void CourtBoard::Highlight(std::optional<int> target)
{
    // An empty `target` equals no number, so passing none takes the frame off every target.
    for (int each = 0; each <= Bench; ++each)
        targets_[each]->setFrameShape(each == target ? QFrame::Box : QFrame::NoFrame);
}

void CourtBoard::ShowMarkers(bool shown)
{
    for (QWidget* marker : markers_)
        marker->setVisible(shown);
}

void CourtBoard::ShowLayoutNumber(int number)
{
    layoutNumber_->setText(SignedNumber(number));
    // Layout 1 stands at the first box and each further one a button's width to the right: layout
    // 3 moves by 270 * 2 = 540 twips, from 3760 to 4300. The search relies on AddLayoutMarker
    // having placed the marker.
    std::ranges::find(placed_, layoutMarker_, &Placed::control)->twips =
        FirstLayoutMarkerBox.translated(StripButtonWidth * (number - 1), 0);
    // Only the stored twips have changed and no resize follows, so the pixels must be worked out
    // here.
    Arrange();
}

void CourtBoard::ShowCardPressed(bool pressed)
{
    cardUp_->setVisible(!pressed);
    cardPressed_->setVisible(pressed);
}

void CourtBoard::resizeEvent(QResizeEvent* /*event*/)
{
    Arrange();
}

void CourtBoard::Arrange()
{
    // The largest size of the board's shape that fits; the rest becomes equal margins. In a widget
    // of 1000 by 600 pixels the board is about 758 wide, the scale about 0.112 and the left margin
    // about 121.
    const QSizeF fitted = QSizeF(BoardSize).scaled(size(), Qt::KeepAspectRatio);
    const double scale = fitted.width() / BoardSize.width();
    const QTransform toPixels(scale, 0, 0, scale, (width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
    for (const Placed& each : placed_)
        each.control->setGeometry(toPixels.mapRect(QRectF(each.twips)).toRect());

    QFont captions = font();
    captions.setBold(true);
    // The captions grow with the board: at a scale of 0.112 they are 20 pixels high. The lower
    // bound is there because Qt refuses a pixel size of zero.
    captions.setPixelSize(std::max(qRound(180 * scale), 1));
    // The children inherit this font. It must be set before the number is placed, since that step
    // measures a blank with it.
    setFont(captions);
    // The number's leading blank hangs out of the marker, so that its digits stand in the middle.
    layoutNumber_->setGeometry(layoutMarker_->rect().adjusted(-fontMetrics().horizontalAdvance(u' '), 0, 0, 0));
}

std::optional<int> CourtBoard::LayoutAt(QPointF placeInDrawing) const
{
    // Pixels of the drawing are turned back into its twips and counted from the strip's corner, so
    // the result does not depend on the scale.
    const double x = placeInDrawing.x() * DrawingBox.width() / drawing_->width() - Strip.x();
    const double y = placeInDrawing.y() * DrawingBox.height() / drawing_->height() - Strip.y();
    if (x <= 0 || x >= Strip.width() || y <= 0 || y >= Strip.height())
        return std::nullopt;
    // At 300 twips this gives 300 / 270 + 1 = 2. In the spare twips at the right end, say at 2705,
    // it would give 11, so the result is held at the last layout.
    return std::min(static_cast<int>(x) / StripButtonWidth + 1, LayoutCount);
}

} // namespace volley
