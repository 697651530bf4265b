// Where a window lies on the desktop, measured around its frame.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

namespace quillon {

constexpr int TwipsPerPixel = 15;

constexpr int Pixels(double twips)
{
    return qRound(twips / TwipsPerPixel);
}

/// In pixels, frame included. What is absent stays as the window has it.
struct StoredPlace {
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;
};

/// Puts a window that is yet to be shown in its stored place, and tells the place to store next.
class Placement : public QObject {
public:
    /// A position whose title bar would lie on no screen is ignored.
    /// `framed` is called once, when the thickness of the frame has become known.
    Placement(QWidget& window, const StoredPlace& stored, std::function<void()> framed);

    QSize OuterSize() const { return window_.size().grownBy(frame_); }

    /// The outer rectangle that the window has when neither minimised nor maximised.
    QRect NormalPlace() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FitFrame();
    void ApplySize();

    QWidget& window_;
    StoredPlace stored_;
    std::function<void()> framed_;
    QMargins frame_;
};

} // namespace quillon
