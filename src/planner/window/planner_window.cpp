#include "planner/window/planner_window.h"

#include "controls/basics.h"
#include "controls/look.h"
#include "controls/messages.h"
#include "controls/ribbon.h"
#include "controls/sheet_tab.h"
#include "controls/text_box.h"
#include "frame/errors.h"
#include "planner/grid/cell_editor.h"
#include "planner/grid/plan_sheets.h"
#include "planner/grid/sheet_input.h"
#include "planner/grid/table_menu.h"
#include "planner/window/league_bar.h"
#include "planner/window/plan_document.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QTabBar>

namespace volley {
namespace {

template <typename Box>
void UseClipboardIn(Box& box, Shell::Edit command)
{
    if (command == Shell::Edit::Paste)
        box.paste();
    else if (command == Shell::Edit::Cut)
        box.cut();
    else
        box.copy();
}

/// Only boxes take part: from a sheet or a button there is nothing to copy.
void UseClipboard(QWidget* target, Shell::Edit command)
{
    if (command != Shell::Edit::Paste)
        QApplication::clipboard()->clear();
    if (const auto* list = qobject_cast<QComboBox*>(target))
        target = list->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(target))
        UseClipboardIn(*line, command);
    else if (auto* notes = qobject_cast<NotesBox*>(target))
        UseClipboardIn(*notes, command);
}

} // namespace

PlannerWindow::PlannerWindow(Workspace& workspace, Shell& shell)
    : shell_(shell), sheets_(new PlanSheets(this)), editor_(new CellEditor(workspace, shell, *sheets_)),
      document_(new PlanDocument(workspace, shell, *sheets_)), tabs_(Make<QTabBar>("lblTabs")),
      notes_(new NotesBox("txtNotes")), statusLine_(new Label("lblStatusLine", {}, this))
{
    setObjectName("frmPlanner");
    setWindowIcon(Picture("planner"));
    new SheetInput(*sheets_, *editor_);
    AddMenus();
    ConnectTabs();
    statusLine_->hide();

    auto* sheetAndTabs = new QGridLayout;
    sheetAndTabs->setSpacing(0);
    sheetAndTabs->setColumnMinimumWidth(0, PlanSheets::MarkerRoom);
    sheetAndTabs->setColumnStretch(2, 1);
    sheetAndTabs->addWidget(sheets_, 0, 0, 1, 3);
    sheetAndTabs->addWidget(tabs_, 1, 1);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 4, 6, 4);
    layout->addLayout(MakeToolbar(), 0, 0, 1, 2);
    layout->addLayout(sheetAndTabs, 1, 0);
    layout->addLayout(MakeSideButtons(), 1, 1);
    layout->addLayout(MakeNotes(), 2, 0);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);

    const auto showTitle = [this] { setWindowTitle("VexloPlanner " + document_->Title()); };
    connect(document_, &PlanDocument::TitleChanged, this, showTitle);
    connect(sheets_, &PlanSheets::Hinted, this, &PlannerWindow::ShowHint);
    connect(sheets_, &PlanSheets::Switched, this, &PlannerWindow::FollowSheet);
    showTitle();
}

void PlannerWindow::Load()
{
    parentWidget()->move(0, 0);
    QComboBox& types = shell_.PlanTypes();
    types.clear();
    types.addItems(PlanTypeNames());
    connect(&types, &QComboBox::activated, this, &PlannerWindow::ChoosePlanType);
    FollowSheet();
    try {
        table_->SetOptions(ReadPlannerOptions());
    } catch (const FileError& error) {
        optionsUnread_ = error.Number();
        ShowErrorMessage(this, error);
    }
}

void PlannerWindow::Appeared()
{
    editor_->PutAway();
}

void PlannerWindow::Save()
{
    document_->Save();
}

void PlannerWindow::Print()
{
    document_->Print(table_->Options());
}

void PlannerWindow::ShowHint(const QString& text)
{
    statusLine_->setText(text);
}

bool PlannerWindow::ConfirmClose()
{
    return document_->MayDiscard();
}

void PlannerWindow::Unload()
{
    shell_.PlanTypes().disconnect(this);
    if (!optionsUnread_)
        Attempt(this, [this] { WritePlannerOptions(table_->Options()); });
    else if (table_->Options() != PlannerOptions())
        ShowErrorMessage(this, *optionsUnread_);
    shell_.ShowAboutBox();
}

QSize PlannerWindow::sizeHint() const
{
    return {1160, 570};
}

void PlannerWindow::AddMenus()
{
    menus_.Add(Submenu("mnuFile", "&File",
                       {
                           {"mnuNewPlan", "&New", [this] { NewPlanOfSameType(); }, Qt::CTRL | Qt::Key_N},
                           {"mnuOpenPlan", "&Open...", [this] { document_->Open(); }, Qt::CTRL | Qt::Key_O},
                           {"mnuSavePlan", "&Save", [this] { Save(); }, Qt::CTRL | Qt::Key_S},
                           {"mnuSavePlanAs", "Save &As...", [this] { document_->SaveAs(); }},
                           Separator(),
                           {"mnuPrintPlan", "&Print", [this] { Print(); }, Qt::CTRL | Qt::Key_P},
                           Separator(),
                           {"mnuClosePlanner", "&Close", [this] { shell_.Close(WindowId::Planner); }},
                       }));
    menus_.Add(Submenu(
        "mnuedit", "&Edit",
        {
            {"mnuCopyPaste_1", "Copy", [this] { UseClipboard(focusWidget(), Shell::Edit::Copy); },
             Qt::CTRL | Qt::Key_C},
            {"mnuCopyPaste_2", "Cut", [this] { UseClipboard(focusWidget(), Shell::Edit::Cut); }, Qt::CTRL | Qt::Key_X},
            {"mnuCopyPaste_3", "Paste", [this] { UseClipboard(focusWidget(), Shell::Edit::Paste); },
             Qt::CTRL | Qt::Key_V},
        }));
    table_ = new TableMenu(shell_, menus_, *sheets_, *editor_);
    menus_.Add(Submenu("mnuHelp", "&Help", {{"mnuAbout", "&About", [this] { shell_.ShowAboutBox(); }}}));
}

QLayout* PlannerWindow::MakeToolbar()
{
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    bar->addSpacing(PlanSheets::MarkerRoom);
    const auto add = [&](int index, const char* picture, const char* toolTip, const std::function<void()>& command) {
        auto* ribbon = new Ribbon(Indexed("GroupPush3D1", index), picture, toolTip);
        connect(ribbon, &Ribbon::clicked, this, Guarded(this, command));
        bar->addWidget(ribbon);
    };
    add(1, "new", "Start a New Plan", [this] { NewPlanOfSameType(); });
    add(2, "open", "Open a Plan", [this] { document_->Open(); });
    add(3, "save", "Save the Plan", [this] { Save(); });
    add(4, "print", "Print the Plan", [this] { Print(); });
    add(7, "delete-row", "Delete the Current Row", [this] { table_->AskAndDeleteRows(); });
    bar->addSpacing(16);
    bar->addWidget(new LeagueBar(*sheets_, *editor_));
    bar->addStretch();
    return bar;
}

QLayout* PlannerWindow::MakeSideButtons()
{
    auto* side = new QVBoxLayout;
    const auto add = [&](auto* button, const auto& command) {
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QAbstractButton::clicked, this, command);
        side->addWidget(button);
    };
    add(new Button("cmdUpDown_0", "Move Up"), [this] { table_->MoveRow(SheetMove::RowUp); });
    add(new Button("cmdUpDown_1", "Move Down"), [this] { table_->MoveRow(SheetMove::RowDown); });
    add(new Button("cmdPush_7", "- Row"), [this] { table_->AskAndDeleteRows(); });
    side->addSpacing(8);

    // In spite of its caption, the headings are locked while it is checked.
    auto* headings = Make<QCheckBox>("chkHeadings", "Edit Headings");
    headings->setChecked(true);
    headings->setToolTip("Clear this box to type into the headings");
    connect(sheets_, &PlanSheets::HeadingsLocked, headings, &QCheckBox::setChecked);
    add(headings, [this](bool locked) {
        editor_->PutAway();
        sheets_->LockHeadings(locked);
        if (!locked) {
            ShowMessage(this,
                        "NOTE:  If you change the headings for DATE, Start or End TIME, MINUTES or the location of "
                        "Runs Scored in the League Games screen the program will not function properly.  Also note "
                        "that the selection lists are related to the column numbers, not the column names.");
        }
    });
    side->addStretch();
    return side;
}

QLayout* PlannerWindow::MakeNotes()
{
    notes_->setPlaceholderText("Notes for this sheet");
    notes_->setFixedHeight(5 * fontMetrics().lineSpacing());
    connect(notes_, &NotesBox::Changed, this,
            [this] { sheets_->Edit([this](SheetEdit& sheet) { sheet.Cells().SetNotes(notes_->Text()); }); });

    auto* line = new QHBoxLayout;
    line->setContentsMargins(PlanSheets::MarkerRoom, 0, 0, 0);
    line->addWidget(notes_);
    return line;
}

void PlannerWindow::ConnectTabs()
{
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setDrawBase(false);
    tabs_->setStyleSheet("::tab {" + SheetTabLook(false) + "} ::tab:selected {" + SheetTabLook(true) + '}');
    for (int sheet = 0; sheet < SheetsPerPlan; ++sheet)
        tabs_->addTab({});
    connect(tabs_, &QTabBar::currentChanged, this, [this](int sheet) {
        sheets_->Show(sheet, table_->Options());
        editor_->Place();
    });
}

void PlannerWindow::NewPlanOfSameType()
{
    document_->New(sheets_->Contents().type);
}

void PlannerWindow::ChoosePlanType(int index)
{
    // The list names the open plan's type until that plan is really gone.
    shell_.PlanTypes().setCurrentIndex(static_cast<int>(sheets_->Contents().type));
    shell_.Show(WindowId::Planner);
    Attempt(this, [&] { document_->New(static_cast<PlanType>(index)); });
}

void PlannerWindow::FollowSheet()
{
    const PlanType type = sheets_->Contents().type;
    shell_.PlanTypes().setCurrentIndex(static_cast<int>(type));
    editor_->PutAway();

    const QSignalBlocker quietTabs(tabs_);
    for (int sheet = 0; sheet < SheetsPerPlan; ++sheet)
        tabs_->setTabText(sheet, SheetTitle(type, sheet));
    tabs_->setCurrentIndex(sheets_->Index());
    notes_->SetText(sheets_->CurrentSheet().Notes());
}

} // namespace volley
