#include "planner/window/plan_document.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/plans/derived_sheets.h"
#include "core/plans/plan_file.h"
#include "frame/file_dialog.h"
#include "frame/progress.h"
#include "frame/shell.h"
#include "frame/workspace.h"
#include "planner/grid/plan_sheets.h"

#include <utility>

namespace volley {
namespace {

constexpr QLatin1StringView Extension(".pln");

std::optional<Plan> ReadPlan(const QString& path, ProgressWindow& status)
{
    Job job(status, Job::Cancel::None);
    job.Step(0, "Loading data: " + NameOf(path));
    return ParsePlan(ReadLines(path));
}

} // namespace

PlanDocument::PlanDocument(Workspace& workspace, Shell& shell, PlanSheets& sheets)
    : QObject(&sheets), workspace_(workspace), shell_(shell), sheets_(sheets)
{
    connect(&sheets, &PlanSheets::Edited, this, &PlanDocument::MarkPlanEdited);
}

QString PlanDocument::Title() const
{
    return edited_ ? Name() + " (edited)" : Name();
}

void PlanDocument::New(PlanType type)
{
    if (!MayDiscard())
        return;
    sheets_.Load(NewPlan(type));
    MarkStored({});
}

void PlanDocument::Open()
{
    if (!MayDiscard())
        return;
    const std::optional<FileChoice> choice = ShowOpenDialog(
        shell_, {.title = "Open a Plan", .pattern = u'*' + Extension, .folder = workspace_.dialogFolder});
    if (!choice)
        return;
    workspace_.dialogFolder = choice->folder;

    const std::optional<Plan> plan = ReadPlan(choice->Path(), shell_.Status());
    if (!plan) {
        return ShowMessage(&sheets_,
                           choice->Path() + " is not a plan file, or it is damaged.\nThe open plan is unchanged.",
                           {"Open a Plan", QMessageBox::Warning});
    }
    sheets_.Load(*plan);
    MarkStored(choice->Path());
}

bool PlanDocument::Save()
{
    if (path_.isEmpty())
        return SaveAs();
    WriteTo(path_);
    return true;
}

bool PlanDocument::SaveAs()
{
    const std::optional<FileChoice> choice =
        ShowSaveDialog(shell_, {.title = "Save the Plan As",
                                .pattern = u'*' + Extension,
                                .folder = path_.isEmpty() ? workspace_.dialogFolder : FolderOf(path_),
                                .name = NameOf(Name())});
    if (!choice)
        return false;
    if (choice->name.isEmpty()) {
        ShowMessage(&sheets_, "Please enter a valid file name for saving");
        return false;
    }
    workspace_.dialogFolder = choice->folder;

    const QString path =
        choice->name.endsWith(Extension, Qt::CaseInsensitive) ? choice->Path() : choice->Path() + Extension;
    // A look that fails throws as the write would, rather than replace a file that may be there without a word.
    const bool isAnother = Look(path) && (path_.isEmpty() || !SamePath(path, path_));
    if (isAnother && !AskYesNo(&sheets_, path + " already exists.\nOk to replace it?", {"Save the Plan As"}))
        return false;
    WriteTo(path);
    return true;
}

bool PlanDocument::MayDiscard()
{
    if (!edited_)
        return true;
    const Answer answer = AskYesNoCancel(&sheets_, "Ok to save changes to " + Name());
    return answer == Answer::No || (answer == Answer::Yes && Save());
}

void PlanDocument::Print(const PlannerOptions& options)
{
    // Every page of the copy is what its tab would show.
    Plan copy = sheets_.Contents();
    for (int sheet = 0; sheet < SheetsPerPlan; ++sheet) {
        if (sheet != sheets_.Index())
            RebuildSheet(copy, sheet, options);
    }

    const QString scratch = workspace_.teamFolder + "~plan.tmp";
    WriteLines(scratch, FormatPlan(copy, sheets_.Index()));
    workspace_.pageSetup.pageBreak = true;
    shell_.ShowReport(scratch);
}

QString PlanDocument::Name() const
{
    return path_.isEmpty() ? "untitled" + Extension : path_;
}

void PlanDocument::MarkPlanEdited()
{
    if (!std::exchange(edited_, true))
        emit TitleChanged();
}

void PlanDocument::MarkStored(const QString& path)
{
    path_ = path;
    edited_ = false;
    emit TitleChanged();
}

void PlanDocument::WriteTo(const QString& path)
{
    WriteLines(path, FormatPlan(sheets_.Contents()));
    MarkStored(path);
}

} // namespace volley
