// The page on view: its subject, heading, table and key, and the tabs of the other pages.
#pragma once

#include "controls/combo_box.h"
#include "controls/text_box.h"
#include "statviewer/page_tabs.h"
#include "statviewer/report_table.h"

namespace volley {

/// Left, right and centred, by the numbers that the settings and the ribbons use.
inline constexpr std::array Alignments{Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};

class ReportView : public QWidget {
    Q_OBJECT

public:
    explicit ReportView(const ViewerContext& context);

    /// The subject list belongs in the toolbar.
    ComboBox& Subjects() const { return *subjects_; }
    NotesBox& HeadingBox() const { return *heading_; }
    ReportTable& Stats() const { return *table_; }
    NotesBox& KeyBox() const { return *key_; }
    /// The key as the report file holds it; the box shows it with its entries kept whole.
    QString KeyText() const;
    PageTabs& Tabs() const { return *tabs_; }

    /// A page without a key leaves the key box as it is.
    void Show(ReportPage page);
    ReportPage Page() const;

    void AlignHeading(int alignment);

signals:
    void Shown();
    /// The page has changed, other than by Show.
    void Edited();

private:
    void ToggleHeadingSize();
    void FitBoxes();

    ViewerContext context_;
    ComboBox* subjects_;
    NotesBox* heading_;
    ReportTable* table_;
    PageTabs* tabs_;
    NotesBox* key_;
    QWidget* belowHeading_;
};

} // namespace volley
