// The Stat Viewer's settings, kept in viewer.dat.
#pragma once

#include <QStringList>

namespace volley {

struct FontSetting {
    QString name = "Arial";
    float size = 9.75F;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSetting&) const = default;
};

struct ViewerSettings {
    static constexpr int SpacingSteps = 9;

    FontSetting headingFont{.bold = true};
    int headingAlignment = 2; ///< 0 left, 1 right, 2 centred.
    FontSetting gridFont;
    bool descending = true;
    bool ascending = false;
    bool sortLastRow = false;
    bool gridLines = true;
    int spacingStep = 4; ///< From 1, in tens of twips.
    bool fixedHeadings = true;
    bool fixedNames = true;
    bool markSortedColumn = true;
    bool minimumAttacks = false;
    bool minimumServes = false;
    FontSetting keyFont{.size = 6, .bold = true};

    bool operator==(const ViewerSettings&) const = default;
};

/// A line that is missing, or holds an impossible value, leaves its setting as it is at first.
ViewerSettings ParseViewerSettings(const QStringList& lines);
QStringList FormatViewerSettings(const ViewerSettings& settings);

} // namespace volley
