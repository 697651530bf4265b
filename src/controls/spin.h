// The two-arrow spin button.
#pragma once

#include <QWidget>

namespace volley {

/// It holds no value and never takes the focus: each press of an arrow is one step, repeated while it is held.
class Spin : public QWidget {
    Q_OBJECT

public:
    explicit Spin(const QString& name, QWidget* parent = nullptr);

    /// Without repeating, a long press is still one step.
    void SetRepeating(bool repeating);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// +1 for the upper arrow, -1 for the lower.
    void Stepped(int step);
};

} // namespace volley
