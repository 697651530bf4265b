// The top of the Team Form: the team's name, year and attack types, and its record.
#pragma once

#include "controls/basics.h"
#include "controls/hints.h"
#include "controls/text_box.h"
#include "core/team/team.h"
#include "core/team/team_files.h"
#include "core/team/team_record.h"

#include <QBoxLayout>
#include <QFrame>

#include <array>

namespace volley {

/// Its boxes write through to the team at every change.
class TeamHeader : public QFrame {
    Q_OBJECT

public:
    TeamHeader(Team& team, const TeamFiles& files, const Hints& hints);

    /// In the order in which Enter walks through them.
    QWidgetList Boxes() const { return {name_, year_, attackTypes_}; }

    void ShowPlayerCount(const QString& count);
    void ShowRecord(const TeamRecord& record);
    /// The match file is there but gives no record: the figures stay as they are, and the caution of fewer attack
    /// types comes as though the team had results, which it may have.
    void LoseRecord();

    /// True when the number of attack types will do. Otherwise the box gets the focus and `fallback`, or the most
    /// there can be when it held more.
    [[nodiscard]] bool RequireAttackTypes(int fallback);

signals:
    void Edited();

private:
    enum Figure { Players, Wins, Losses, Ties, GamesWon, GamesLost, Ratio, FigureCount };

    void AddBoxes(QHBoxLayout& row, Team& team);
    void AddFigures(QHBoxLayout& row);
    void AddHints(const Hints& hints, const TeamFiles& files);
    void WarnOfReducing();
    void CheckAttackTypes();

    TextBox* name_;
    TextBox* year_;
    TextBox* attackTypes_;
    std::array<Label*, FigureCount> figures_{};
    bool hasResults_ = false;
    bool warned_ = false;
};

} // namespace volley
