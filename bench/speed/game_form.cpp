// The Game Form on the large season, each action from the click until everything is drawn.
#include "core/files/files.h"
#include "rig.h"

#include <QListWidget>

namespace volley {
namespace {

constexpr auto KillsBox = "txtAtBats_0";
constexpr auto AcesBox = "txtAtBats_8";
constexpr auto SaveButton = "cmdSaveGame";

void ClickRow(const QString& name, int row)
{
    auto& list = Rig::Find<QListWidget>(name);
    // The row must be in view, since its rectangle is measured in the viewport and a click outside
    // would miss.
    list.scrollToItem(list.item(row));
    Rig::ClickAt(*list.viewport(), list.visualItemRect(list.item(row)).center());
    Require(list.currentRow() == row, "the entry is chosen");
}

/// Readies the form for the stats of the first player in game 1 of the last match.
void StartEntry(Rig& rig)
{
    // Rows count from 0, so match 300 is row 299.
    ClickRow("lstGames", LargeSeason.matches - 1);
    rig.Click("Periods3D2_1");
    rig.Choose("cmbRotation", "1");
    rig.Choose("cmbAttack", "Outside");
    ClickRow("lstOrder", 0);
}

void StartLiveScoring(Rig& rig)
{
    StartEntry(rig);
    rig.Click("Command1");
}

void OpenGameForm(benchmark::State& state)
{
    Rig rig;
    Stopwatch watch(state);
    watch.Repeat([&](int) {
        // The restart comes before each opening and stays out of the time.
        rig.Restart();
        watch.Time([&] { rig.OpenGameForm(); });
    });
}
BENCHMARK(OpenGameForm)->Apply(Rounds<11>);

void ChooseMatch(benchmark::State& state)
{
    Rig rig;
    rig.Restart();
    rig.OpenGameForm();
    Stopwatch watch(state);
    watch.Repeat([&](int round) {
        // Stepping back by 7 chooses another match each time. The number must stay above 0, which
        // limits the rounds: 300 - 7 * 42 is 6.
        const int number = LargeSeason.matches - 7 * round;
        watch.Time([&] { ClickRow("lstGames", number - 1); });
        Require(rig.Text("lblGameNumber").toInt() == number, "the match is shown");
    });
}
BENCHMARK(ChooseMatch)->Apply(Rounds<41>);

/// An ace also counts a serve and a point, and moves the score.
void Tap(benchmark::State& state)
{
    Rig rig;
    rig.Restart();
    rig.OpenGameForm();
    StartLiveScoring(rig);
    // The first ace is tapped before the clock runs, so the rounds measure a box already in use.
    rig.Click(AcesBox);
    Stopwatch watch(state);
    watch.Repeat([&](int) {
        const int before = rig.Text(AcesBox).toInt();
        watch.Time([&] { rig.Click(AcesBox); });
        Require(rig.Text(AcesBox).toInt() == before + 1, "the tap is counted");
    });
}
BENCHMARK(Tap)->Apply(Rounds<61>);

void ChangePlayer(benchmark::State& state)
{
    Rig rig;
    rig.Restart();
    rig.OpenGameForm();
    StartLiveScoring(rig);
    Stopwatch watch(state);
    watch.Repeat([&](int round) {
        // A kill leaves the player with something to save, so that the timed click has to save as
        // well as change rows. The button's caption shows both states.
        rig.Click(KillsBox);
        Require(rig.Text(SaveButton) == "&Save Player", "the player is changed");
        // StartEntry chose row 0, hence the + 1; after the last of the 14 the rows start again.
        watch.Time([&] { ClickRow("lstOrder", (round + 1) % LargeSeason.lineup); });
        Require(rig.Text(SaveButton) == "&Save Match", "the player is saved");
    });
}
BENCHMARK(ChangePlayer)->Apply(Rounds<41>);

void SaveMatch(benchmark::State& state)
{
    Rig rig;
    rig.Restart();
    rig.OpenGameForm();
    Stopwatch watch(state);
    watch.Repeat([&](int) {
        StartLiveScoring(rig);
        rig.Click(KillsBox);
        // The first click saves the player, after which the same button saves the match.
        rig.Click(SaveButton);
        const QByteArray before = ReadBytes(rig.Files().MatchPath());
        // Announced beforehand, as the question comes up during the timed click.
        rig.ExpectMessage("OK To Save Changes For The Match");
        watch.Time([&] { rig.Click(SaveButton); });
        Require(ReadBytes(rig.Files().MatchPath()) != before, "the match is saved");
    });
}
BENCHMARK(SaveMatch)->Apply(Rounds<11>);

} // namespace
} // namespace volley
