// The match being edited and the state of its editing, without any widget. Every panel of the Game Form mirrors it.
#pragma once

#include "core/matches/match.h"
#include "core/matches/stat_sheet.h"
#include "core/settings/user_stat_names.h"
#include "core/team/team.h"

#include <QObject>

#include <functional>
#include <optional>

namespace volley {

enum class Page { Basic, Game, Chart, Notes };

/// What the left list area shows. NoPlayers is the match list, right after the bench has run empty.
enum class LeftView { Matches, NoPlayers, Bench, Dial };

/// What the Add/Save button does next.
enum class SaveStep { AddMatch, SavePlayer, SaveMatch };

/// ToBeSaved is a change that a command has made, or has already asked about.
enum class MatchChange { None, Edited, ToBeSaved };

class MatchModel : public QObject {
    Q_OBJECT

public:
    explicit MatchModel(Team team);

    const Team& OwnTeam() const { return team_; }

    const UserStatNames& StatNames() const { return statNames_; }
    void SetStatNames(UserStatNames names);
    /// Of the types 1 to the team's count.
    const QStringList& AttackTypes() const { return attackTypes_; }
    void SetAttackTypes(QStringList names);
    /// One "3: Eagles" for each stored match.
    const QStringList& MatchEntries() const { return matchEntries_; }
    void SetMatchEntries(QStringList entries);

    // The match.

    /// Its place in the match file, from 1; beyond the stored ones for a new match; 0 while there is none.
    int CurrentMatchNumber() const { return number_; }
    int MatchCount() const { return static_cast<int>(matchEntries_.size()); }
    bool IsStored() const { return number_ >= 1 && number_ <= MatchCount(); }
    const Match& Shown() const { return match_; }
    const MatchHeader& Header() const { return match_.header; }

    /// Starts afresh on a match, with the team's totals on view if it has any. Players no longer on the roster drop
    /// out.
    void ShowMatch(int number, Match match, std::optional<MatchStats> totals, bool showNumbers);

    /// Changes the header or the notes.
    void EditMatch(const std::function<void(Match&)>& edit);

    MatchChange MatchChanged() const { return change_; }
    bool HasPendingMatch() const { return change_ != MatchChange::None; }
    void SetMatchChanged(MatchChange change);

    // The line-up and the bench.

    QString Label(const Player& player) const;
    const Player& LineupPlayer(int place) const { return *team_.FindById(match_.lineup[place].playerId); }
    /// The labels, those of substitutes indented.
    QStringList LineupEntries() const;
    QStringList BenchEntries() const;

    /// The place in the line-up whose stats are shown; nothing for the team's totals.
    std::optional<int> Selected() const { return selected_; }
    void ShowPlayer(int place, std::optional<MatchStats> stats);

    /// Returns the player's place in the line-up.
    int AddToLineup(int benchPlace);
    void RemoveSelected();
    /// Nothing moves beyond the ends of the line-up.
    void MoveSelected(int places);
    void MarkSelected(bool substitute);

    // The stats.

    const StatSheet& Sheet() const { return sheet_; }
    /// " Team Stats", or a blank and the player's label; empty in a new match before its first player.
    const QString& Subject() const { return subject_; }
    /// Whose stats the boxes show, and of which game and rotation.
    QString Heading() const;

    void SwitchGameSlot(int slot);
    void SwitchRotation(int rotation);
    void SwitchAttackType(int attackType);

    void EnterStat(Stat stat, const QString& text);
    /// False for a count down at 0.
    bool StepStat(Stat stat, int step);
    /// A player new to the line-up is saved even without any stat.
    void StartEntry();

    bool HasPendingPlayer() const { return sheet_.IsEdited(); }
    /// The player's stats with every edit in them.
    const MatchStats& PackStats();
    void PlayerSaved();

    // The form.

    SaveStep NextSave() const { return nextSave_; }
    void SetNextSave(SaveStep step);
    Page ShownPage() const { return page_; }
    void ShowPage(Page page);
    LeftView View() const { return view_; }
    void ShowView(LeftView view);
    bool IsLive() const { return live_; }
    void SetLive(bool live);
    /// The game that live scoring gives its points to; 0 while the match totals are shown.
    int ScoredGame() const { return scoredGame_; }
    void SetScoredGame(int game);

signals:
    /// Anything at all has changed.
    void Changed();
    /// These come before Changed: another match; another player; another match, player or game slot.
    void MatchShown();
    void PlayerShown();
    void StatsShown();

private:
    void NoteMatchEdit();
    void NoteStatEdit();

    Team team_;
    UserStatNames statNames_;
    QStringList attackTypes_;
    QStringList matchEntries_;

    int number_ = 0;
    Match match_;
    MatchChange change_ = MatchChange::None;
    QStringList bench_; ///< Player file numbers.
    bool showNumbers_ = false;
    std::optional<int> selected_;
    StatSheet sheet_;
    QString subject_;

    SaveStep nextSave_ = SaveStep::AddMatch;
    Page page_ = Page::Basic;
    LeftView view_ = LeftView::Matches;
    bool live_ = false;
    int scoredGame_ = 0;
};

} // namespace volley
