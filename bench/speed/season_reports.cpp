// The reports of a whole season, each in a program just started, from the filter's OK until the grid is drawn.
#include "rig.h"

namespace volley {
namespace {

void Seasons(benchmark::internal::Benchmark* benchmark)
{
    // With eleven laps the median is the sixth in order, with five on either side.
    benchmark->Arg(30)->Arg(LargeSeason.matches)->Arg(1000)->Apply(Rounds<11>);
}

int Matches(const benchmark::State& state)
{
    return static_cast<int>(state.range());
}

/// In turns with counting the words of the files that it reads.
void TeamReport(benchmark::State& state)
{
    Rig rig(Matches(state));
    rig.Restart();
    QStringList countWords{"wc", "-w", rig.Files().MatchPath()};
    for (const Player& player : rig.Shared().open->team.players)
        countWords << rig.Files().PlayerPath(player.id);

    std::vector<double> counting;
    // Comes after the first start, so that a peak reached while the season was being written does
    // not count.
    ForgetOwnPeak();
    Stopwatch watch(state);
    watch.Repeat([&](int) {
        // Runs before the watch starts and so stays out of the lap. Taking turns lets a slow spell
        // of the machine fall on both figures.
        counting.push_back(RunProcess(countWords).milliseconds);
        rig.Restart();
        // The answer to the dialog must be in place before the report asks for it.
        rig.ExpectFilter(watch);
        rig.Frame().Statistics().CompileStatsReport("TEAM", StatisticsService::Filter::Ask);
        rig.Settle();
        watch.Stop();
        // Checked after the stop, so that it adds nothing to the lap.
        Require(rig.ReportGrid().Rows() > LargeSeason.players, "every player has a row");
    });
    state.counters["wc"] = Median(counting);
    state.counters["MB"] = OwnPeakMegabytes();
}
BENCHMARK(TeamReport)->Apply(Seasons);

void ListMatches(benchmark::State& state, const QString& menuEntry, const std::optional<QString>& question = {})
{
    Rig rig(Matches(state));
    Stopwatch watch(state);
    watch.Repeat([&](int) {
        rig.Restart();
        rig.OpenGameForm();
        // Only the schedule passes a question; for the game totals none is expected.
        if (question)
            rig.ExpectMessage(*question, QMessageBox::Yes);
        rig.ExpectFilter(watch);
        rig.Menu(menuEntry);
        watch.Stop();
        Require(rig.ReportGrid().Rows() > Matches(state), "every match has a row");
    });
}

void Summary(benchmark::State& state)
{
    ListMatches(state, "mnuGameTotals");
}
BENCHMARK(Summary)->Apply(Seasons);

void Schedule(benchmark::State& state)
{
    ListMatches(state, "mnuPrintSchedule", "include Game notes?");
}
BENCHMARK(Schedule)->Apply(Seasons);

} // namespace
} // namespace volley
