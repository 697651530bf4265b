/*
 * Moves a report between its files and the view, and tracks which page is shown and what is
 * unsaved. Loading blanks the view, parses the lines and, for a file that is no page file, writes
 * its pages out to the page files that the tabs then open. Turning a page stores the changed one,
 * settles any edits and loads the next. A save lowers edited_ but not pageChanged_, so a report
 * saved under another name still has its page file brought up to date before the page is turned.
 */
#include "statviewer/report_document.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/reports/exports.h"
#include "frame/errors.h"
#include "frame/progress.h"

#include <new>

namespace volley {
namespace {

// A file of 32767 lines loads; with one more, Read throws Overflow before any of it is shown.
constexpr int MaxLines = 32767;

void ShowOutOfMemory(QWidget* parent, const QString& path)
{
    ShowMessage(parent,
                "There is not enough system memory available to view data\r\r"
                "Try removing the mouse driver, TSR's, or refer to your DOS manual for loading parts of the operating "
                "system in High Memory\r\r"
                "If you have less than 640 K you may have to purchase additional memory. See section on Memory in your "
                "VexloStats manual\r"
                "Also, try exiting all forms and running the stat viewer from the main menu <view><stat viewer>.  "
                "<File><Open> then enter: " +
                    path,
                {"Out of Memory Loading Stat Viewer"});
}

} // namespace

ReportDocument::ReportDocument(const ViewerContext& context, ReportView& view)
    : context_(context), view_(view), pageFolder_(context.workspace.teamFolder), path_(pageFolder_ + "report1.sts")
{
    connect(&view, &ReportView::Edited, this, [this] { edited_ = pageChanged_ = true; });
    connect(&view.Tabs(), &PageTabs::Chosen, this, Guarded<int>(&view, [this](int page) { SwitchPage(page); }));
}

QString ReportDocument::PagePath(int page) const
{
    return pageFolder_ + "PAGE" + QString::number(page + 1);
}

void ReportDocument::LoadStatFile(const QString& path)
{
    // An empty path skips the reading, but the freezing and adjusting below still run.
    if (!path.isEmpty()) {
        Attempt(&view_, [&] {
            try {
                Read(path);
            } catch (const std::bad_alloc&) {
                ShowOutOfMemory(&view_, path);
            }
        });
    }
    view_.Stats().Freeze();
    if (context_.workspace.definition.Has(ReportOption::AutoAdjustGrid))
        context_.shell.Printing().AutoAdjustGrid();
}

bool ReportDocument::SwitchPage(int page)
{
    if (PageAt(path_) == page && !edited_)
        return true;

    // Needed when path_ is no longer the page file. After SaveAs to "mine.sts" on page 1, PageAt
    // finds no page, so the change is written to PAGE2 here, or it would be missing on return to
    // that tab. Where path_ is the page file itself, the Save below does the writing.
    if (page_ && pageChanged_ && PageAt(path_) != page_ && !SaveStatFile(PagePath(*page_), SaveForm::Report))
        return false;
    // The result can be ignored: a failed or cancelled Save leaves edited_ set, and
    // ClearStatReport then asks.
    if (edited_)
        Save();
    if (!ClearStatReport())
        return false;

    LoadStatFile(PagePath(page));
    if (page_ == StandingsPage)
        view_.Stats().RankStandings();
    // Ranking sorts the table, which emits Edited, and Read counts a lone page with a heading as
    // edited. A page just turned to must not start out as changed, so both flags are lowered last.
    edited_ = pageChanged_ = false;
    // Read sets page_ only near its end, so a page that could not be read leaves it empty.
    return page_.has_value();
}

bool ReportDocument::Save()
{
    // Open takes any file, and a match or player file must not come back as a report.
    if (const QString name = NameOf(path_); path_.isEmpty() || name.contains("report1") || IsStatsFileName(name))
        return SaveAs(SaveForm::Report);
    // Without edits nothing is written and the answer is true.
    if (edited_ && SaveStatFile(path_, SaveForm::Report))
        edited_ = false;
    return !edited_;
}

bool ReportDocument::SaveAs(SaveForm form)
{
    if (context_.workspace.dialogFolder.isEmpty())
        context_.workspace.dialogFolder = path_.isEmpty() ? context_.workspace.teamFolder : FolderOf(path_);
    const std::optional<SaveTarget> target = AskSaveTarget(context_, form);
    if (!target || !SaveStatFile(target->path, form, target->append))
        return false;
    // An export leaves path_ and edited_ alone, so the report still counts as unsaved.
    if (form == SaveForm::Report) {
        path_ = target->path;
        edited_ = false;
    }
    return true;
}

bool ReportDocument::ClearStatReport()
{
    // An unedited report is treated as if the answer were No. whenCleared must be set by now, as
    // calling an empty std::function throws.
    const Answer answer = edited_ ? AskYesNoCancel(&view_, "Ok to Save Changes to " + Name() + u' ') : Answer::No;
    if (answer == Answer::Cancel || (answer == Answer::Yes && !Save()))
        return false;
    whenCleared();
    return true;
}

bool ReportDocument::ConfirmClose()
{
    return !edited_ || !AskYesNo(&view_, "OK to Save Changes to " + Name() + u' ') || Save();
}

void ReportDocument::Blank()
{
    // The width has to be taken before Show, which lays the columns out afresh from the kept
    // value.
    view_.Stats().KeepNameWidth();
    view_.Show({.subject = view_.Subjects().currentText()});
    path_.clear();
    page_.reset();
    edited_ = pageChanged_ = false;
}

void ReportDocument::BecomeFirstPage()
{
    // With a page_ the other pages still lie in the old folder, and page 1 has to stay beside them
    // even if another team is open now.
    if (!page_)
        pageFolder_ = context_.workspace.teamFolder;
    path_ = PagePath(0);
    page_ = 0;
    edited_ = pageChanged_ = true;
    view_.Tabs().SetCurrent(0);
}

void ReportDocument::Read(const QString& path)
{
    const std::optional<int> page = PageAt(path);
    // Clears path_ and page_, which are set again only after the last check. A throw in between so
    // leaves no path that a later Save could overwrite with half a report.
    Blank();
    Job job(context_.shell.Status(), Job::Cancel::None);
    const QStringList lines = ReadLines(path);
    if (lines.size() > MaxLines)
        throw FileError(ErrorNumber::Overflow, path);

    const std::vector<PageText> pages = SplitPages(lines);
    job.Step(50, "Loading data: " + (page ? view_.Tabs().Title(*page) : pages.front().title.value_or(QString())));
    ParsedPage first = ParsePage(pages.front());
    const bool hasHeading = !first.page.heading.isEmpty();
    if (!page) {
        // Show leaves the key box alone when a page has no key. For a newly opened report that
        // would keep the former report's key, so a missing key becomes an empty one. A page file
        // without a key keeps the key on view.
        first.page.key = first.page.key.value_or(QString());
        view_.Tabs().SetTitles({});
    }
    view_.Show(std::move(first.page));
    // Thrown after Show, so that the part that was parsed stays on view.
    if (first.failure)
        throw FileError(*first.failure, path);
    if (!page)
        Split(pages);
    // Checked after Split, so the pages before this one already have their files and tabs.
    if (pages.back().EndsAtTitle())
        throw FileError(ErrorNumber::PastEndOfFile, path);

    // A report with tabs lives in its page files. One of a single page counts as changed as soon as it has a heading.
    path_ = pages.back().title && !page ? PagePath(0) : path;
    page_ = page.value_or(0);
    edited_ = hasHeading && pages.size() == 1;
    view_.Tabs().SetCurrent(*page_);
    job.Step(100, "Complete");
    context_.shell.Status().SetStatusLine(
        "Double click on any column for sorting.  Select new player or team from the list");
}

void ReportDocument::Split(const std::vector<PageText>& pages)
{
    pageFolder_ = context_.workspace.teamFolder;
    PageTabs::Titles titles;
    // Never the pages of one report beside those of another.
    FileSet files;
    // Runs over all the page files and not just the pages present: a report of two pages also
    // writes PAGE3 and PAGE4, without lines, so that nothing of a former report stays there.
    for (int page = 0; page < MaxPages; ++page) {
        const PageText text = page < std::ssize(pages) ? pages[page] : PageText{};
        files.Write(PagePath(page), {EncodeLines(text.lines)});
        // Only the pages between the first and the last can lose their tab for holding nothing but
        // totals.
        const bool withoutPlayers = page > 0 && page < MaxPages - 1 && HasOnlyTotals(text);
        if (!withoutPlayers && !text.EndsAtTitle())
            titles[page] = text.title;
    }
    files.Commit();
    view_.Tabs().SetTitles(titles);
}

std::optional<int> ReportDocument::PageAt(const QString& path) const
{
    for (int page = 0; page < MaxPages && !path.isEmpty(); ++page) {
        if (SamePath(path, PagePath(page)))
            return page;
    }
    return std::nullopt;
}

QString ReportDocument::Name() const
{
    return path_.isEmpty() ? "untitled.sts" : path_;
}

bool ReportDocument::SaveStatFile(const QString& path, SaveForm form, bool append)
{
    // The lines are built inside Attempt too, so a failure in formatting ends like one in writing.
    if (!Attempt(&view_, [&] { (append ? AppendLines : WriteLines)(path, Lines(form, append)); })) {
        context_.hints.Show("Problem Saving File.  Try Save As");
        return false;
    }

    view_.Stats().FreezeBoth();
    if (form == SaveForm::Roster) {
        context_.hints.Show("Pointry roster export successful");
        return true;
    }
    view_.Stats().RemoveMark();
    if (form != SaveForm::Report)
        ShowMessage(&view_, "Export Complete");
    context_.hints.Show("File operation successful");
    return true;
}

QStringList ReportDocument::Lines(SaveForm form, bool append) const
{
    const Workspace& workspace = context_.workspace;
    const Team team = workspace.open ? workspace.open->team : Team{};
    // Page takes its rows from Unmarked, so the sort mark does not get into a file.
    const ReportPage page = view_.Page();
    switch (form) {
    case SaveForm::Text: return FormatTabText(page);
    case SaveForm::CommaDelimited: return FormatCommaText(page);
    case SaveForm::Html:
        return FormatHtml(page, {team.name, team.year, workspace.installation.WebPage({}).toString(), append});
    case SaveForm::Roster: return FormatRoster(page.rows, team.name);
    case SaveForm::Report: break;
    }
    return FormatPage(page);
}

} // namespace volley
