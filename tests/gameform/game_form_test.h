// The Game Form of the Tigers: Ann, Bea, Cy and the Opponents, with the attack types Tip and Quick.
#pragma once

#include "core/matches/match.h"
#include "support/app_test.h"

namespace volley {

class GameFormTest : public AppTest {
protected:
    /// Lays down the team and every file that the form would otherwise announce as missing. There are no matches.
    GameFormTest();

    /// Appends a match of 10/01/26 to the match file, with no stats.
    void PutMatch(const QString& opponent, const std::vector<LineupEntry>& lineup = {},
                  const QString& time = "5:00 PM") const;

    /// Starts the program, or starts it again, and opens the form. Saving a player asks no question.
    void Open();
    /// Opens on a match against the Eagles with Ann, Bea and the Opponents, ready for Ann's stats in game 1.
    void OpenForEntry();
    /// Presses Save Match and confirms.
    void SaveMatch();

    static QString Box(Stat stat);
    static QString Status() { return Text("frmGames/lblStatusLine"); }
    static void Drag(QWidget& from, QPoint place, const QString& to);
    static void DragItem(const QString& list, int row, const QString& to);

    Match StoredMatch(int number) const;
    MatchStats StoredTotals(int number) const;
    std::optional<MatchStats> StoredStats(int player, int match) const;
};

} // namespace volley
