// What the filter dialog decides: which matches count, which stats are shown, and how the report looks.
#pragma once

#include "core/matches/stat_vector.h"

#include <QStringList>

#include <optional>

namespace volley {

/// The report options, in the order of their check boxes and of their lines in a definition file.
enum class ReportOption {
    Offense,
    Defense,
    ServingPassing,
    ShowGameDates,
    GameUserDefined,
    Percentages,
    AbbreviatedHeadings,
    PlayerNumbers,
    AutoAdjustGrid,
    TrimOpponentNames,
    GroupCutAndTraded,
    ShowGameTypes,
    OpponentsStats,
    BoxScores,
    UserDefinedHeadings,
    SeparateReports,
    ShowCoaches,
    Age,
    Grade,
    Height,
    DisplayStatKey,
};
constexpr int ReportOptionCount = static_cast<int>(ReportOption::DisplayStatKey) + 1;

/// The part of a report in which a stat appears. A game or user stat may be put into any; GameUserDefined then means
/// every page, and None is what a damaged definition leaves it in.
enum class Section { Offense, Defense, Serving, GameUserDefined, None };

/// What is stored under a report's name.
struct ReportDefinition {
    std::array<bool, ReportOptionCount> options{true, false, false, true,  false, true,  true, true, true, true, false,
                                                true, true,  true,  false, false, false, true, true, true, true};
    QString fromDate = "12/27/95";
    QString toDate = "12/27/95";
    int nameColumnWidth = 1750; ///< Of the Stat Viewer, in twips.
    PerStat<bool> chosen;
    PerStat<Section> sections; ///< Counts only for the game and user stats.
    /// The letter of a stat in no section, as its file had it, to be written back the same.
    PerStat<QString> otherLetters;

    bool Has(ReportOption option) const { return options[static_cast<std::size_t>(option)]; }
    void Set(ReportOption option, bool on) { options[static_cast<std::size_t>(option)] = on; }
    bool HasAnySection() const;
    int PercentFactor() const { return Has(ReportOption::Percentages) ? 100 : 1; }

    bool operator==(const ReportDefinition&) const = default;
};

/// Which matches, and which part of each, a report covers. It lasts only while the program runs.
struct MatchFilter {
    QStringList types; ///< Empty for all types.
    bool home = true;
    bool away = true;
    int slot = MatchSlot;
    BreakdownCell cell;
    QString attackTypeName; ///< Of `cell`, for the report's heading.
    std::optional<QString> opponent;
    std::optional<QString> location;
    std::optional<QString> official;
    bool useFromDate = false;
    bool useToDate = false;

    /// Whole names are compared, without regard to case.
    bool AdmitsType(const QString& type) const;
    /// ":Season:Playoffs:", or "ALL".
    QString TypeList() const;
};

} // namespace volley
