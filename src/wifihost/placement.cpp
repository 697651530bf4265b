#include "wifihost/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace quillon {
namespace {

constexpr int TitleBarHeight = 30;

bool IsOnAScreen(const QRect& area)
{
    return std::ranges::any_of(QGuiApplication::screens(),
                               [&](const QScreen* screen) { return screen->geometry().intersects(area); });
}

} // namespace

Placement::Placement(QWidget& window, const StoredPlace& stored, std::function<void()> framed)
    : window_(window), stored_(stored), framed_(std::move(framed))
{
    ApplySize();
    const QPoint corner(stored.left.value_or(window.x()), stored.top.value_or(window.y()));
    if (stored.left && IsOnAScreen({corner, QSize(window.width(), TitleBarHeight)}))
        window.move(corner);
    window.installEventFilter(this);
}

QRect Placement::NormalPlace() const
{
    return window_.normalGeometry().marginsAdded(frame_);
}

bool Placement::eventFilter(QObject*, QEvent* event)
{
    // Some window systems tell the frame's thickness only once the window is on the screen.
    if (event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        QMetaObject::invokeMethod(this, &Placement::FitFrame, Qt::QueuedConnection);
    }
    return false;
}

void Placement::FitFrame()
{
    frame_ = window_.windowHandle()->frameMargins();
    ApplySize();
    framed_();
}

void Placement::ApplySize()
{
    const QSize outer = OuterSize();
    const QSize wanted(stored_.width.value_or(outer.width()), stored_.height.value_or(outer.height()));
    window_.resize(wanted.boundedTo(window_.screen()->virtualSize()).shrunkBy(frame_));
}

} // namespace quillon
