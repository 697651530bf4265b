// The strip across the top of the Game Form: date, time, match type, the two teams and their scores.
#pragma once

#include "gameform/records/match_editor.h"

#include <array>

class QCheckBox;

namespace volley {

class ComboBox;
class Spin;
class TextBox;

class HeaderStrip {
public:
    HeaderStrip(FormContext& form, MatchEditor& editor);

    QWidget* Strip() const { return strip_; }
    /// A place in the column of a game slot's scores.
    static QRect ScoreColumn(int slot, int top, int height);

    void HideSpin();

private:
    /// The boxes txtRunsGiven: from FirstPoints on, the opponent's and our points in each game.
    enum Box { GamesLost, Date, Time, FirstPoints, BoxCount = FirstPoints + 2 * GameCount };

    template <typename Header>
    static auto& FieldOf(Header& header, int box);

    void AddBox(int box, QRect place);
    void AddOpponent();
    void AddType();
    void AddGamesWon();
    void AddSpin();

    void Show();
    void ShowAnotherMatch();
    void StackRows(bool ownOnTop);
    bool ShowWeekday();

    void Enter(int box, const QString& text);
    void Step(int box, int step);
    void MoveOn(int box);
    void FloatSpin(int box);
    QString Hint(int box) const;
    void CheckOpponent();

    FormContext& form_;
    MatchModel& model_;
    HeaderLists& lists_;
    QWidget* strip_;
    Label* weekday_;
    std::array<TextBox*, BoxCount> boxes_{};
    ComboBox* opponent_ = nullptr;
    TextBox* ownTeam_ = nullptr;
    TextBox* gamesWon_ = nullptr;
    QCheckBox* floats_ = nullptr;
    Spin* spin_ = nullptr;
    int served_ = GamesLost; ///< The box that the spin button steps.
    int markedSlot_ = MatchSlot;
};

} // namespace volley
