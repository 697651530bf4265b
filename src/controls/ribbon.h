// The picture button of the toolbars.
#pragma once

#include <QToolButton>

namespace volley {

/// It never takes the focus. A command's ribbon signals `clicked`; one that latches signals `toggled` whenever its
/// state really changes, by a click or from code.
class Ribbon : public QToolButton {
    Q_OBJECT

public:
    enum class Kind { Command, Latching };

    Ribbon(const QString& name, const QString& picture, const QString& toolTip, Kind kind = Kind::Command,
           QWidget* parent = nullptr);
};

} // namespace volley
