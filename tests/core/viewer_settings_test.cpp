/*
 * Checks how the viewer settings become a list of text lines and are read back. Position alone
 * tells which setting a line holds, so adding or moving a line changes the meaning of those after
 * it.
 */
#include "core/settings/viewer_settings.h"
#include "support/folder_test.h"

namespace volley {
namespace {

TEST(ViewerSettings, AreTwentySixLinesInAFixedOrder)
{
    EXPECT_EQ(FormatViewerSettings({}).join(u'|'), "Arial| 9.75 |True|False|False| 2 |Arial| 9.75 |False|False|False|"
                                                   "True|False|False|True| 4 |True|True|True|False|False|"
                                                   "Arial| 6 |True|False|False");

    // Every line differs from the first values above, so a setting that is not read comes back as
    // its default and fails the comparison.
    const QStringList changed = QString("A| 12 |False|True|True| 0 |B| 8.25 |True|True|True|"
                                        "False|True|True|False| 9 |False|False|False|True|True|"
                                        "C| 7 |False|True|True")
                                    .split(u'|');
    EXPECT_EQ(FormatViewerSettings(ParseViewerSettings(changed)), changed);
}

TEST(ViewerSettings, MissingAndImpossibleLinesKeepTheirFirstValues)
{
    ViewerSettings expected;
    expected.headingFont.italic = true;
    // Only the fourth line changes anything: "-1" turns italic on. The empty name, the size 0 and
    // the 7 are refused, and the absent lines keep their defaults.
    EXPECT_EQ(ParseViewerSettings({"", " 0 ", "TRUE", "-1", "0", " 7 "}), expected);
}

TEST(ViewerSettings, AFontNameKeepsItsBlanks)
{
    QStringList lines(26, "");
    lines[0] = " Arial Black ";
    lines[6] = "  Times";
    lines[21] = "Courier  ";
    const ViewerSettings settings = ParseViewerSettings(lines);
    const std::pair<QString, QString> names[] = {{settings.headingFont.name, " Arial Black "},
                                                 {settings.gridFont.name, "  Times"},
                                                 {settings.keyFont.name, "Courier  "}};
    for (const auto& [read, expected] : names)
        EXPECT_EQ(read, expected);
}

} // namespace
} // namespace volley
