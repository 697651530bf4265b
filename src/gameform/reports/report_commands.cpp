/*
 * Runs the form's reports, from the check for unsaved changes through the filter dialog to the
 * finished output. Reports compiled here are built from a SeasonRequest, written to a file of the
 * team and then shown from that file; others are handed to the statistics service whole. InView
 * and ShowView carry the game, rotation and attack type from the form into a filter and back.
 * Since saving and compiling can move the form to another match or view, the commands load or
 * restore what should be shown afterwards.
 */
#include "gameform/reports/report_commands.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/stats/report_layout.h"
#include "core/text/numbers.h"
#include "frame/progress.h"
#include "gameform/entry/stat_chart.h"
#include "gameform/records/player_record.h"

namespace volley {
namespace {

using enum ReportOption;

Job StartJob(Shell& shell)
{
    return {shell.Status(), Job::Cancel::Allowed, CancelQuestion};
}

} // namespace

void ReportCommands::PrintGame()
{
    if (!editor_.RequirePlayerSaved())
        return;
    // The chart page prints itself, without the question, the save or the filter.
    if (model_.ShownPage() == Page::Chart) {
        chart_.Print();
        return;
    }

    StatisticsService& statistics = form_.shell.Statistics();
    // The order matters: each step runs only if the one before succeeded. Declining the question
    // therefore leaves a pending match unsaved, and a failed save never reaches the filter.
    if (ConfirmMatchReport() && SaveMatch() &&
        statistics.ShowFilter({.caption = "Stat Filter for Game vs " + model_.Header().opponent,
                               .enabled = {{TrimOpponentNames, false},
                                           {GroupCutAndTraded, false},
                                           {ShowGameTypes, false},
                                           {ShowGameDates, false},
                                           {OpponentsStats, true},
                                           {BoxScores, true}},
                               .homeAndAwayEnabled = false,
                               .typesEnabled = false})) {
        // Box scores are enabled for this report's filter, and disabled again once it is
        // confirmed.
        statistics.EnableOption(BoxScores, false);
        ReportMatch();
    }
}

void ReportCommands::PrintMatch()
{
    // PrintGame makes the same check, but it is needed here too, before ShowView turns the form
    // away from the current view.
    if (!editor_.RequirePlayerSaved())
        return;
    ShowView({});
    PrintGame();
}

void ReportCommands::Summary()
{
    if (!RequireSaved(model_.HasPendingMatch()))
        return;

    StatisticsService& statistics = form_.shell.Statistics();
    const bool confirmed = statistics.ShowFilter({.caption = "Stat Filter for Multi Game Summary",
                                                  .enabled = {{TrimOpponentNames, true},
                                                              {ShowGameTypes, true},
                                                              {ShowGameDates, true},
                                                              {GroupCutAndTraded, false},
                                                              {PlayerNumbers, false},
                                                              {OpponentsStats, false}},
                                                  .homeAndAwayEnabled = true,
                                                  .seasonReportsAskAgain = true});
    // Player numbers were disabled for this dialog only. They are enabled again before the test of
    // `confirmed`, so that cancelling restores them as well.
    statistics.EnableOption(PlayerNumbers, true);
    // Also runs after a cancelled dialog, so the form shows the view that the workspace's filter
    // holds.
    ShowView(form_.workspace.filter);
    if (!confirmed)
        return;

    const SeasonRequest request =
        Request(form_.workspace.filter, statistics.BuildStatLayout(form_.workspace.definition));
    if (ListMatches(".sts", "Compiling Game Stats Please wait...", [&](const Progress& progress) {
            return CompileMatchSummary(request, editor_.Matches(), progress);
        }))
        form_.shell.Show(WindowId::StatViewer);
}

void ReportCommands::Schedule()
{
    if (!RequireSaved(model_.HasPendingMatch()))
        return;

    MatchFilter& filter = form_.workspace.filter;
    // `filter` refers to the workspace's own filter, so the dialog opens with home and away both
    // chosen and the choice outlasts this report.
    filter.home = filter.away = true;
    const Answer answer = AskYesNoCancel(form_.window, "Do you want to include Game notes?");
    const bool confirmed = form_.shell.Statistics().ShowFilter({.enabled = {{TrimOpponentNames, false},
                                                                            {PlayerNumbers, false},
                                                                            {GroupCutAndTraded, false},
                                                                            {ShowGameTypes, true},
                                                                            {ShowGameDates, true}},
                                                                .homeAndAwayEnabled = true,
                                                                .seasonReportsAskAgain = true});
    if (!confirmed || answer == Answer::Cancel)
        return;

    // InView works on a copy, so the workspace's filter keeps its own game, rotation and attack
    // type. No layout is given, which leaves the default one.
    const SeasonRequest request = Request(InView(filter));
    const MatchNotes notes = answer == Answer::Yes ? MatchNotes::Included : MatchNotes::LeftOut;
    const auto compile = [&](const Progress& progress) {
        return CompileMatchSchedule(request, editor_.Matches(), notes, progress);
    };
    if (ListMatches(".stg", "Compiling Game Schedule Please wait...", compile)) {
        form_.shell.Printing().AutoAdjustGrid();
        form_.shell.Show(WindowId::StatViewer);
    }
}

void ReportCommands::TeamStats()
{
    // Among the match's changes only Edited holds this report back; a pending player does so in
    // any case, through RequireSaved.
    if (RequireSaved(model_.MatchChanged() == MatchChange::Edited))
        form_.shell.Statistics().CompileStatsReport(TeamSubject, StatisticsService::Filter::Ask);
}

void ReportCommands::PlayerStats()
{
    if (RequireSaved(model_.MatchChanged() == MatchChange::Edited))
        StoredPlayerStats();
}

void ReportCommands::StoredPlayerStats()
{
    // The selected player's name takes the place that TeamSubject has in TeamStats. Without a
    // selection there is no subject, so the user is asked for one.
    if (const std::optional<int> place = model_.Selected())
        form_.shell.Statistics().CompileStatsReport(model_.LineupPlayer(*place).name, StatisticsService::Filter::Ask);
    else
        ShowMessage(form_.window, "Select a player in the Order box first");
}

void ReportCommands::MakeLeagueFile(std::optional<QChar> drive)
{
    if (!editor_.RequirePlayerSaved())
        return;
    if (form_.shell.Statistics().CompileLeagueFile()) {
        form_.hints.Show("Creating League Stats.");
        if (drive)
            CopyToDisk(*drive);
        else
            ShowMessage(form_.shell.Widget(), " Created league file " + form_.files.Path(".lea"),
                        {"League File Information"});
    }
    // Clears the hint whether or not a league file was made.
    form_.hints.Show({});
}

bool ReportCommands::RequireSaved(bool matchIsPending) const
{
    // The caller decides which state of the match counts as pending, while unsaved player stats
    // always block. A refusal moves the focus to the save button.
    if (!matchIsPending && !model_.HasPendingPlayer())
        return true;
    ShowMessage(form_.window, "You must save the current game changes first");
    form_.Focus(Spot::SaveButton);
    return false;
}

bool ReportCommands::ConfirmMatchReport() const
{
    // MatchSlot stands for the whole match; any other slot is named as a single game by its
    // number.
    const int slot = model_.Sheet().Slot();
    const QString part = slot == MatchSlot ? QString("the Match") : QString(" Game " + SignedNumber(slot));
    return AskYesNo(form_.window, "Ok to print a summary for " + part + " against " + model_.Header().opponent +
                                      " ?\r\rNote: the current rotation and attack selections will be used.");
}

/// Saves a pending match without losing the game, rotation and attack type that the user has been asked about.
bool ReportCommands::SaveMatch()
{
    if (!model_.HasPendingMatch())
        return true;
    // Taken before the save, which may change the view. ShowView puts it back only when the save
    // succeeded.
    const MatchFilter view = InView({});
    if (editor_.SaveMatchAndPlayer() != SaveResult::Saved)
        return false;
    ShowView(view);
    return true;
}

void ReportCommands::ReportMatch()
{
    form_.hints.Show("Compiling Game Data ...");
    StatisticsService& statistics = form_.shell.Statistics();
    // Starts from a default filter instead of the workspace's, so that choices left there by other
    // reports do not narrow this one.
    const SeasonRequest request = Request(InView({}), statistics.BuildStatLayout(form_.workspace.definition));
    // Building a section's layout tells the user that its page will have no stats.
    for (const SectionPage& section : SplitIntoSections(request.definition, request.layout)) {
        // Only titled sections without columns are built, and the layout returned is dropped
        // because just the message is wanted.
        if (section.title && section.layout.Columns().empty())
            statistics.BuildStatLayout(section.definition);
    }

    std::vector<ReportedEntry> lineup;
    for (int place = 0; place < std::ssize(model_.Shown().lineup); ++place) {
        const Player& player = model_.LineupPlayer(place);
        // Stats are loaded only when the compiler calls this. `place` is captured by value because
        // the loop variable is gone by then, and it refers to the line-up of the match shown,
        // which must stay the same until compiling ends.
        lineup.push_back({player, model_.Label(player), [this, place] { return PlayerRecord(form_, place).Load(); }});
    }
    // The temporary Job lives until the end of this statement, and so for the whole compilation.
    const std::optional<Report> report =
        CompileMatchReport(request, model_.Shown(), lineup, StartJob(form_.shell).Steps());
    // Happens with or without a report. A match that was never stored has no record to load and is
    // left alone.
    if (model_.IsStored())
        editor_.LoadMatch(model_.CurrentMatchNumber());
    if (report) {
        WriteLines(form_.files.Path(".sts"), FormatReport(*report));
        form_.shell.ShowReport(form_.files.Path(".sts"));
    }
}

/// Leaves the form on the match at which the list ended. True when the report is in the Stat Viewer.
bool ReportCommands::ListMatches(const QString& extension, const QString& status,
                                 const std::function<MatchListing(const Progress&)>& compile)
{
    form_.hints.Show(status);
    const MatchListing listing = compile(StartJob(form_.shell).Steps());
    // Comes before the test for a report, so the form also moves when the listing yields none. At
    // 0 there is no match to go to, and the form stays where it is.
    if (listing.lastMatch > 0)
        editor_.LoadMatch(listing.lastMatch);
    if (!listing.report)
        return false;
    // The file has to be written first, because the viewer loads it from disk.
    WriteLines(form_.files.Path(extension), FormatReport(*listing.report));
    form_.shell.Load<ViewerWindow>().LoadStatFile(form_.files.Path(extension));
    return true;
}

void ReportCommands::CopyToDisk(QChar drive) const
{
    const QString name = QString(drive) + u':';
    // Repeats until a copy succeeds or the user cancels. Drive A is named "A:" in the question and
    // "A:\" as the target; errors other than FileError leave the loop.
    while (AskOkCancel(form_.shell.Widget(),
                       "Please insert formatted floppy disk in " + name + " drive for League Stats ")) {
        try {
            return CopyLeagueFile(form_.files, name + u'\\');
        } catch (const FileError&) {
            // Whatever is wrong with the disk, the user is asked for one again.
        }
    }
}

MatchFilter ReportCommands::InView(MatchFilter filter) const
{
    filter.slot = model_.Sheet().Slot();
    filter.cell = model_.Sheet().Cell();
    // Attack types count from 1 and the names from 0, so type 2 takes the name at index 1. Type 0
    // asks for index -1, for which `value` gives an empty name.
    filter.attackTypeName = model_.AttackTypes().value(filter.cell.attackType - 1);
    return filter;
}

void ReportCommands::ShowView(const MatchFilter& view)
{
    // Goes through the editor's switches, which need only the numbers; `attackTypeName` is not
    // used on the way back.
    editor_.SwitchGameSlot(view.slot);
    editor_.SwitchAttackType(view.cell.attackType);
    editor_.SwitchRotation(view.cell.rotation);
}

SeasonRequest ReportCommands::Request(const MatchFilter& filter, const StatLayout& layout) const
{
    // A team must be open in the workspace, since every request names it.
    return {.team = form_.workspace.open.value().team,
            .files = form_.files,
            .definition = form_.workspace.definition,
            .filter = filter,
            .layout = layout,
            .headingTemplate = form_.workspace.pageSetup.heading,
            .officialLabel = model_.StatNames().OfficialLabel()};
}

} // namespace volley
