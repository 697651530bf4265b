// The small window that lists the teams merged so far.
#pragma once

#include "controls/hints.h"

#include <QWidget>

namespace volley {

class ComboBox;

class MergeBar : public QWidget {
public:
    MergeBar(QWidget* viewer, const Hints& hints);

    /// Lists one more team, coming up at the bottom left of the main window.
    void Add(const QString& team);
    void Clear();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ComboBox* teams_;
};

} // namespace volley
