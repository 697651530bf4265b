// From starting the real program to its open team, in turns with an empty Qt main window.
#include "rig.h"

#include <QCoreApplication>

namespace volley {
namespace {

FinishedProcess RunUntilDrawn(const QString& program, const QStringList& arguments = {})
{
    const QString folder = QCoreApplication::applicationDirPath() + u'/';
    return RunProcess(QStringList{folder + program} + arguments, {"LD_PRELOAD=" + folder + "liblaunch_probe.so"});
}

void Launch(benchmark::State& state)
{
    const Rig rig;
    std::vector<double> empty;
    FinishedProcess launched;
    Stopwatch watch(state);
    watch.Repeat([&](int) {
        empty.push_back(RunUntilDrawn("empty_window").milliseconds);
        watch.Time([&] { launched = RunUntilDrawn("volley", {rig.Files().TeamPath()}); });
        Require(launched.output.contains(rig.Files().TeamPath().toLocal8Bit()), "the title names the team");
    });
    state.counters["empty"] = Median(empty);
    state.counters["MB"] = PeakMegabytes(launched.output);
}
BENCHMARK(Launch)->Apply(Rounds<31>);

} // namespace
} // namespace volley
