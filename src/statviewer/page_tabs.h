// The tabs under the grid, and the View Page menu that repeats them.
#pragma once

#include "core/reports/report_reader.h"
#include "frame/menus.h"

#include <QWidget>

#include <array>
#include <optional>

namespace volley {

class Label;

class PageTabs : public QWidget {
    Q_OBJECT

public:
    /// A page without a title has no tab.
    using Titles = std::array<std::optional<QString>, MaxPages>;

    explicit PageTabs(Menus& menus);

    MenuItem Menu();

    void SetTitles(const Titles& titles);
    QString Title(int page) const;
    void SetCurrent(int page);

signals:
    void Chosen(int page);

private:
    Menus& menus_;
    std::array<Label*, MaxPages> tabs_{};
};

} // namespace volley
