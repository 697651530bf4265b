// The page setup that all printouts share, kept in PAGESET.INF, and the rules of its numbers.
#pragma once

#include <QMarginsF>
#include <QString>

#include <array>
#include <optional>

namespace volley {

constexpr QLatin1StringView DefaultReportHeading("Year$ Team Stats for Team$");
constexpr QLatin1StringView AllRows("All");

/// The names of the two sort minimums.
constexpr std::array<const char*, 2> MinimumNames{"Total Attacks", "Total Serves"};

/// What is printed at the top right.
enum class PageHeader { Date, PageNumber, FileName, None };

/// Numbers are held, and stored, as they were typed.
struct PageSetup {
    enum Side { Left, Right, Top, Bottom };

    std::optional<PageHeader> header = PageHeader::Date;
    std::array<QString, 4> margins{".5", ".5", ".5", ".5"}; ///< In inches, by Side.
    QString leaderRows = AllRows;
    std::array<QString, 2> minimums{"0", "0"}; ///< In the order of MinimumNames.
    bool pageBreak = true;
    bool headingsOnAllPages = true;
    bool namesOnAllPages = true;
    QString heading = DefaultReportHeading; ///< The template of a team report's heading; "\n" parts its lines.
    bool paperMiser = true;

    QMarginsF MarginsInTwips() const;

    bool operator==(const PageSetup&) const = default;
};

/// Whatever the file in the current directory lacks, or all if it is missing, has its default. Throws FileError for a
/// file that is there but cannot be read.
PageSetup ReadPageSetup();
void WritePageSetup(const PageSetup& setup);

/// What a margin box, and the leader box, hold after `text` was put into them.
QString CheckedMargin(const QString& text);
QString CheckedLeaderRows(const QString& text);

/// A margin after one `step` of .05 inch up (+1) or down (-1), and not below `least`.
QString SteppedMargin(const QString& text, int step, double least);

/// The highest number that the spin buttons of the leader rows and the minimums reach.
constexpr int HighestCount = 1000;

} // namespace volley
