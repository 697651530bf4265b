/*
 * Draws the court and keeps track of who stands at which position. The labels stay in place and
 * the occupants move: Turn, PutSelected and Swap change the occupants and then have ShowOccupants
 * copy the captions to the labels. Select goes the other way, from a position to the line-up, and
 * marks the position only if the choice succeeds. The mark is dropped whenever the model signals
 * that a player is shown.
 */
#include "gameform/entry/rotation_dial.h"

#include "controls/look.h"
#include "core/matches/short_label.h"

#include <QPainter>

#include <algorithm>

namespace volley {
namespace {

// Serves as text colour and as state: Highlight gives it to a label, and Plate compares the
// label's text colour with it to choose the border.
constexpr QColor Picked(192, 0, 0);
constexpr QSize PositionSize(58, 46);
constexpr std::array<QPoint, RotationCount> PositionPlaces{
    {{20, 42}, {91, 12}, {162, 42}, {162, 116}, {91, 146}, {20, 116}}};

/// Half a court, with the ring on which the players go round.
class Court : public QWidget {
protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Fixes the painter's coordinates at 240 by 204, so the plain numbers below scale with the
        // widget.
        painter.setWindow({{}, RotationDial::Place.size()});
        const QRect floor = painter.window();
        painter.fillRect(floor, colours::Amber.lighter(135));
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(floor.adjusted(5, 5, -5, -5));
        painter.drawLine(5, floor.center().y(), floor.width() - 5, floor.center().y());
        painter.setPen(QPen(colours::Accent, 2, Qt::DashLine));
        painter.drawEllipse(QRectF(floor).center(), 82, 67);
    }
};

/// A label on a rounded plate.
class Plate : public Label {
public:
    Plate(const QString& name, const QString& text) : Label(name, text)
    {
        setAlignment(Qt::AlignCenter);
        SetBold(*this);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends this painter before Label::paintEvent draws the text, since Qt
            // allows only one active painter on a widget at a time.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            const bool picked = palette().color(QPalette::WindowText) == Picked;
            painter.setPen(picked ? QPen(Picked, 3) : QPen(colours::Ink, 1.5));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), height() / 2.0 - 2, height() / 2.0 - 2);
        }
        Label::paintEvent(event);
    }
};

} // namespace

RotationDial::RotationDial(FormContext& form, LineupCommands& lineup)
    : model_(form.model), lineup_(lineup), court_(form.layout.Place(form.window, Make<Court>("pctRotation"), Place)),
      rotation_(form.layout.Place(court_, MakeCaption("lblRotation", "1"), {100, 82, 40, 40}, 26))
{
    SetColours(*rotation_, Qt::white, colours::Accent);
    for (int position = 0; position < RotationCount; ++position) {
        positions_[position] = form.layout.Place<Label>(
            court_, new Plate(Indexed("lblFieldPosition", position + 1), occupants_[position].caption),
            {PositionPlaces[position], PositionSize}, 19);
    }
    for (const bool back : {true, false}) {
        Button* button = form.layout.Place(court_, new Button(Indexed("cmdRotate", back ? 1 : 0), back ? "<" : ">"),
                                           {back ? 9 : 187, 166, 44, 30}, 17);
        button->setToolTip(back ? "Rotate back" : "Rotate");
        // Turning the dial leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &Button::clicked, court_, [this, back] { Turn(back ? -1 : 1); });
    }
    Highlight(std::nullopt);
    QObject::connect(&model_, &MatchModel::PlayerShown, court_, [this] { Highlight(std::nullopt); });
}

void RotationDial::Turn(int step)
{
    // Adding RotationCount keeps the remainder from going negative: back from position 0 gives (0
    // - 1 + 6) % 6 = 5. That holds for steps down to -6.
    const auto next = [step](int position) { return (position + step + RotationCount) % RotationCount; };
    // A copy is needed, because each write would otherwise replace an occupant that is still to be
    // moved.
    const auto before = occupants_;
    for (int position = 0; position < RotationCount; ++position)
        occupants_[next(position)] = before[position];
    ShowOccupants();
    // The mark goes along with the player and does not stay at the position.
    if (highlighted_)
        Highlight(next(*highlighted_));
}

void RotationDial::ShowRotation(int rotation)
{
    rotation_->setNum(rotation);
}

void RotationDial::Select(int position)
{
    const std::optional<int> place = PlaceInLineup(occupants_[position]);
    // Choose runs before Highlight is entered, so a PlayerShown signal sent during the choice
    // clears the old mark and not the new one.
    Highlight(place && lineup_.Choose(*place) ? std::optional(position) : std::nullopt);
}

void RotationDial::PutSelected(int position)
{
    // Needs a selected player; `value` throws if there is none.
    const Player& player = model_.LineupPlayer(model_.Selected().value());
    occupants_[position] = {ShortLabel(model_.Label(player)), player.id};
    ShowOccupants();
}

void RotationDial::Swap(int position, int other)
{
    std::swap(occupants_[position], occupants_[other]);
    ShowOccupants();
}

std::optional<int> RotationDial::PlaceInLineup(const Occupant& occupant) const
{
    // The result is an index into the shown line-up, which is what Choose expects.
    const std::vector<LineupEntry>& lineup = model_.Shown().lineup;
    if (const auto entry = std::ranges::find(lineup, occupant.playerId, &LineupEntry::playerId); entry != lineup.end())
        return static_cast<int>(entry - lineup.begin());
    return FindByShortLabel(model_.LineupEntries(), occupant.caption);
}

void RotationDial::ShowOccupants()
{
    for (int position = 0; position < RotationCount; ++position)
        positions_[position]->setText(occupants_[position].caption);
}

void RotationDial::Highlight(std::optional<int> position)
{
    highlighted_ = position;
    // An empty optional equals no number, so passing nullopt turns all the labels black.
    for (int each = 0; each < RotationCount; ++each)
        SetColours(*positions_[each], each == position ? Picked : Qt::black);
}

} // namespace volley
