// The formatting end of the Stat Viewer's toolbar. It acts on the heading, the key or the grid: whichever had the
// focus.
#pragma once

#include "statviewer/report_view.h"

#include <array>

namespace volley {

class Ribbon;

class FormatBar : public QWidget {
public:
    FormatBar(const ViewerContext& context, ReportView& view);

    bool TargetsHeading() const { return target_ == &view_.HeadingBox(); }

    /// From the settings to the controls, and back.
    void ApplySettings();
    void StoreFonts() const;

    void ChooseFont();
    void ToggleGridLines();

private:
    void AddFontLists();
    void AddStyleRibbons();
    void AddAlignmentRibbons();
    void AddGridRibbons();
    Ribbon* AddRibbon(const QString& name, const QString& picture, const QString& toolTip, const Hints::Text& hint);
    void FollowFocus();

    void PickFont(const std::function<void(QFont&)>& change);
    void SetFont(const QFont& font);
    void Align(int alignment);
    int Alignment() const;
    void ShowTarget();

    ViewerContext context_;
    ReportView& view_;
    QWidget* target_;
    ComboBox* names_;
    ComboBox* sizes_;
    std::array<Ribbon*, 3> styles_{};
    std::array<Ribbon*, Alignments.size()> alignments_{};
    Ribbon* gridLines_ = nullptr;
};

} // namespace volley
