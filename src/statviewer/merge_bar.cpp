/*
 * Lists the merged teams in a small tool window that each Add brings up with the newest team
 * selected. Closing the window empties the list, so the next merge to add a team after that starts
 * afresh.
 */
#include "statviewer/merge_bar.h"

#include "controls/basics.h"
#include "controls/combo_box.h"
#include "controls/twips.h"

#include <QHBoxLayout>

namespace volley {

MergeBar::MergeBar(QWidget* viewer, const Hints& hints) : QWidget(viewer, Qt::Tool), teams_(new ComboBox("cmbMerge_0"))
{
    setObjectName("frmMerge");
    setWindowTitle("League Merge Assistant");
    // Add shows the window in the midst of a merge, and the focus should stay where it is.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetBold(*this);

    auto* close = new Button("cmdMergeClose", "&Close");
    connect(close, &Button::clicked, this, [this, hints] {
        this->close();
        hints.Show("Select <Table><Auto Adjust Grid> to adjust the grid spacing");
    });
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(12);
    row->addWidget(close);
    row->addWidget(new Label("lblMerge_0", "Merged Teams:"));
    row->addWidget(teams_, 1);
    setFixedSize(PixelSize(8055, 465).expandedTo(sizeHint()));
}

void MergeBar::Add(const QString& team)
{
    teams_->addItem(team);
    teams_->setCurrentIndex(teams_->count() - 1);
    move(parentWidget()->window()->geometry().bottomLeft() - QPoint(0, height()));
    show();
    // Paints at once, because a merge of a whole folder runs from file to file without returning
    // to the event loop.
    repaint();
}

void MergeBar::Clear()
{
    teams_->clear();
}

void MergeBar::closeEvent(QCloseEvent* /*event*/)
{
    Clear();
}

} // namespace volley
