/*
 * Carries out a league merge: the players gather in the viewer's grid, the team totals and
 * standings in page files. Merge shows the filter, then lets StartNew or StartAdding set up
 * merge_, which WritePages and MergeFile both need. MergeChosenFiles asks for files and passes
 * them to MergeFile one by one. A FileError from any of these steps ends the merge and is reported
 * in Run.
 */
#include "statviewer/merge_command.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"
#include "frame/errors.h"
#include "frame/file_dialog.h"

namespace volley {
namespace {

// Counted in characters of the heading's text. From this length on, MergeFile turns away a file
// that has a record.
constexpr int HeadingLimit = 32000;

ReportPage ReadPage(const QString& path)
{
    // A page file that is not there counts as a page without lines.
    return ParsePage({.lines = ReadLinesIfPresent(path).value_or(QStringList())}).page;
}

} // namespace

MergeCommand::MergeCommand(const ViewerContext& context, ReportView& view, ReportDocument& document, MergeBar& bar)
    : context_(context), view_(view), document_(document), bar_(bar)
{
}

bool MergeCommand::Run()
{
    try {
        Merge();
    } catch (const FileError& error) {
        ShowMessage(&view_,
                    "Error # " + SignedNumber(static_cast<int>(error.Number())) +
                        " with file.  Please check file type and try again",
                    {"Notice"});
        ShowErrorMessage(&view_, error);
    }
    // Returned after a failure too, since files merged before it may already have added rows to
    // the grid.
    return addedPlayers_;
}

void MergeCommand::Merge()
{
    context_.workspace.dialogFolder = context_.workspace.teamFolder;
    // A copy, because the two ways to start differ: StartAdding goes by the definition from before
    // the filter, StartNew by the one that stands after it.
    const ReportDefinition beforeFilter = context_.workspace.definition;
    context_.shell.Statistics().BuildStatLayout(beforeFilter); // What it has to tell comes before any question.
    // Text in the heading marks a report in view. Unless the user agrees to clear it, the merge
    // adds to it.
    bool adding = !TrimBlanks(view_.HeadingBox().Text()).isEmpty();
    if (adding && AskYesNo(&view_, "Do you want to clear the current stat report ?", {.icon = QMessageBox::Question})) {
        document_.Blank();
        adding = false;
    }
    // The filter comes first in either case. If it or the start returns false, the merge ends
    // before WritePages has run.
    if (!ShowFilter() || !(adding ? StartAdding(beforeFilter) : StartNew()))
        return;

    context_.hints.Show("Select a file to Merge in stat viewer");
    document_.BecomeFirstPage();
    view_.Tabs().SetTitles({});
    // Written before the first file is chosen, so the totals and standings pages match merge_ even
    // if the user then picks none.
    WritePages(!adding);
    view_.Tabs().SetTitles({"Player Stats", "Team Totals", std::nullopt, "League Standings"});
    MergeChosenFiles();
    if (context_.workspace.definition.Has(ReportOption::AutoAdjustGrid))
        context_.shell.Printing().AutoAdjustGrid();
}

MergeOptions MergeCommand::OptionsUnder(const ReportDefinition& definition) const
{
    return {context_.shell.Statistics().BuildStatLayout(definition), definition.Has(ReportOption::AbbreviatedHeadings),
            definition.Has(ReportOption::Percentages)};
}

bool MergeCommand::ShowFilter() const
{
    using enum ReportOption;
    FilterRequest request{.caption = "Stat Filter for League Merge",
                          .enabledAfterwards = {GroupCutAndTraded, OpponentsStats, SeparateReports, ShowCoaches},
                          .typesEnabled = false};
    for (const ReportOption option : {TrimOpponentNames, GroupCutAndTraded, ShowGameTypes, ShowGameDates,
                                      OpponentsStats, SeparateReports, ShowCoaches})
        request.enabled[option] = false;
    return context_.shell.Statistics().ShowFilter(request);
}

bool MergeCommand::StartNew()
{
    const QString today = DateStamp(context_.workspace.desktop.Today());
    // A cancelled question and an empty title both arrive as an empty string, and both call the
    // merge off.
    const QString title = AskText(&view_, "Enter Title for Stats Merge", {}, today).value_or(QString());
    if (title.isEmpty())
        return false;

    // Set up before the view is filled, because the grid's heading row comes from it.
    merge_.emplace(OptionsUnder(context_.workspace.definition), title);
    document_.Blank();
    view_.Show({.subject = view_.Subjects().currentText(),
                .heading = {title, "Player Stats:"},
                .rows = {merge_->HeadingRow()},
                .key = QString()});
    return true;
}

bool MergeCommand::StartAdding(const ReportDefinition& definition)
{
    const bool hasPages = document_.PageOnView().has_value();
    // The players' page has to be in view before view_.Page() is read below, as the new rows are
    // added to the grid.
    if (hasPages && !document_.SwitchPage(PlayersPage))
        return false;

    ReportPage page = view_.Page();
    // With no page on view there are no earlier totals or standings to read, and the merge starts
    // from empty ones.
    const auto earlier = [&](LeaguePage number) {
        return hasPages ? ReadPage(document_.PagePath(number)) : ReportPage{};
    };
    // Only now that the filter has been shown do the headings bear the coach's names for the user stats.
    merge_.emplace(OptionsUnder(definition), page.heading.value(0), earlier(TotalsPage), earlier(StandingsPage));
    // A grid of a single cell has no columns for the players yet, so it gets the merge's heading
    // row.
    if (view_.Stats().Cols() == 1 && view_.Stats().Rows() == 1)
        view_.Stats().Show({merge_->HeadingRow()});
    return true;
}

void MergeCommand::MergeChosenFiles()
{
    // A reference into the workspace, so each dialog opens in the folder of the last choice.
    QString& folder = context_.workspace.dialogFolder;
    bool first = true;
    while (const auto choice = ShowOpenDialog(context_.shell, {"Select a File to Merge", "*.lea", folder})) {
        folder = choice->folder;
        if (!choice->mergeAll) {
            // Merging a single file makes first false, declining one makes it true again. While it
            // is false, a choice of mergeAll reads no folder, finds no names and so ends the
            // merge.
            first = !AskOkCancel(&view_, "OK to Merge File " + choice->Path());
            if (!first)
                MergeFile(choice->Path());
            continue;
        }

        // A folder that cannot be read is a failure, not one without league files.
        const QStringList names = first ? ReadFolder(folder, "*.lea") : QStringList();
        if (names.isEmpty())
            return;
        // Declining leads back to the file dialog, not out of the merge.
        if (!AskOkCancel(&view_, "OK to Merge File all *.lea files in the directory " + folder + " ?"))
            continue;
        for (const QString& name : names)
            MergeFile(folder + name);
        ShowMessage(&view_, "Merge Complete for " + SignedNumber(static_cast<int>(names.size())) + " teams");
        return;
    }
}

void MergeCommand::MergeFile(const QString& path)
{
    const LeagueTeam team = ParseLeagueTeam(NameOf(path), ReadLines(path));
    NotesBox& heading = view_.HeadingBox();
    if (team.note)
        heading.SetText(heading.Text() + *team.note + u'\n');
    if (!team.entry.isEmpty())
        bar_.Add(team.entry);
    if (team.record && heading.Text().size() >= HeadingLimit) {
        ShowMessage(&view_, "You Have Reached the Limit of the Stat Viewer\r\r"
                            "Hint: Sort what you have, then delete the bottom portion of the file and merge the rest");
        return;
    }

    const Hourglass hourglass;
    ReportTable& table = view_.Stats();
    // Starts as the rows now in the grid, to which the merge adds the team's players.
    Table players = table.Unmarked();
    merge_->Add(team, players);
    // Written after each file, so the totals and standings on disk cover the teams merged so far
    // even when a later file fails.
    WritePages();
    // The grid is refilled only if rows were added. With 12 rows before and 15 after, it is; a
    // file that adds no player leaves it and addedPlayers_ alone.
    if (std::ssize(players) > table.Rows()) {
        addedPlayers_ = true;
        table.Refill(std::move(players));
        table.FreezeBoth();
        table.GoTo({1, 1});
    }
    heading.moveCursor(QTextCursor::End);
    // Thrown last, so that what could be read of the team is merged first. It also ends the run,
    // leaving the remaining files of a folder unmerged.
    if (team.failure)
        throw FileError(*team.failure, path);
}

void MergeCommand::WritePages(bool anew) const
{
    // A merge that goes on from these pages finds in both the same teams, and never a page of the report before it.
    FileSet pages;
    // The players themselves live in the grid, so their page is only ever emptied here, not
    // filled.
    if (anew) {
        pages.Write(document_.PagePath(PlayersPage), {});
        pages.Write(document_.PagePath(UnusedPage), {});
    }
    pages.Write(document_.PagePath(TotalsPage), {EncodeLines(FormatPage(merge_->Totals()))});
    pages.Write(document_.PagePath(StandingsPage), {EncodeLines(FormatPage(merge_->Standings()))});
    pages.Commit();
}

} // namespace volley
