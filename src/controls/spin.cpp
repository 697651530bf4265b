/*
 * Stacks two self-painted buttons and turns their clicks into one signal that carries +1 or -1.
 * Auto-repeat makes Qt send further clicks while a button is held, so a long press reaches the
 * listener as a row of single steps.
 */
#include "controls/spin.h"

#include "controls/look.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

namespace volley {
namespace {

class Arrow : public QAbstractButton {
public:
    explicit Arrow(int step) : step_(step)
    {
        setAccessibleName(step > 0 ? "Up" : "Down");
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        setAutoRepeat(true);
        setAutoRepeatDelay(450);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setPen(colours::Edge);
        painter.setBrush(isDown() ? colours::Edge : isEnabled() ? colours::Face.lighter(104) : colours::Face);
        // The upper arrow's bottom line falls just outside its widget and is clipped, so the lower
        // arrow's top line alone parts the two.
        painter.drawRect(rect().adjusted(0, 0, -1, step_ > 0 ? 0 : -1));

        const double size = std::min(width() / 4.0, height() / 2.5);
        // With y growing downwards, +1 puts the tip above the centre: at 18 by 11 pixels, size is
        // 4.4, the tip lies at -2.2 and the base at 2.2.
        const double tip = -step_ * size / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(QRectF(rect()).center());
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? colours::Ink : colours::Edge);
        painter.drawPolygon(QPolygonF({{-size, -tip}, {size, -tip}, {0, tip}}));
    }

private:
    int step_;
};

} // namespace

Spin::Spin(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (const int step : {+1, -1}) {
        auto* arrow = new Arrow(step);
        layout->addWidget(arrow);
        connect(arrow, &QAbstractButton::clicked, this, [this, step] { emit Stepped(step); });
    }
}

void Spin::SetRepeating(bool repeating)
{
    for (QAbstractButton* arrow : findChildren<QAbstractButton*>())
        arrow->setAutoRepeat(repeating);
}

QSize Spin::sizeHint() const
{
    return {18, 22};
}

} // namespace volley
