// The player's position: any text, or one of the positions in position.dat.
#pragma once

#include "controls/combo_box.h"

#include <optional>

namespace volley {

class PositionBox : public ComboBox {
    Q_OBJECT

public:
    PositionBox();

    /// Fills the list from the file in `folder`, which is created when it is missing. Reports its own failures.
    void Load(const QString& folder);

signals:
    void Edited();

private:
    void AddPosition();
    std::optional<QString> AskPosition();

    QString path_;
    QString former_; ///< The text before "<New>" was chosen.
};

} // namespace volley
