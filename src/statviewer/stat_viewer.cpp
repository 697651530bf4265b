/*
 * Builds the report window, keeps its settings for a team, and turns menu choices into calls on
 * the document, the grid and the shell's services. The constructor lays out the controls and fills
 * the menus; Load then reads the settings into the same settings_ object that the check-mark
 * entries point into, and has the controls take them over. Later commands change settings_ and
 * call ShowChecks to bring the menus into line. On closing, ConfirmClose settles the document
 * before it stores the settings, and Unload sends a page the printer still holds and closes the
 * windows that depend on this one.
 */
#include "statviewer/stat_viewer.h"

#include "controls/basics.h"
#include "controls/look.h"
#include "controls/messages.h"
#include "controls/ribbon.h"
#include "controls/twips.h"
#include "core/files/files.h"
#include "core/settings/headings_file.h"
#include "core/stats/season_report.h"
#include "core/text/fields.h"
#include "frame/errors.h"
#include "frame/file_dialog.h"
#include "frame/progress.h"
#include "statviewer/format_bar.h"
#include "statviewer/merge_bar.h"
#include "statviewer/merge_command.h"

#include <QBoxLayout>
#include <QScreen>

namespace volley {
namespace {

// Font and colour are read from the box at the time of the call, so a caller has to ask again
// after the format has changed.
StyledText Styled(const NotesBox& box, const QString& text, Qt::Alignment alignment)
{
    return {text, box.font(), box.palette().color(QPalette::Text), alignment};
}

} // namespace

// Members are built in the order in which the class declares them, whatever the order written
// here. context_ has to precede the view, the bars and the document that take it, and view_ has to
// precede formatBar_ and document_.
StatViewer::StatViewer(Workspace& workspace, Shell& shell)
    : workspace_(workspace), shell_(shell), context_{workspace, shell, this, settings_, menus_, shell.HintsFor(*this)},
      status_(new Panel("panelStatus")), view_(new ReportView(context_)), formatBar_(new FormatBar(context_, *view_)),
      mergeBar_(new MergeBar(this, context_.hints)), document_(context_, *view_)
{
    setObjectName("frmListbox");
    setWindowTitle("Stat Viewer");
    setWindowIcon(Picture("stats"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(MakeMoveStrip());
    bottom->addWidget(status_, 1);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(6, 4, 6, 4);
    all->setSpacing(3);
    all->addWidget(MakeToolbar());
    all->addWidget(view_, 1);
    all->addLayout(bottom);

    // Building the menus also fills checks_, by way of Option. The lookup of mnuPrint_3 below
    // needs the File menu to have been added.
    for (const MenuItem& menu : {FileMenu(), EditMenu(), SortMenu(), TableMenu(), view_->Tabs().Menu(), HelpMenu()})
        menus_.Add(menu);
    view_->Tabs().SetTitles({});
    // Comes after the layouts are in place, because findChildren sees only widgets that already
    // have this window among their parents.
    for (QWidget* list : findChildren<ComboBox*>())
        list->setMinimumWidth(Pixels(840)); // The lists give way in a narrow window.

    document_.whenCleared = [this] { mergeBar_->Clear(); };
    // The entry is shown only while the printer holds a page. The signal reports changes alone, so
    // the state at the start has to be set by hand.
    QAction& formfeed = menus_["mnuPrint_3"];
    formfeed.setVisible(workspace.printer.IsHolding());
    connect(&workspace.printer, &Printer::HoldingChanged, &formfeed, &QAction::setVisible);
    // The chosen index is ignored: Subject() looks up the current text itself and gives the name
    // as it stands in the list.
    connect(&view_->Subjects(), &ComboBox::Chosen, this, Guarded<int>(this, [this](int) {
        shell_.Statistics().CompileStatsReport(Subject(), StatisticsService::Filter::AsItStands);
    }));
}

// Fills the controls from the open team and its files. The order matters: settings are read before
// the format bar and the check marks use them, and the report definition is loaded before its name
// column width is taken.
void StatViewer::Load()
{
    ShowHint("<Exit> to leave editor. Click on scrollbars or pg up/dw to view");
    QStringList subjects;
    if (workspace_.open) {
        for (const Player& player : workspace_.open->team.players)
            subjects << player.name;
    }
    // The team entry goes in last and is there even when no team is open, so the list is not left
    // empty.
    view_->Subjects().SetItems(subjects << TeamSubject);

    // A missing file counts as read and is parsed as an empty list. Only a failed read sets
    // settingsUnread_, which later keeps StoreSettings from writing over a file whose contents
    // were never seen.
    settingsUnread_ = !Attempt(
        this, [this] { settings_ = ParseViewerSettings(ReadLinesIfPresent(SettingsPath()).value_or(QStringList())); });
    formatBar_->ApplySettings();
    ShowChecks();
    // The desk cuts this down to all the room it has.
    parentWidget()->setGeometry({QPoint(), shell_.Widget()->size().expandedTo(screen()->size())});

    shell_.Statistics().LoadDefinition();
    view_->Stats().SetColWidth(0, workspace_.definition.nameColumnWidth);
}

void StatViewer::Appeared()
{
    view_->Stats().setFocus();
}

// Tells whether the grid's selection was copied. While the format bar is aimed at the heading it
// does nothing and returns false, so the caller knows the copy is still to be done.
bool StatViewer::Copy()
{
    if (formatBar_->TargetsHeading())
        return false;
    view_->Stats().CopySelection();
    return true;
}

void StatViewer::ShowHint(const QString& text)
{
    status_->setText(text);
}

void StatViewer::Unload()
{
    mergeBar_->close();
    // A failure to send the page is reported here and does not stop the rest of the closing.
    if (workspace_.printer.IsHolding())
        Attempt(this, [this] { SendHeldPage(); });
    shell_.Status().SetStatusLine({});

    shell_.Close(WindowId::GraphViewer);
    // The Game Form comes forward first, so that the Team Form ends in front of it when both are open.
    for (const WindowId form : {WindowId::GameForm, WindowId::TeamForm}) {
        if (shell_.IsOpen(form))
            shell_.Show(form);
    }
}

// Compares names without their surrounding blanks but returns the entry as listed: with "Ann " in
// the list and "Ann" in the box, the result is "Ann ". The first match wins when names are
// repeated, and text that matches no entry counts as the whole team.
QString StatViewer::Subject() const
{
    const ComboBox& subjects = view_->Subjects();
    for (int index = 0; index < subjects.count(); ++index) {
        if (TrimBlanks(subjects.itemText(index)) == TrimBlanks(subjects.currentText()))
            return subjects.itemText(index);
    }
    return TeamSubject;
}

// The alignment setting is an index into Alignments. Key uses the same one, so the descriptions
// line up with the heading.
StyledText StatViewer::Heading() const
{
    return Styled(view_->HeadingBox(), view_->HeadingBox().Text(), Alignments[settings_.headingAlignment]);
}

std::optional<StyledText> StatViewer::Key() const
{
    // isHidden tells whether the box itself was hidden, not whether it can be seen at the moment.
    // The key therefore still counts when the window around it is not on screen.
    if (view_->KeyBox().isHidden())
        return std::nullopt;
    return Styled(view_->KeyBox(), view_->KeyText(), Alignments[settings_.headingAlignment]);
}

// Sets the caption along with the box, since the menu entry offers the opposite of the present
// state. That entry decides which way to go by asking whether Key() is empty.
void StatViewer::ShowKey(bool shown)
{
    view_->KeyBox().setVisible(shown);
    menus_["munStatkey"].setText(shown ? "&Hide Stat Descriptions" : "&View Stat Descriptions");
}

QWidget* StatViewer::MakeToolbar()
{
    auto* exit = new Ribbon("pctExit_0", "exit", "Exit");
    connect(exit, &Ribbon::clicked, this, Guarded(this, [this] { Exit(); }));
    context_.hints.OnHover(exit, "Exit the Stat Viewer");
    // The subject list and the sort list are made by the view but shown in this toolbar. Adding
    // them to the row makes them children of the toolbar widget.
    view_->Subjects().setMinimumContentsLength(18);
    view_->Stats().SortList()->setMinimumContentsLength(14);

    auto* toolbar = Make<QWidget>("pctSort");
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins({});
    row->addWidget(exit);
    row->addWidget(&view_->Subjects());
    row->addWidget(view_->Stats().SortList());
    row->addWidget(formatBar_);
    row->addStretch();
    return toolbar;
}

QWidget* StatViewer::MakeMoveStrip()
{
    using enum ReportTable::Direction;
    // Has to be static: the click and hover handlers below keep references to these entries and
    // run long after this function has returned.
    static constexpr struct {
        ReportTable::Direction direction;
        const char* picture;
        const char* toolTip;
        const char* hint;
    } Moves[] = {
        {Up, "arrow-up", "Move Row Up", "Press to move the selected player/row up in the stat grid"},
        {Down, "arrow-down", "Move Row Down", "Press to move the selected player/row down in the stat grid"},
        {Left, "arrow-left", "Move Column Left", "Press to move the selected stat column to the left"},
        {Right, "arrow-right", "Move Column Right", "Press to move the selected stat column to the right"},
    };

    auto* strip = Make<QWidget>("imgMoveGrid");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins({});
    row->setSpacing(0);
    for (const auto& move : Moves) {
        // row->count() is read before the button is added, so the four buttons get the indices 0
        // to 3 in the order of Moves.
        auto* button = new Ribbon(Indexed("imgMoveGrid", row->count()), move.picture, move.toolTip);
        button->setIconSize({16, 16});
        row->addWidget(button);
        connect(button, &Ribbon::clicked, this, [this, &move] { view_->Stats().Move(move.direction); });
        // The hint is worked out at each hover rather than once, because the format bar may have
        // turned from the grid to the heading since the last time.
        context_.hints.OnHover(button, [this, &move] {
            return formatBar_->TargetsHeading() ? "Select a row or column in the stat grid first" : move.hint;
        });
    }
    return strip;
}

MenuItem StatViewer::FileMenu()
{
    // Makes a command for one export form. The form and hint are captured by value, since the
    // command outlives this call.
    const auto exportAs = [this](SaveForm form, const char* hint) {
        return [this, form, hint] {
            ShowHint(hint);
            document_.SaveAs(form);
        };
    };
    // Wraps a print command so that the pages are counted before it runs. The command is copied
    // into the wrapper, because the parameter is gone by the time the entry is chosen.
    const auto counted = [this](const std::function<void()>& command) {
        return [this, command] {
            shell_.Printing().CountPrintPages();
            command();
        };
    };
    return Submenu(
        "mnuFile", "&File",
        {{"mnuOpen_0", "&Open Stat Report", [this] { OpenReport(); }},
         {"mnuOpen_3", "&Merge (League Stats)", [this] { MergeLeague(); }},
         Separator(),
         {"mnuSave_1", "&Save Stat Report", [this] { Save(); }},
         {"mnuSave_2", "Save &as", [this] { document_.SaveAs(SaveForm::Report); }},
         Submenu("mnuExport", "&Export",
                 {{"mnuExport_0", "&Text", exportAs(SaveForm::Text, "Save stat report as ASCII text")},
                  {"mnuExport_1", "&Comma Delimited",
                   exportAs(SaveForm::CommaDelimited, "Save stat report as comma delimited format text")},
                  {"mnuExport_2", "&Html (Web)", exportAs(SaveForm::Html, "Save stat report as HTML for Web Browser")},
                  {"mnuExport_3", "&Pointry Roster File",
                   exportAs(SaveForm::Roster, "Save stat report as a Pointry Roster file")}}),
         Separator(),
         {"mnuPageSetup", "Pa&ge Setup", [this] { shell_.Printing().ShowPageSetup(); }},
         {"mnuPrint_1", "&Print", counted([this] { PrintWithDialog(); }), Qt::CTRL | Qt::Key_P},
         {"mnuPrint_2", "Print &Leader Report", counted([this] { PrintRows(PrintService::Rows::Leaders); }),
          Qt::CTRL | Qt::Key_L},
         {"mnuPrint_3", "Printer &Formfeed", counted([this] { SendHeldPage(); }), Qt::CTRL | Qt::Key_E},
         Separator(),
         {"mnuExit", "E&xit", [this] { Exit(); }, Qt::CTRL | Qt::Key_X}});
}

MenuItem StatViewer::EditMenu()
{
    // The entries capture this pointer by value, so they do not depend on the local variable. The
    // three clipboard entries go through the shell and show their keys in the caption only; no
    // shortcut is given for them here.
    ReportTable* table = &view_->Stats();
    return Submenu("mnuEdit", "&Edit",
                   {{"mnuCopy_0", "&Copy  [ ctrl ins ]", [this] { shell_.Run(Shell::Edit::Copy); }},
                    {"mnuCopy_1", "Cu&t   [ shift del ]", [this] { shell_.Run(Shell::Edit::Cut); }},
                    {"mnuCopy_2", "&Paste [ shift ins ]", [this] { shell_.Run(Shell::Edit::Paste); }},
                    Separator(),
                    {"mnuClearTable_0", "Clear &Selected Cells", [table] { table->ClearSelectedCells(); }},
                    {"mnuClearTable_1", "Clear &All Cells ( data worksheet )", [table] { table->ClearAllCells(); }},
                    {"mnuSelectAll", "&Copy Table to Clipboard", [table] { table->CopyAll(); }},
                    Separator(),
                    {"mnuHeadings", "&Edit Stat Headings", [this] { EditStatHeadings(); }}});
}

MenuItem StatViewer::SortMenu()
{
    // The index picks the entry's name, its words in MinimumNames and the cutoff that
    // ExplainMinimum looks up, so 0 has to stay with attacks and 1 with serves.
    const auto minimum = [this](int index, bool& setting) {
        return Option(Indexed("mnuMin", index), QString("Filter Minimum ") + MinimumNames[index] + " on/off", setting,
                      [this, index] { ExplainMinimum(index); });
    };
    // The two directions behave like a pair of radio buttons. Choosing Descending while it is on
    // first turns it off in Option, and then SetDirection(false) sets it on again and Ascending
    // off, so one of them is left checked.
    return Submenu(
        "mnuSortOptions", "&Sort Options",
        {Option(
             "mnuSort", "Sort &Descending", settings_.descending, [this] { SetDirection(false); },
             Qt::CTRL | Qt::Key_D),
         Option(
             "mnuSortD", "&Sort Ascending", settings_.ascending, [this] { SetDirection(true); }, Qt::CTRL | Qt::Key_S),
         Option("mnuTotalRow", "Sort Includes &Totals (Last) Row", settings_.sortLastRow),
         Option(
             "mnuMarkColumn", "&Mark Sorted Columns", settings_.markSortedColumn,
             [this] { view_->Stats().SortAgain(); }, Qt::CTRL | Qt::Key_M),
         Separator(),
         minimum(0, settings_.minimumAttacks),
         minimum(1, settings_.minimumServes),
         {"mnuSetMin", "Set &Minimum Values", [this] { shell_.Printing().ShowPageSetup(); }},
         Separator(),
         {"mnuFilter", "&Stat Filter", [this] { shell_.RunFilter(); }, Qt::CTRL | Qt::Key_F}});
}

MenuItem StatViewer::TableMenu()
{
    std::vector<MenuItem> spacings;
    for (int step = 1; step <= ViewerSettings::SpacingSteps; ++step) {
        // The step is captured by value, so each entry keeps its own number. The caption is ten
        // times the step, the same figure that CellPadding returns: step 1 reads "10" and gives a
        // padding of 10.
        spacings.push_back({Indexed("mnuSpacing", step), QString::number(10 * step), [this, step] {
                                settings_.spacingStep = step;
                                ShowChecks();
                            }});
    }
    ReportTable* table = &view_->Stats();
    // Runs after Option has turned the setting over, so the table is frozen by the new state.
    const auto freeze = [table] { table->Freeze(); };
    return Submenu(
        "mnuTable", "&Table",
        {{"mnuChangeFonts", "&Fonts", [this] { formatBar_->ChooseFont(); }},
         Separator(),
         {"mnuGrid", "&Grid on/off", [this] { formatBar_->ToggleGridLines(); }, Qt::CTRL | Qt::Key_G},
         {"mnuAutoAdjust", "&Auto Adjust Grid", [this] { shell_.Printing().AutoAdjustGrid(); }, Qt::CTRL | Qt::Key_A},
         Submenu("mnuMainSpacing", "Auto Adjust Spacing", spacings),
         {"mnuHideColumn_0", "&Hide Selected Columns", [table] { table->HideSelectedColumns(); }, Qt::CTRL | Qt::Key_H},
         {"mnuHideColumn_2", "&Delete Selected Rows", [table] { table->DeleteSelectedRows(); }, Qt::CTRL | Qt::Key_R},
         Option("mnuFixedHeadings", "&Fixed Headings", settings_.fixedHeadings, freeze),
         Option("mnuFixedNames", "Fixed &Names", settings_.fixedNames, freeze),
         {"mnuGraph", "&Graph the Selected Column", [this] { shell_.SwitchTo(WindowId::GraphViewer); }},
         {"mnuStatOrder", "&Set Stat Order", [this] { shell_.Statistics().ShowStatOrder(); }}});
}

MenuItem StatViewer::HelpMenu()
{
    const auto general = [this] {
        if (!workspace_.desktop.Open(QUrl::fromLocalFile(Locate(JoinPath({}, "stats.hlp")))))
            ShowMessage(this,
                        "Problem locating help file winhelp.exe stats.hlp\rCorrect problem or reinstall from disk");
    };
    return Submenu("mnuHelp", "&Help",
                   {{"mnuGeneral", "&General", general},
                    {"mnuAbout", "&About", [this] { shell_.ShowAboutBox(); }},
                    {"munStatkey", "&View Stat Descriptions", [this] { ShowKey(!Key()); }}});
}

// Keeps the address of the setting, both for the check mark and for the command, so the setting
// must live as long as the window and stay where it is. Members of settings_ meet this, because
// Load assigns into the object and does not replace it.
MenuItem StatViewer::Option(const QString& name, const QString& caption, bool& setting, std::function<void()> after,
                            const QKeySequence& shortcut)
{
    checks_.emplace_back(name, &setting);
    // The check marks are redrawn before `after` runs. If `after` changes a setting again, as
    // SetDirection does, it has to call ShowChecks itself.
    const auto toggle = [this, &setting, after = std::move(after)] {
        setting = !setting;
        ShowChecks();
        if (after)
            after();
    };
    return {name, caption, toggle, shortcut};
}

// Has to be called after any change to settings_ that a menu shows, since the menus do not watch
// the settings.
void StatViewer::ShowChecks()
{
    for (const auto& [name, setting] : checks_)
        menus_.Check(name, *setting);
    menus_.Check("mnuGrid", settings_.gridLines);
    // Visits all the spacing entries, so that the mark on the former step is taken away as well as
    // the new one set.
    for (int step = 1; step <= ViewerSettings::SpacingSteps; ++step)
        menus_.Check(Indexed("mnuSpacing", step), step == settings_.spacingStep);
}

QString StatViewer::SettingsPath() const
{
    // The name is simply appended, so teamFolder has to end in a separator. The settings belong to
    // the team, not to the program.
    return workspace_.teamFolder + "viewer.dat";
}

bool StatViewer::StoreSettings()
{
    if (settingsUnread_)
        return true;
    // The controls hold the current fonts, so they have to be collected before settings_ is
    // copied.
    formatBar_->StoreFonts();
    ViewerSettings stored = settings_;
    // Works on the copy, so the open window goes on sorting the last row while the file keeps the
    // user's own choice.
    if (lastRowSortedForMerge_)
        stored.sortLastRow = false;
    const bool done = Attempt(this, [&] { WriteLines(SettingsPath(), FormatViewerSettings(stored)); });
    // The first failure returns false and sets the flag; the next one finds the flag set and
    // returns true, so a folder that cannot be written to does not hold the window open for good.
    return done || std::exchange(settingsFailed_, true);
}

void StatViewer::OpenReport()
{
    workspace_.dialogFolder = workspace_.teamFolder;
    const auto choice = ShowOpenDialog(shell_, {"Open a File", "*.st*", workspace_.dialogFolder});
    if (!choice)
        return;
    workspace_.dialogFolder = choice->folder;
    // The present report is cleared only after a file has been chosen, and nothing is loaded when
    // the clearing is refused.
    if (document_.ClearStatReport())
        LoadStatFile(choice->Path());
}

void StatViewer::MergeLeague()
{
    // Only a merge that ran and found the setting off sets the flag. A user who had it on already
    // keeps it, and StoreSettings then stores it as on.
    if (MergeCommand(context_, *view_, document_, *mergeBar_).Run() && !settings_.sortLastRow) {
        settings_.sortLastRow = lastRowSortedForMerge_ = true;
        ShowChecks();
    }
}

void StatViewer::PrintWithDialog()
{
    if (!workspace_.printer.ShowPrintDialog(this))
        return;
    // Ends the document in hand, as SendHeldPage does, so that this report does not join a page
    // left over from the one before.
    workspace_.printer.EndDoc();
    Print();
}

void StatViewer::PrintRows(PrintService::Rows rows)
{
    ShowHint("Printing Stat Report");
    const bool autoHelp = shell_.AutoHelp();
    shell_.SetAutoHelp(false);
    shell_.Printing().PrintStatGrid(rows);
    shell_.SetAutoHelp(autoHelp);
}

void StatViewer::SendHeldPage()
{
    const Hourglass hourglass;
    ShowHint("Sending the last page to the printer.  Please wait..");
    // Draws the hint at once, because an ordinary update would wait for the event loop, which gets
    // no turn until EndDoc is done.
    status_->repaint();
    workspace_.printer.EndDoc();
}

void StatViewer::Exit()
{
    document_.DropEdits();
    shell_.Close(Id);
}

// Warns, reads the lines, lets the user edit them, then rebuilds the layout so that new headings
// take effect without a restart. The closing reminder is given when the report does not use the
// user's own headings, as the edit would then not show.
void StatViewer::EditStatHeadings()
{
    const QString file = HeadingsFile;
    ShowMessage(this,
                "Caution:  When editing this file you must make sure you don't add any additional lines or delete "
                "lines.  Also, you must preserve the Abbreviation,Full Names sequence.  Do not leave out the "
                "comma's which separate the abbreviation and full names.\r\r"
                "If you make an error press <Cancel> or <Reset> and start again");
    // A file that could not be read has been told as such; only one that is missing or empty gets the advice.
    QStringList lines;
    if (!Attempt(this, [&] { lines = ReadLinesIfPresent(file).value_or(QStringList()); }))
        return;
    if (lines.isEmpty()) {
        ShowMessage(this,
                    "There is a problem with file " + file + " Try exiting the program and getting back in to clear");
        return;
    }

    ShowHint(R"(Press <Save> when complete. You must keep the "Abbreviation, Full Name" sequence.)");
    StatisticsService& statistics = shell_.Statistics();
    statistics.EditTextFile(file, lines, StatisticsService::Reset::Offered);
    statistics.BuildStatLayout(workspace_.definition); // Brings back the factory file after a Reset.
    if (!workspace_.definition.Has(ReportOption::UserDefinedHeadings)) {
        ShowMessage(this, "To use your own headings you must select [X] User Defined Headings in the Stat Filter "
                          "(under Report Options)");
    }
}

void StatViewer::SetDirection(bool ascending)
{
    settings_.ascending = ascending;
    settings_.descending = !ascending;
    ShowChecks();
    view_->Stats().SortAgain();
}

// Speaks up only while the cutoff is still the text "0", when the filter has no useful limit. The
// comparison is between strings, not numbers. The index serves both minimums and MinimumNames, so
// their orders have to agree.
void StatViewer::ExplainMinimum(std::size_t index)
{
    if (workspace_.pageSetup.minimums[index] != u"0")
        return;
    const QString stat = MinimumNames[index];
    ShowMessage(this, "Set the minimum values using the menu selection: \r<Sort Options><Set Minimum Values>\r\r"
                      "Note: When this option is checked (on) the players with " +
                          stat + " below the cutoff value will sort to the bottom of the list.  The stat \"" + stat +
                          "\" must be included in your current report for filtering to work.");
}

} // namespace volley
