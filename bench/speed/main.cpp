// Runs the benchmarks, and then holds their figures against the targets.
#include "support/offscreen.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

namespace {

/// A benchmark's name and one of its counters, as in "TeamReport/300 wc", with the counter's value.
using Figures = std::map<std::string, double>;

// One row of the final table. It is met when the figure, divided by its yardstick if it has one,
// is strictly below the limit.
struct Target {
    const char* what;
    // Must match a key of Figures to the letter: a name that matches none is taken for a benchmark
    // left out, and its row is silently dropped.
    const char* figure;
    double limit;
    const char* unit;
    const char* yardstick = nullptr; ///< The figure is divided by this one.
};

// Ten times the matches may take less than ten times as long.
constexpr double LinearFrom30 = 300.0 / 30;
constexpr double LinearFrom300 = 1000.0 / 300;
// Sorting grows as n log n: from 1,000 to 10,000 rows n grows tenfold and the logarithm from 3 to
// 4, so the limit is about 13.3.
constexpr double NLogNFrom1000 = 10 * 4.0 / 3;

// clang-format off
constexpr Target Targets[] = {
    {"Launch to an open team, against an empty Qt window, on X11", "Launch/X11 median", 2, "×", "Launch/X11 empty"},
    {"The same offscreen", "Launch/offscreen median", 2, "×", "Launch/offscreen empty"},
    {"Memory with the team open", "Launch/X11 MB", 100, "MB"},
    {"A tap, counted and drawn", "Tap median", 16, "ms"},
    {"Changing player, with the save", "ChangePlayer median", 50, "ms"},
    {"Choosing a match", "ChooseMatch median", 50, "ms"},
    {"Opening the Game Form", "OpenGameForm median", 200, "ms"},
    {"Saving a match", "SaveMatch median", 200, "ms"},
    {"Team report, against `wc -w`", "TeamReport/300 median", 0.5, "×", "TeamReport/300 wc"},
    {"Team report, memory", "TeamReport/300 MB", 150, "MB"},
    {"Team report, 300 matches against 30", "TeamReport/300 median", LinearFrom30, "×", "TeamReport/30 median"},
    {"Team report, 1,000 matches against 300", "TeamReport/1000 median", LinearFrom300, "×", "TeamReport/300 median"},
    {"Summary", "Summary/300 median", 200, "ms"},
    {"Summary, 300 matches against 30", "Summary/300 median", LinearFrom30, "×", "Summary/30 median"},
    {"Summary, 1,000 matches against 300", "Summary/1000 median", LinearFrom300, "×", "Summary/300 median"},
    {"Schedule", "Schedule/300 median", 200, "ms"},
    {"Schedule, 300 matches against 30", "Schedule/300 median", LinearFrom30, "×", "Schedule/30 median"},
    {"Schedule, 1,000 matches against 300", "Schedule/1000 median", LinearFrom300, "×", "Schedule/300 median"},
    {"Loading and fitting 10,000 × 50", "LoadReport/10000 median", 1000, "ms"},
    {"Loading, 10,000 rows against 1,000", "LoadReport/10000 median", NLogNFrom1000, "×", "LoadReport/1000 median"},
    {"Sorting 10,000 × 50", "SortReport/10000 median", 100, "ms"},
    {"Sorting, 10,000 rows against 1,000", "SortReport/10000 median", NLogNFrom1000, "×", "SortReport/1000 median"},
    {"1,000 × 50 to PDF", "PrintReport/1000 median", 2000, "ms"},
};
// clang-format on

class Collector : public benchmark::ConsoleReporter {
public:
    explicit Collector(Figures& figures) : ConsoleReporter(OO_None), figures_(figures) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The base class still prints the usual console lines.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const benchmark::BenchmarkName& name = run.run_name;
            // Gives "Tap median" where there are no arguments and "TeamReport/300 MB" where there
            // are. A later run under the same key replaces the value.
            for (const auto& [counter, value] : run.counters)
                figures_[name.function_name + (name.args.empty() ? "" : "/") + name.args + ' ' + counter] = value;
        }
    }

private:
    Figures& figures_;
};

std::string Quantity(double value, const char* unit)
{
    // Three digits turn 13.333 into 13.3, but would turn 2000 into 2e+03, hence six from 1000 on.
    return QString::number(value, 'g', value < 1000 ? 3 : 6).toStdString() + ' ' + unit;
}

/// Prints a row of a Markdown table, unless the benchmark was left out. False for a miss.
bool PrintRow(const Target& target, const Figures& figures)
{
    if (!figures.contains(target.figure) || (target.yardstick && !figures.contains(target.yardstick)))
        return true;
    const double figure = figures.at(target.figure);
    const double yardstick = target.yardstick ? figures.at(target.yardstick) : 1;
    const bool met = figure / yardstick < target.limit;

    std::cout << "| " << target.what << " | " << Quantity(target.limit, target.unit) << " | "
              << Quantity(figure / yardstick, target.unit);
    // Both are given in ms, so a target with a yardstick must compare times.
    if (target.yardstick)
        std::cout << " (" << Quantity(figure, "ms") << " to " << Quantity(yardstick, "ms") << ')';
    std::cout << " | " << (met ? "met" : "MISSED") << " |\n";
    return met;
}

} // namespace

int main(int argc, char** argv)
try {
    // Takes the benchmark flags out of argv. Anything left over ends the run before the
    // application is made, so options for Qt are refused too.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const volley::OffscreenApplication application(argc, argv);

    Figures figures;
    Collector collector(figures);
    benchmark::RunSpecifiedBenchmarks(&collector);
    // A failed check means that some figure may not have measured what it claims, so no table is
    // printed.
    if (testing::Test::HasFailure())
        return 1;

    std::cout << "\n| What | Under | Measured | |\n|---|---|---|---|\n";
    bool allMet = true;
    // The &= still calls PrintRow after a miss, where && would stop and cut the table short.
    for (const Target& target : Targets)
        allMet &= PrintRow(target, figures);
    return allMet ? 0 : 1;
} catch (const std::exception& failure) {
    // The locals of main are gone by the time this handler runs.
    std::cerr << failure.what() << '\n';
    return 1;
}
