/*
 * Lays the team's files on disk, drives the form through its widgets by name and parses the stored
 * files again, so that a test can compare what it entered with what was saved. The constructor
 * writes the team, PutMatch adds matches, and Open then starts the program on them. The Stored
 * functions read the bytes afresh at each call, so an entry shows up there once the form has
 * written it.
 */
#include "game_form_test.h"

#include "core/files/files.h"
#include "core/matches/match_file.h"
#include "core/matches/player_file.h"
#include "core/settings/user_stat_names.h"

#include <QListWidget>
#include <QTest>

namespace volley {
namespace {

// Must equal the number of lines in attack.dat, as stats are both laid out and parsed with it.
constexpr int AttackTypes = 2;

} // namespace

GameFormTest::GameFormTest()
{
    PutTeam({"Ann", "Bea", "Cy", "Opponents"});
    Put("tigers.GAM", "");
    Put("attack.dat", "Tip\r\nQuick\r\n");
    Put("opponent.dat", "Hawks\r\n Eagles \r\n");
    Put("tigers.def", EncodeLines(UserStatNames().Lines()));
}

void GameFormTest::PutMatch(const QString& opponent, const std::vector<LineupEntry>& lineup, const QString& time) const
{
    const MatchFile file(Bytes("tigers.GAM"));
    // The number is one past the count: in an empty file the match becomes 1, the next one 2.
    const MatchHeader header{.number = QString::number(file.Count() + 1),
                             .opponent = opponent,
                             .date = "10/01/26",
                             .time = time,
                             .type = "Season"};
    Put("tigers.GAM",
        file.With(file.Count() + 1, {.header = header, .lineup = lineup}, EmptyMatchStats(AttackTypes)).Bytes());
}

void GameFormTest::Open()
{
    Start(Path("tigers.tm"));
    Shared().settings.game.savePlayerPrompt.Set(false);
    Frame().SwitchTo(WindowId::GameForm);
    Settle();
}

void GameFormTest::OpenForEntry()
{
    PutMatch("Eagles", {{"1"}, {"2"}, {"4"}});
    Open();
    Click("Periods3D2_1");
    Choose("cmbRotation", "1");
    Choose("cmbAttack", "Tip");
    Choose("lstOrder", "Ann");
}

void GameFormTest::SaveMatch()
{
    // The same button saves a player's pending stats first, so the caption proves that the match
    // is next.
    ASSERT_EQ(Text("cmdSaveGame"), "&Save Match");
    ExpectMessage("OK To Save Changes For The Match Against ");
    Click("cmdSaveGame");
}

QString GameFormTest::Box(Stat stat)
{
    return "txtAtBats_" + QString::number(NumberOf(stat));
}

void GameFormTest::Drag(QWidget& from, QPoint place, const QString& to)
{
    // Both ends are mapped to the window that gets the events, so the target must lie in that
    // window too.
    QWidget* window = from.window();
    const QWidget& target = Find(to);
    const QPoint end = target.mapTo(window, target.rect().center());
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, from.mapTo(window, place));
    QTest::mouseMove(window->windowHandle(), end);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, end);
    Settle();
}

void GameFormTest::DragItem(const QString& list, int row, const QString& to)
{
    // Row rectangles are in viewport coordinates, so the drag starts from the viewport and not
    // from the list.
    const auto& entries = Find<QListWidget>(list);
    Drag(*entries.viewport(), entries.visualItemRect(entries.item(row)).center(), to);
}

Match GameFormTest::StoredMatch(int number) const
{
    return MatchFile(Bytes("tigers.GAM")).Record(number);
}

MatchStats GameFormTest::StoredTotals(int number) const
{
    return MatchFile(Bytes("tigers.GAM")).Totals(number).Parse(AttackTypes).stats;
}

std::optional<MatchStats> GameFormTest::StoredStats(int player, int match) const
{
    const PlayerFile file(Bytes("tigers." + QString::number(player)));
    const PlayerBlock* block = file.Find(match);
    return block ? std::optional(block->stats.Parse(AttackTypes).stats) : std::nullopt;
}

} // namespace volley
