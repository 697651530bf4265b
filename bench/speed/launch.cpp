// From starting the real program to its open team, in turns with an empty Qt main window.
#include "core/settings/program_settings.h"
#include "rig.h"

#include <QCoreApplication>

namespace volley {
namespace {

void Launch(benchmark::State& state, const QString& platform)
{
    const QString folder = QCoreApplication::applicationDirPath() + u'/';
    // Looking for a session bus that is not there would slow both programs, and so flatter the ratio.
    const QStringList environment{"LD_PRELOAD=" + folder + "liblaunch_probe.so", "QT_QPA_PLATFORM=" + platform,
                                  "DBUS_SESSION_BUS_ADDRESS=disabled:"};
    const Rig rig;
    const QString team = rig.Files().TeamPath();
    WriteProgramSettings({.startFolder = rig.Files().teamFolder});

    std::vector<double> empty;
    FinishedProcess launched;
    Stopwatch watch(state);
    watch.Repeat([&](int) {
        empty.push_back(RunProcess({folder + "empty_window"}, environment).milliseconds);
        watch.Time([&] { launched = RunProcess({folder + "volley", team}, environment); });
        Require(launched.output.contains(team.toLocal8Bit()), "the title names the team");
    });
    state.counters["empty"] = Median(empty);
    state.counters["MB"] = PeakMegabytes(launched.output);
}
BENCHMARK_CAPTURE(Launch, X11, "xcb")->Apply(Rounds<21>);
BENCHMARK_CAPTURE(Launch, offscreen, qEnvironmentVariable("QT_QPA_PLATFORM"))->Apply(Rounds<21>);

} // namespace
} // namespace volley
