// The Page Setup dialog.
#pragma once

#include "controls/hints.h"
#include "core/reports/paper.h"
#include "core/settings/page_setup.h"

#include <QDialog>

#include <functional>

class QGridLayout;

namespace volley {

/// Every edit goes into the setup at once. Cancel takes back only the header option and the margins.
class PageSetupDialog : public QDialog {
public:
    PageSetupDialog(PageSetup& setup, const Paper& paper, Hints hints, QWidget* parent);

    void reject() override;

private:
    /// A labelled number box with its spin button.
    struct NumberField {
        int index;
        QString label;
        const char* hint;
        QString& value;
        /// What the box holds after a text was put into it, and after a step of its spin button.
        std::function<QString(const QString&)> checked;
        std::function<QString(int step)> stepped;
    };

    QWidget* HeaderGroup();
    QWidget* MarginsGroup(const Paper& paper);
    QWidget* LeadersGroup();
    QWidget* MinimumsGroup();
    QWidget* HeadingGroup();
    QLayout* Options();
    QLayout* Buttons();
    void AddField(QGridLayout& grid, int row, int column, const NumberField& field);

    PageSetup& setup_;
    const PageSetup before_;
    const Hints hints_;
    /// Where the leader rows' spin button stands, which a number beyond its range does not move.
    int leaderSpin_ = 0;
};

} // namespace volley
