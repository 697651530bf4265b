/*
 * Keeps the match being edited together with the selection, the stat sheet and what the form
 * shows, and signals after each change so that panels can redraw. Match edits and stat edits each
 * pass through one private method, which decides what the save button does next. A roster player
 * is either in the line-up or on the bench, and line-up entries must belong to the roster, since
 * labels are looked up without a check.
 */
#include "gameform/records/match_model.h"

#include <algorithm>

namespace volley {
namespace {

constexpr auto TeamSubject = " Team Stats";
constexpr auto SubstituteIndent = "     ";

} // namespace

// The sheet is sized from team_, not from the moved parameter; this relies on team_ being declared
// before sheet_.
MatchModel::MatchModel(Team team) : team_(std::move(team)), sheet_(team_.AttackTypeCount()) {}

void MatchModel::SetStatNames(UserStatNames names)
{
    statNames_ = std::move(names);
    emit Changed();
}

void MatchModel::SetAttackTypes(QStringList names)
{
    attackTypes_ = std::move(names);
    emit Changed();
}

void MatchModel::SetMatchEntries(QStringList entries)
{
    matchEntries_ = std::move(entries);
    emit Changed();
}

void MatchModel::ShowMatch(int number, Match match, std::optional<MatchStats> totals, bool showNumbers)
{
    number_ = number;
    match_ = std::move(match);
    showNumbers_ = showNumbers;
    // Must come before anything asks for labels, because LineupEntries and LineupPlayer
    // dereference the roster lookup unchecked.
    std::erase_if(match_.lineup, [this](const LineupEntry& entry) { return !team_.FindById(entry.playerId); });
    bench_.clear();
    for (const Player& player : team_.players) {
        if (std::ranges::find(match_.lineup, player.id, &LineupEntry::playerId) == match_.lineup.end())
            bench_ << player.id;
    }

    selected_.reset();
    subject_ = totals ? TeamSubject : "";
    if (totals)
        sheet_.ShowTotals(std::move(*totals));
    else
        sheet_.ShowNobody();

    // The page and the game slot are not reset here; a caller that wants the match totals switches
    // the slot itself.
    change_ = MatchChange::None;
    nextSave_ = SaveStep::AddMatch;
    view_ = LeftView::Matches;
    live_ = false;
    emit MatchShown();
    emit StatsShown();
    emit Changed();
}

void MatchModel::EditMatch(const std::function<void(Match&)>& edit)
{
    // Counts as an edit even if the function changes nothing. It must not add a line-up entry
    // whose player is not on the roster.
    edit(match_);
    NoteMatchEdit();
}

void MatchModel::SetMatchChanged(MatchChange change)
{
    change_ = change;
    emit Changed();
}

QString MatchModel::Label(const Player& player) const
{
    return showNumbers_ ? GetPlayerLabel(player) : player.name;
}

QStringList MatchModel::LineupEntries() const
{
    QStringList entries;
    for (const LineupEntry& entry : match_.lineup)
        entries << (entry.substitute ? SubstituteIndent : "") + Label(*team_.FindById(entry.playerId));
    return entries;
}

QStringList MatchModel::BenchEntries() const
{
    QStringList entries;
    for (const QString& id : bench_)
        entries << Label(*team_.FindById(id));
    return entries;
}

void MatchModel::ShowPlayer(int place, std::optional<MatchStats> stats)
{
    selected_ = place;
    // The blank in front matches the one in the team's subject, so both can be joined to other
    // text alike.
    subject_ = u' ' + Label(LineupPlayer(place));
    sheet_.ShowPlayer(std::move(stats));
    if (page_ == Page::Notes)
        page_ = Page::Basic;
    emit PlayerShown();
    emit StatsShown();
    emit Changed();
}

int MatchModel::AddToLineup(int benchPlace)
{
    // Taking the id off the bench as it enters the line-up keeps the player out of both at once.
    // The new place is the last: the sixth player gets place 5.
    match_.lineup.push_back({bench_.takeAt(benchPlace)});
    if (bench_.isEmpty() && view_ == LeftView::Bench)
        view_ = LeftView::NoPlayers;
    NoteMatchEdit();
    return static_cast<int>(match_.lineup.size()) - 1;
}

void MatchModel::RemoveSelected()
{
    // Clears the selection while still using its old value, and throws if there was none.
    const auto removed = match_.lineup.begin() + std::exchange(selected_, std::nullopt).value();
    // The id is read before erase makes the iterator invalid. The player goes to the end of the
    // bench, not back to the roster order.
    bench_ << removed->playerId;
    match_.lineup.erase(removed);
    // The bench has a player again, so the view for an empty one no longer fits.
    if (view_ == LeftView::NoPlayers)
        view_ = LeftView::Matches;
    subject_ = TeamSubject;
    // The totals are not added up again here; empty ones stand in until the match is saved and
    // reloaded.
    sheet_.ShowTotals(EmptyMatchStats(team_.AttackTypeCount()));
    emit StatsShown();
    NoteMatchEdit();
}

void MatchModel::MoveSelected(int places)
{
    // With 6 players and place 5 selected, a move by 1 gives 6 and is skipped, while a move by -1
    // swaps places 5 and 4. The selection follows the player, so the boxes still show the right
    // stats.
    if (selected_ && *selected_ + places >= 0 && *selected_ + places < std::ssize(match_.lineup)) {
        std::swap(match_.lineup[*selected_], match_.lineup[*selected_ + places]);
        *selected_ += places;
    }
    NoteMatchEdit();
}

void MatchModel::MarkSelected(bool substitute)
{
    match_.lineup[selected_.value()].substitute = substitute;
    NoteMatchEdit();
}

QString MatchModel::Heading() const
{
    if (subject_.isEmpty())
        return "Game Stats for new game ";
    const int rotation = sheet_.Cell().rotation;
    // Slot 2 with rotation 3 ends in "(Game:2, Rotation:3)", and the whole match in "(Match
    // Totals, Rotation:All)".
    return u' ' + subject_ +
           (sheet_.Slot() == MatchSlot ? " (Match Totals" : " (Game:" + QString::number(sheet_.Slot())) +
           ", Rotation:" + (rotation == 0 ? "All" : QString::number(rotation)) + u')';
}

void MatchModel::SwitchGameSlot(int slot)
{
    sheet_.SwitchGameSlot(slot);
    // Live scoring follows the slot on view, until SetScoredGame picks another game.
    scoredGame_ = slot;
    emit StatsShown();
    emit Changed();
}

void MatchModel::SwitchRotation(int rotation)
{
    sheet_.SwitchRotation(rotation);
    emit Changed();
}

void MatchModel::SwitchAttackType(int attackType)
{
    sheet_.SwitchAttackType(attackType);
    emit Changed();
}

void MatchModel::EnterStat(Stat stat, const QString& text)
{
    sheet_.Enter(stat, text);
    NoteStatEdit();
}

bool MatchModel::StepStat(Stat stat, int step)
{
    const bool stepped = sheet_.Step(stat, step);
    if (stepped)
        NoteStatEdit();
    return stepped;
}

void MatchModel::StartEntry()
{
    sheet_.BlankZeros();
    // Must come before NoteStatEdit, which asks for a player save only if the sheet is marked as
    // edited.
    sheet_.SetEdited(true);
    page_ = Page::Basic;
    NoteStatEdit();
}

const MatchStats& MatchModel::PackStats()
{
    // Blanks, such as those StartEntry makes of zeros, are filled before the values are packed.
    // The returned reference shows later changes to the sheet.
    sheet_.FillBlanks();
    sheet_.Pack();
    emit Changed();
    return sheet_.Stats();
}

void MatchModel::PlayerSaved()
{
    // Cleared before SetNextSave emits Changed, so listeners no longer see a pending player. The
    // match stays pending, as its totals have yet to be stored.
    sheet_.SetEdited(false);
    SetNextSave(SaveStep::SaveMatch);
}

void MatchModel::SetNextSave(SaveStep step)
{
    nextSave_ = step;
    emit Changed();
}

void MatchModel::ShowPage(Page page)
{
    page_ = page;
    emit Changed();
}

void MatchModel::ShowView(LeftView view)
{
    view_ = view;
    emit Changed();
}

void MatchModel::SetLive(bool live)
{
    live_ = live;
    if (live)
        view_ = LeftView::Dial;
    else if (view_ == LeftView::Dial)
        view_ = LeftView::Bench;
    emit Changed();
}

void MatchModel::SetScoredGame(int game)
{
    scoredGame_ = game;
    emit Changed();
}

void MatchModel::NoteMatchEdit()
{
    // A pending player keeps the button: a change to the header must not hide that the stats still
    // have to be saved first.
    if (nextSave_ != SaveStep::SavePlayer)
        nextSave_ = SaveStep::SaveMatch;
    SetMatchChanged(MatchChange::Edited);
}

void MatchModel::NoteStatEdit()
{
    // What is typed into a rating is no edit, but must still be taken off the screen.
    if (sheet_.IsEdited()) {
        nextSave_ = SaveStep::SavePlayer;
        // New stats change the match totals as well, so the match becomes pending along with the
        // player.
        change_ = MatchChange::Edited;
    }
    emit Changed();
}

} // namespace volley
