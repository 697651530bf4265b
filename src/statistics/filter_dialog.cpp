/*
 * Lets the user choose what a report covers: sections, game types, opponents, dates and the like.
 * The constructor builds the controls once and binds most of them to the workspace's filter and
 * definition, which they edit in place. Each Ask then applies the request, reads the team's lists
 * and names again, refreshes the controls and runs the dialog. The game types are the exception:
 * they are copied from the list into the filter only by accept. Cancelling therefore does not undo
 * what the bound controls have already changed.
 */
#include "statistics/filter_dialog.h"

#include "controls/basics.h"
#include "controls/events.h"
#include "controls/messages.h"
#include "core/files/files.h"
#include "core/matches/attack_names.h"
#include "core/matches/list_files.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"
#include "frame/errors.h"
#include "frame/placement.h"
#include "statistics/report_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace volley {
namespace {

// The first item of the type list. The code finds it by its row, 0, so it must be added before the
// types of the team.
constexpr QLatin1StringView AllTypes("ALL");
constexpr int TypeRows = 5;
constexpr auto TypesHint = "Select one or more game types for stats";

// Follows the order of the pages in Tabs; a page that is moved or added there needs the same
// change here.
enum Tab { ReportTabIndex, OffenseTab, ServingTab, DefenseTab, AdvancedTab };

/// "All", then " 1" to `count`, each number with its sign position.
QStringList Numbered(int count)
{
    // With "All" in front, the index in the box is the number itself, and 0 means no restriction.
    QStringList entries{"All"};
    for (int number = 1; number <= count; ++number)
        entries << SignedNumber(number);
    return entries;
}

/// A list that is missing offers nothing to choose, and neither does a blank line. One that cannot be read is
/// reported, and offers nothing either.
QStringList ListValues(QWidget* parent, const QString& path)
{
    QStringList values;
    // On a failure the assignment is not reached, so the list stays empty.
    Attempt(parent, [&] { values = ReadList(path); });
    values.removeAll(QString());
    return values;
}

/// `control` behind its caption, as one widget that can be hidden.
QWidget* Captioned(const QString& caption, QWidget* control)
{
    auto* pair = new QWidget;
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins({});
    // The name of the caption is made from that of the control, which must have its name by now.
    row->addWidget(new Label(control->objectName() + "Caption", caption));
    row->addWidget(control);
    return pair;
}

} // namespace

// The attack box is made from the bindings in context_, so that member has to be declared before
// attack_. The box starts without entries, since they depend on the team, and ListAttackTypes
// fills it on each Ask.
FilterDialog::FilterDialog(Workspace& workspace, Shell& shell, DefinitionList& definitions)
    : QDialog(shell.Widget()), workspace_(workspace), shell_(shell),
      status_(new Panel("lblStatusLine")), context_{workspace.definition, workspace.filter,
                                                    Hints([&shell] { return shell.AutoHelp(); },
                                                          [this](const QString& text) { status_->setText(text); })},
      types_(Make<QListWidget>("lstSortNames")), reports_(new ReportBox(definitions, context_.hints)),
      attack_(context_.bindings.Choice("cmbAttack", {}, workspace.filter.cell.attackType))
{
    setObjectName("frmSorttype");
    setWindowTitle("Select Filter Options ");

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addLayout(TypesArea(), 1);
    top->addLayout(Buttons());

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addWidget(Tabs(), 1);
    layout->addWidget(status_);
}

// The order matters: the lists, the attack types and the stat names must be in place before
// Refresh shows them. Without usable stat names the dialog is not opened at all, and the result is
// Cancelled.
FilterDialog::Outcome FilterDialog::Ask(const FilterRequest& request)
{
    Apply(request);
    // Runs on every way out, including the early return below, so that options disabled for one
    // request are enabled for the next.
    const QScopeGuard enableAgain([&] {
        for (const ReportOption option : request.enabledAfterwards)
            findChild<QCheckBox*>(OptionName(option))->setEnabled(true);
    });
    ReadLists();
    ListAttackTypes();
    if (!ReadStatNames())
        return Outcome::Cancelled;
    reports_->ShowNames();
    context_.bindings.Refresh();
    types_->setFocus();
    // Qt sets this attribute once a window has an explicit position, so a dialog that was already
    // placed or dragged is left where it is.
    if (!testAttribute(Qt::WA_Moved)) {
        adjustSize();
        CentreOnOwner(*this, 300);
    }

    const Hourglass pointer(Qt::ArrowCursor);
    return exec() == Accepted ? Outcome::Ok : closed_ ? Outcome::Closed : Outcome::Cancelled;
}

void FilterDialog::EnableOption(ReportOption option, bool enabled)
{
    // The check box is found by its object name, and the result is used without a test: every
    // option passed here must have a box named by OptionName.
    findChild<QCheckBox*>(OptionName(option))->setEnabled(enabled);
}

// Reached from OK and from a double click on a type. Without a section the dialog stays open, and
// this is checked first, so that a refused OK neither asks about a rename nor adds types to the
// filter.
void FilterDialog::accept()
{
    if (!workspace_.definition.HasAnySection()) {
        ShowMessage(this, "Select either Offensive, Defensive, Serving/Passing or User Defined, then press [OK}",
                    {"No Stats Selected", QMessageBox::Critical});
        return;
    }
    reports_->ConfirmRename();

    MatchFilter& filter = workspace_.filter;
    // The loop starts behind "ALL" and does not run at all when that is selected. The filter's
    // types are then left empty, just as when nothing is selected. The types are appended, which
    // relies on ReadLists having cleared them.
    for (int row = 1; row < types_->count() && !types_->item(0)->isSelected(); ++row) {
        if (types_->item(row)->isSelected())
            filter.types << types_->item(row)->text();
    }
    QDialog::accept();
}

void FilterDialog::closeEvent(QCloseEvent* event)
{
    closed_ = true;
    QDialog::closeEvent(event);
}

QLayout* FilterDialog::TypesArea()
{
    types_->setSelectionMode(QAbstractItemView::MultiSelection);
    types_->setWrapping(true);
    types_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    types_->addItem(AllTypes);
    const int rowHeight = fontMetrics().height() + 4;
    // Five rows and a half: with a row height of 20 the list is 110 high.
    types_->setFixedHeight(TypeRows * rowHeight + rowHeight / 2);
    OnEvent(types_, QEvent::Resize, [this, rowHeight](QEvent&) {
        // Half the width for each cell makes two columns. A width of 300 gives cells of 149, and
        // the pixel taken off keeps the pair within the list.
        types_->setGridSize({types_->contentsRect().width() / 2 - 1, rowHeight});
        return false;
    });
    context_.hints.AlwaysOnHover(types_, "Select one or more game types for stat calculations");
    connect(types_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // In multiple selection each click toggles an item, so a double click could leave it
        // unselected; it is selected here before the dialog is accepted.
        item->setSelected(true);
        accept();
    });

    QCheckBox* home = context_.bindings.Check("chkHome_0", "Home", workspace_.filter.home);
    QCheckBox* away = context_.bindings.Check("chkHome_1", "Away", workspace_.filter.away);
    context_.hints.OnHover(home, "Check to include all <Home> games in report");
    context_.hints.OnHover(away, "Check to include all <Away> games in report");

    auto* heading = new Label("lblTypes", "Game Type Filter ( select one or more )");
    SetBold(*heading);
    auto* area = new QGridLayout;
    area->setSpacing(6);
    area->addWidget(heading, 0, 0);
    area->addWidget(types_, 1, 0, 3, 1);
    area->addWidget(home, 1, 1);
    area->addWidget(away, 2, 1);
    area->setColumnStretch(0, 1);
    area->setRowStretch(3, 1);
    return area;
}

QLayout* FilterDialog::Buttons()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setAlignment(Qt::AlignBottom);
    // `place` holds the column first and then the row: {1, 0} is the top of the right column.
    const auto add = [&](const char* name, const char* caption, QPoint place, const char* hint, auto command) {
        auto* button = new Button(name, caption, this);
        // A click leaves the focus where it is, so that a pending rename is asked once, in its turn.
        button->setFocusPolicy(Qt::TabFocus);
        grid->addWidget(button, place.y(), place.x());
        if (hint)
            context_.hints.OnHover(button, hint);
        connect(button, &Button::clicked, this, Guarded(this, command));
        return button;
    };
    add("cmdOK", "&OK", {1, 0}, "Summarize stats based on selected filters", [this] { accept(); })->setDefault(true);
    add("cmdCancel", "&Cancel", {1, 1}, "Cancel: Do not summarize stats at this time", [this] {
        // A pending rename is settled on Cancel too, before the dialog closes.
        reports_->ConfirmRename();
        reject();
    });
    add("cmdHelp", "&Help", {1, 2}, "Turn on/off auto help", [this] { ToggleAutoHelp(); });
    add("cmdAll", "C&lear", {0, 0}, "Clear all the selected game type filters", [this] { types_->clearSelection(); });
    add("cmdStatOrder", "Stat Order", {0, 1}, nullptr, [this] { emit StatOrderWanted(); });
    return grid;
}

// Builds the pages and the bar they share. Each page is a widget with a vertical layout, into
// which the bar can be inserted above the contents.
QWidget* FilterDialog::Tabs()
{
    const struct {
        const char* caption;
        QLayout* contents;
        const char* hint;
    } pages[] = {
        {"Report", ReportTab(), "Click to select Stat Types for Report"},
        {"Offense", OffensePanel(context_), "Click to select which Attack and Assist stats to display"},
        {"Serving", ServingPanel(context_), "Click to select which Serving and Receiving stats to display"},
        {"Defense", DefensePanel(context_), "Click to select which Blocks, digs and other game stats to display"},
        {"Advanced", AdvancedPanel(context_),
         "Click to set advanced filter options like opponents, locations, or date ranges for matches"},
    };

    auto* tabs = new QTabWidget;
    for (const auto& page : pages) {
        const int index = tabs->count();
        auto* panel = Make<QWidget>(Indexed("Options", index));
        auto* layout = new QVBoxLayout(panel);
        layout->addLayout(page.contents, 1);
        auto* caption = new Label(Indexed("lblTabs", index), page.caption);
        caption->setContentsMargins(12, 0, 4, 0);
        context_.hints.OnHover(caption, page.hint);
        tabs->addTab(panel, {});
        // The label takes the place of the tab's own text, which is left empty, because a hover
        // hint needs a widget to belong to.
        tabs->tabBar()->setTabButton(index, QTabBar::LeftSide, caption);
    }

    // The three tabs of stats share one rotation list, which moves to the tab on view.
    auto* bar = new QWidget;
    bar->setLayout(BreakdownBar());
    // Inserting the bar into one layout takes it out of the former one. On the Report and Advanced
    // tabs it stays where it was last, out of sight. The attack type is shown on the Offense tab
    // alone, by hiding the widget that holds both the box and its caption.
    const auto placeBar = [this, tabs, bar](int index) {
        if (index != ReportTabIndex && index != AdvancedTab)
            static_cast<QBoxLayout*>(tabs->widget(index)->layout())->insertWidget(0, bar);
        attack_->parentWidget()->setVisible(index == OffenseTab);
    };
    // The Report tab is on view first, and its index would leave the bar without a parent, so the
    // bar starts on a tab of stats.
    placeBar(DefenseTab);
    connect(tabs, &QTabWidget::currentChanged, this, placeBar);
    return tabs;
}

QLayout* FilterDialog::ReportTab()
{
    constexpr auto Hint = "Click to select from any of over 10 different reports that you can customize or rename";
    QWidget* report = Captioned("Select Report", reports_);
    context_.hints.OnHover(report, Hint);
    context_.hints.OnHover(reports_, Hint);
    // Gives the hint to keyboard users as well, under the same auto help setting.
    OnFocus(reports_, [this] {
        if (shell_.AutoHelp())
            status_->setText(Hint);
    });
    // A switch replaces the definition behind the controls, so they must show their values again.
    connect(reports_, &ReportBox::Switched, this, [this] { context_.bindings.Refresh(); });

    auto* choices = new QHBoxLayout;
    choices->addWidget(report);
    choices->addSpacing(24);
    choices->addWidget(
        Captioned("Select Game", context_.bindings.Choice("cmbGames", Numbered(GameCount), workspace_.filter.slot)));
    choices->addStretch();

    auto* tab = new QVBoxLayout;
    tab->addLayout(choices);
    tab->addSpacing(6);
    tab->addLayout(ReportOptionsPanel(context_), 1);
    return tab;
}

QLayout* FilterDialog::BreakdownBar()
{
    MatchFilter& filter = workspace_.filter;
    // The filter keeps the attack type twice: its index through the binding and its shown name
    // through this connection. The name changes only when the user chooses an entry.
    connect(attack_, &ComboBox::Chosen, this, [this, &filter] { filter.attackTypeName = attack_->currentText(); });

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 6);
    row->addWidget(Captioned("Select Rotation",
                             context_.bindings.Choice("cmbRotation", Numbered(RotationCount), filter.cell.rotation)));
    row->addSpacing(24);
    row->addWidget(Captioned("Select Attack Type", attack_));
    row->addStretch();
    return row;
}

void FilterDialog::ToggleAutoHelp()
{
    shell_.SetAutoHelp(!shell_.AutoHelp());
    status_->setText(shell_.AutoHelp() ? "Auto Help is on.  Move the mouse pointer over any object on form for help."
                                       : "Auto Help is now off");
}

// An empty caption, an option not listed or an absent homeAndAwayEnabled leaves the matching
// control as the last request set it.
void FilterDialog::Apply(const FilterRequest& request)
{
    if (!request.caption.isEmpty())
        setWindowTitle(request.caption);
    for (const auto& [option, enabled] : request.enabled)
        EnableOption(option, enabled);
    if (request.homeAndAwayEnabled) {
        for (const char* name : {"chkHome_0", "chkHome_1"})
            findChild<QCheckBox*>(name)->setEnabled(*request.homeAndAwayEnabled);
    }
    types_->setEnabled(request.typesEnabled);
    status_->setText(request.typesEnabled ? TypesHint : "");
}

bool FilterDialog::ReadStatNames()
{
    // Without a team there are no names to read, and the dialog may still be used.
    if (!workspace_.open)
        return true;
    const QString path = workspace_.open->files.Path(".def");
    std::optional<QStringList> lines;
    // A file that could not be read has been told as such, and is no sign that the team lacks game data.
    if (!Attempt(parentWidget(), [&] { lines = ReadLinesIfPresent(path); }))
        return false;
    // Set before the test of the size, from whatever lines there are. A missing file counts as no
    // lines, and a file with fewer lines than there are names is refused like a missing one.
    context_.names = UserStatNames(lines.value_or(QStringList()));
    if (lines && lines->size() >= context_.names.Lines().size())
        return true;
    ShowMessage(parentWidget(), "You must enter game data before you can view stats. Press the <Game> icon button");
    return false;
}

// Reads what the lists offer and clears the choices made from them on an earlier Ask. The
// references held by the Advanced tab stay valid, because context_.lists is assigned as a whole
// and not replaced by another object.
void FilterDialog::ReadLists()
{
    // Without a team there is only the shared list of opponents.
    const TeamFiles files = workspace_.open ? workspace_.open->files : TeamFiles{workspace_.teamFolder};
    const GameOptions options =
        workspace_.open ? workspace_.settings.game : GameOptions{.ownOpponentList = StoredFlag("0")};
    const auto pathOf = [&](MatchList list) { return ListPath(list, files, options); };

    for (const QString& type : ListValues(parentWidget(), pathOf(MatchList::Types))) {
        // Items stay in the list from one Ask to the next, so a type already there is not added
        // twice.
        if (type != u"DELETED" && types_->findItems(type, Qt::MatchExactly).isEmpty())
            types_->addItem(type);
    }
    // Makes the first row current for the keyboard without changing what is selected.
    types_->setCurrentRow(0, QItemSelectionModel::NoUpdate);

    const QString opponents = pathOf(MatchList::Opponents);
    // An opponent file that does not exist is created empty before it is read. A failure is
    // reported, and the reading goes on.
    Attempt(parentWidget(), [&] {
        if (!Look(opponents))
            CreateLines(opponents, {});
    });
    context_.lists = {ListValues(parentWidget(), opponents), ListValues(parentWidget(), pathOf(MatchList::Locations)),
                      ListValues(parentWidget(), pathOf(MatchList::Officials))};

    MatchFilter& filter = workspace_.filter;
    // accept appends to the types, so they would pile up from one Ask to the next without this.
    filter.types.clear();
    filter.opponent = filter.location = filter.official = std::nullopt;
}

// Fills the attack box so that the index of an entry is the number of its type, with 0 for all.
// The factory names stand in when the stored ones cannot be read.
void FilterDialog::ListAttackTypes()
{
    const int count = workspace_.open ? workspace_.open->team.AttackTypeCount() : 0;
    AttackNames attacks = FactoryAttackNames(count);
    Attempt(parentWidget(), [&] { attacks = ReadAttackNames(count); });
    QStringList entries{"All Attacks"};
    for (int type = 1; type <= count; ++type)
        entries << (type <= attacks.stored ? attacks.names[type - 1] : "Attack " + QString::number(type));
    attack_->SetItems(entries);

    // The choice may come from a team with more attack types: 8 chosen where there are only 6
    // falls back to 0, before Refresh selects it in the box.
    if (int& chosen = workspace_.filter.cell.attackType; chosen > count)
        chosen = 0;
}

} // namespace volley
