/*
 * Runs the compiling of season reports and league files, and owns the filter and stat order
 * dialogs they depend on. A compile first settles the filter, by asking or by reusing a confirmed
 * one, then passes through Compile, which gathers the request and calls back to do the work. The
 * definition list is created on demand, and the filter dialog holds a reference to it, so Dialog
 * loads the list first and Unload drops the dialog first. Errors are told where they occur, and
 * callers learn of them through return values.
 */
#include "statistics/statistics.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/settings/headings_file.h"
#include "core/stats/stat_table.h"
#include "frame/errors.h"
#include "frame/progress.h"
#include "statistics/file_editor.h"
#include "statistics/filter_dialog.h"
#include "statistics/stat_order_dialog.h"

#include <QScopeGuard>

#include <algorithm>

namespace volley {
namespace {

// A report on one player enables the options for dates, game types and trimmed opponent names; one
// on the team enables those for grouped and opponent's players instead.
FilterRequest SeasonFilter(const QString& who, const QString& caption)
{
    using enum ReportOption;
    const bool team = who == TeamSubject;
    FilterRequest request{.caption = "Stat Filter for " + caption,
                          .enabled = {{ShowGameDates, !team},
                                      {TrimOpponentNames, !team},
                                      {ShowGameTypes, !team},
                                      {GroupCutAndTraded, team},
                                      {OpponentsStats, team}},
                          .homeAndAwayEnabled = true};
    // For a single player this entry is left out altogether, not set to false.
    if (team)
        request.enabled[PlayerNumbers] = true;
    return request;
}

void ShowWarning(QWidget* parent, const DataWarning& warning)
{
    if (warning.error)
        ShowErrorMessage(parent, *warning.error);
    switch (warning.kind) {
    case DataWarning::Kind::Notice: ShowMessage(parent, warning.text); break;
    case DataWarning::Kind::SkippedData:
        Ask(parent, warning.text, QMessageBox::Ok | QMessageBox::Cancel, {"Warning"});
        break;
    case DataWarning::Kind::DamagedMatch: ShowMessage(parent, warning.text, {.icon = QMessageBox::Warning}); break;
    }
}

/// Runs `compile` as a job that can be cancelled, then shows its warnings and returns what it compiled.
template <typename Compiler>
auto RunJob(Shell& shell, Compiler compile)
{
    // The Job is a temporary that lasts until the end of this statement. It is therefore gone
    // before the warnings open their message boxes.
    auto compiled = compile(Job(shell.Status(), Job::Cancel::Allowed, CancelQuestion).Steps());
    for (const DataWarning& warning : compiled.warnings)
        ShowWarning(shell.Widget(), warning);
    return compiled;
}

} // namespace

Statistics::Statistics(Workspace& workspace, Shell& shell) : workspace_(workspace), shell_(shell) {}

Statistics::~Statistics() = default;

bool Statistics::CompileStatsReport(const QString& who, Filter filter)
{
    // Even unseen the dialog follows the subject, since the Filter command shows it as the last report left it.
    if (filter == Filter::AsItStands && filterConfirmed_)
        Dialog().Apply(SeasonFilter(who, who));
    else if (!ShowFilter(SeasonFilter(who, who)))
        return false;

    // `written` says that there is a new file to show, `whole` that the report in it is complete.
    bool written = false;
    bool whole = false;
    const bool prepared = Compile(who, [&](const SeasonRequest& request) {
        // BuildStatLayout has already told the coach when no stat is selected. Returning here
        // leaves `written` false with `prepared` true, so neither a new report nor the old file is
        // shown.
        if (request.layout.Columns().empty())
            return;
        // The qualifier is needed: inside this member the bare name would find the member itself
        // and not the free function.
        const Compiled<Report> compiled =
            RunJob(shell_, [&](const Progress& progress) { return volley::CompileStatsReport(request, progress); });
        if (compiled.result) {
            WriteLines(request.files.Path(".sts"), FormatReport(*compiled.result));
            // This is set after the write, so a write that throws does not count as a report.
            written = true;
            whole = compiled.whole;
        }
    });
    // A report cut short by a damaged file is shown as far as it goes, and one that failed before it began shows the
    // report file as the last compile left it, where there is one: the failure has been told, and a file that is not
    // there is no second cause to tell.
    if (written || (!prepared && workspace_.open && MayBeThere(workspace_.open->files.Path(".sts"))))
        shell_.ShowReport(workspace_.open->files.Path(".sts"));
    // A report cut short has been shown by now but still counts as a failure for the caller.
    return written && whole;
}

bool Statistics::CompileLeagueFile()
{
    // Both are set before the dialog opens, so that it starts out with home and away matches
    // included.
    workspace_.filter.home = workspace_.filter.away = true;
    if (!ShowFilter(SeasonFilter(TeamSubject, "League File")))
        return false;

    bool written = false;
    Compile(TeamSubject, [&](const SeasonRequest& request) {
        const Compiled<QStringList> compiled = RunJob(shell_, [&](const Progress& progress) {
            return volley::CompileLeagueFile(request, workspace_.desktop.Today(), progress);
        });
        if (compiled.result) {
            WriteLines(request.files.Path(".lea"), *compiled.result);
            written = true;
        }
    });
    return written;
}

bool Statistics::ShowFilter(const FilterRequest& request)
{
    const FilterDialog::Outcome outcome = Dialog().Ask(request);
    // A showing that offered no match types, as for one match or a merge, cannot stand for a season report's.
    const bool confirmed = outcome == FilterDialog::Outcome::Ok && request.typesEnabled;
    // Once given, the confirmation survives a later showing that is cancelled. It ends with a
    // request that sets seasonReportsAskAgain, or with Unload when the dialog is closed.
    filterConfirmed_ = !request.seasonReportsAskAgain && (filterConfirmed_ || confirmed);
    // Unload destroys the dialog, which is possible here because Ask has returned. Nothing below
    // may use it.
    if (outcome == FilterDialog::Outcome::Closed)
        Unload();
    if (outcome != FilterDialog::Outcome::Ok)
        return false;

    // The definition is read after the OK, so it includes what was changed in the dialog. The key
    // is shown when headings are abbreviated and the key is wanted as well.
    const ReportDefinition& definition = workspace_.definition;
    shell_.Load<ViewerWindow>().ShowKey(definition.Has(ReportOption::AbbreviatedHeadings) &&
                                        definition.Has(ReportOption::DisplayStatKey));
    return true;
}

void Statistics::EnableOption(ReportOption option, bool enabled)
{
    if (dialog_)
        dialog_->EnableOption(option, enabled);
}

void Statistics::LoadDefinition()
{
    // An existing list is kept, which matters after an Unload that could not store it.
    if (!definitions_)
        definitions_.emplace(workspace_.definition);
    // A plan on its way to the printer has nothing to do with stat selections: the notice waits for a report.
    if (shell_.Current() != WindowId::Planner)
        definitions_->TellIfNew(shell_.Widget());
}

StatLayout Statistics::BuildStatLayout(const ReportDefinition& definition)
{
    const StatHeadings builtIn = BuildStatHeadings(definition, StatNames());
    // An empty selection is told but does not stop the layout; the caller has to check for
    // columns.
    if (std::ranges::none_of(builtIn.values, &StatHeading::selected)) {
        ShowMessage(shell_.Widget(),
                    "There are no stats selected for the report.  Please check the options in the stat filter");
    }
    const StatHeadings headings = WithHeadingsFile(builtIn, definition);

    const LoadedStatOrder loaded = LoadStatOrder();
    if (loaded.wasCompleted) {
        ShowMessage(shell_.Widget(), "A new stat called Matches Played was added in this version.  You might want to "
                                     "reset your stat order using Table > Set Stat Order");
    }
    return {headings, loaded.order};
}

void Statistics::ShowStatOrder()
{
    // A dialog that was closed is built anew, so it reads the names and the stored order again.
    // One still on screen is kept with its unsaved picks and brought to the front.
    if (!statOrder_ || statOrder_->isHidden())
        statOrder_ = std::make_unique<StatOrderDialog>(workspace_, shell_.Widget());
    statOrder_->show();
    statOrder_->activateWindow();
}

bool Statistics::EditStatNames(const QString& path, const QStringList& lines)
{
    return FileEditor(FileEditor::Mode::StatNames, path, lines, shell_.Widget()).exec() == QDialog::Accepted;
}

bool Statistics::EditTextFile(const QString& path, const QStringList& lines, Reset reset, const EntryRule& rule)
{
    const auto mode = reset == Reset::Offered ? FileEditor::Mode::Headings : FileEditor::Mode::Text;
    return FileEditor(mode, path, lines, shell_.Widget(), rule).exec() == QDialog::Accepted;
}

void Statistics::Unload()
{
    // A definition that could not be stored stays in use, to be stored by the next try.
    unstored_ = definitions_ && !definitions_->Store(shell_.Widget());
    // The dialog refers to *definitions_, so it has to go before the list does.
    dialog_.reset();
    if (!unstored_)
        definitions_.reset();
    workspace_.filter = {};
    filterConfirmed_ = false;
}

// Works in two guarded phases, and the result speaks for the first alone: true means that the
// request was ready, even if `compile` then failed. CompileStatsReport relies on this to tell a
// failure before the start from a later one.
bool Statistics::Compile(const QString& who, const std::function<void(const SeasonRequest&)>& compile)
{
    ViewerWindow* viewer = nullptr;
    // The guard clears the waiting hint on whichever path the function is left. The pointer stays
    // null if the failure came before the viewer was loaded.
    const auto endWaiting = qScopeGuard([&] {
        if (viewer)
            viewer->ShowHint({});
    });
    std::optional<SeasonRequest> request;
    const bool prepared = Attempt(shell_.Widget(), [&] {
        if (!workspace_.open)
            throw FileError(ErrorNumber::FileNotFound);
        shell_.Show(WindowId::StatViewer);
        viewer = &shell_.Load<ViewerWindow>();
        viewer->ShowHint("Compiling Stats for " + who + " Please wait...");

        const StatLayout layout = BuildStatLayout(workspace_.definition);
        // Find is used and not Load, so the record is recalculated if the team window exists and
        // no window is created for it.
        if (auto* teamForm = shell_.Find<TeamWindow>())
            teamForm->CalcTeamRecord();
        // The request is filled as the last step of the phase, so it holds a value whenever
        // `prepared` is true.
        request = SeasonRequest{.team = workspace_.open->team,
                                .files = workspace_.open->files,
                                .subject = who,
                                .definition = workspace_.definition,
                                .filter = workspace_.filter,
                                .layout = layout,
                                .headingTemplate = workspace_.pageSetup.heading,
                                .officialLabel = StatNames().OfficialLabel()};
    });
    if (prepared)
        Attempt(shell_.Widget(), [&] { compile(*request); });
    return prepared;
}

FilterDialog& Statistics::Dialog()
{
    LoadDefinition();
    if (!dialog_) {
        dialog_ = std::make_unique<FilterDialog>(workspace_, shell_, *definitions_);
        // With the dialog as context object the connection ends when the dialog does. The separate
        // stat order dialog is dropped first, so that two of them do not edit the same order.
        QObject::connect(dialog_.get(), &FilterDialog::StatOrderWanted, dialog_.get(), [this] {
            statOrder_.reset();
            StatOrderDialog(workspace_, dialog_.get()).exec();
        });
    }
    return *dialog_;
}

UserStatNames Statistics::StatNames() const
{
    // Until the filter dialog has been created there are no names read from file, and default ones
    // serve.
    return dialog_ ? dialog_->StatNames() : UserStatNames();
}

StatHeadings Statistics::WithHeadingsFile(const StatHeadings& builtIn, const ReportDefinition& definition)
{
    // `lines` stays empty when there is no headings file, and that case goes on to create one,
    // even with User Defined Headings off.
    std::optional<QStringList> lines;
    // A file that cannot be read is kept as it is, and the built-in headings serve until it reads again.
    if (!Attempt(shell_.Widget(), [&] { lines = ReadLinesIfPresent(HeadingsFile); }))
        return builtIn;
    if (lines) {
        if (!definition.Has(ReportOption::UserDefinedHeadings))
            return builtIn;
        const std::optional<int> damaged = FirstDamagedHeading(*lines);
        if (!damaged)
            return WithUserHeadings(builtIn, *lines);
        // Damage that needs no question is repaired at once. Otherwise OK lets the file be remade,
        // while refusing leaves it in place and passes the damaged position on to
        // WithUserHeadings.
        if (AsksBeforeRemaking(*damaged) &&
            !AskOkCancel(shell_.Widget(),
                         "Error reading the headings file headings.inf\n\nOK to create a new file now ?",
                         {"Problem with file (headings.inf)"}))
            return WithUserHeadings(builtIn, *lines, *damaged);
        RemoveFile(HeadingsFile);
    }

    WriteLines(HeadingsFile, FormatHeadings(builtIn));
    ShowMessage(shell_.Widget(), "Created new User Defined Headings file called (headings.inf).  You can edit this "
                                 "file to customize your report headings using the menu Edit > Edit Stat Headings.");
    // The new file was written from these same headings, so there is no need to read it back.
    return builtIn;
}

} // namespace volley
