// The drawing of the court with everything that lies on it. It shows and reports; the planner decides.
#pragma once

#include "controls/basics.h"
#include "controls/hints.h"
#include "core/team/court.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace volley {

class CourtBoard : public QWidget {
    Q_OBJECT

public:
    /// A drop target is a position, 0 to 14, or this.
    static constexpr int Bench = PositionCount;

    explicit CourtBoard(const Hints& hints);

    Label& Position(int position) const { return *targets_[position]; }

    /// The drop target at this place on the screen.
    std::optional<int> TargetAt(QPoint globalPlace) const;

    /// Frames the target under a drag, and no other.
    void Highlight(std::optional<int> target);
    void ShowMarkers(bool shown);
    void ShowLayoutNumber(int number);

    bool IsCopying() const { return !copyLayout_->isHidden(); }
    void SetCopying(bool copying) { copyLayout_->setVisible(copying); }

    void ShowCardPressed(bool pressed);

signals:
    /// A button of the strip, 1 to 10.
    void LayoutClicked(int number);
    void CardClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed {
        QWidget* control;
        QRect twips;
    };

    template <typename Control>
    Control* Place(Control* control, const QRect& twips);
    void AddDrawing(const Hints& hints);
    void AddTargets(const Hints& hints);
    void AddLayoutMarker(const Hints& hints);
    void AddCopyPrompt();
    void AddCardButton(const Hints& hints);
    void Arrange();
    std::optional<int> LayoutAt(QPointF placeInDrawing) const;

    std::vector<Placed> placed_; ///< The whole board grows and shrinks with the window, keeping its shape.
    QWidget* drawing_ = nullptr;
    std::vector<QWidget*> markers_;
    std::array<Label*, PositionCount + 1> targets_{};
    QWidget* layoutMarker_ = nullptr;
    Label* layoutNumber_ = nullptr;
    Label* copyLayout_ = nullptr;
    QWidget* cardUp_ = nullptr;
    QWidget* cardPressed_ = nullptr;
};

} // namespace volley
