// The shortcuts of each window's menus, pressed in the boxes and lists that would otherwise take them for themselves.
#include "core/settings/user_stat_names.h"
#include "support/app_test.h"
#include "support/small_season.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

namespace volley {
namespace {

struct MenuKey {
    const char* control;
    QKeyCombination key;
    const char* entry;
};

struct WindowKeys {
    const char* name;
    WindowId window;
    std::vector<MenuKey> keys;
};

void PrintTo(const WindowKeys& keys, std::ostream* out)
{
    *out << keys.name;
}

/// Counts the presses of one key that reach a control.
class KeyWatch : public QObject {
public:
    KeyWatch(QWidget& control, QKeyCombination key) : QObject(&control), key_(key) { control.installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->keyCombination() == key_)
            ++reached;
        return false;
    }

    int reached = 0;

private:
    QKeyCombination key_;
};

class KeysTest : public AppTest {
protected:
    KeysTest()
    {
        small_season::Put(TeamFiles::At(Path("tigers.tm")));
        // Whatever the commands ask or show is cancelled: what counts is which of them ran.
        AnswerOthers([](QDialog&) {});
    }

    void Open(WindowId window)
    {
        Start(Path("tigers.tm"));
        if (window == WindowId::StatViewer) {
            WriteLines(Path("tigers.sts"), {"TEAM", "Season", ":end:", "Player\tK\t", "Ann\t3\t", "Totals\t3\t"});
            Frame().ShowReport(Path("tigers.sts"));
        } else if (window != WindowId::TeamForm)
            Frame().SwitchTo(window);
        Settle();
        ASSERT_EQ(Frame().Current(), window);
    }

    /// Presses `key` in the window that `control` is in, and expects the entry to run once when it is offered and not
    /// at all otherwise. Not even an entry that is hidden or disabled leaves its key to the control. Whether it was
    /// offered.
    static bool PressForEntry(QWidget& control, QKeyCombination key, const char* entryName)
    {
        const QPointer watch(new KeyWatch(control, key));
        auto& entry = Find<QAction>(entryName);
        const bool offered = entry.isVisible() && entry.isEnabled();
        const QSignalSpy chosen(&entry, &QAction::triggered);
        Press(key);

        EXPECT_EQ(chosen.count(), offered ? 1 : 0);
        if (watch)
            EXPECT_EQ(watch->reached, 0);
        return offered;
    }
};

class MenuKeysTest : public KeysTest, public testing::WithParamInterface<WindowKeys> {};

TEST_P(MenuKeysTest, AMenuEntrysKeyIsItsOwnInEveryControl)
{
    for (const auto& [name, key, entryName] : GetParam().keys) {
        SCOPED_TRACE(QString("%1 in %2 for %3").arg(QKeySequence(key).toString(), name, entryName).toStdString());
        Open(GetParam().window);
        Focus(name);
        PressForEntry(Find(name), key, entryName);
    }
}

/// The boxes of a window whose list drops when they get the focus, each on the page that shows it, and the menu keys
/// pressed over each open list.
struct ListKeys {
    const char* name;
    WindowId window;
    std::vector<std::pair<const char*, const char*>> boxes;
    std::vector<std::pair<QKeyCombination, const char*>> keys;
};

void PrintTo(const ListKeys& keys, std::ostream* out)
{
    *out << keys.name;
}

class OpenListKeysTest : public KeysTest, public testing::WithParamInterface<ListKeys> {
protected:
    static void NoWindowActive()
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(nullptr);
        QT_WARNING_POP
    }

    /// Opens the window afresh on the page of `box`, whose list drops as it gets the focus.
    QComboBox& DropDown(const char* page, const QString& box)
    {
        Open(GetParam().window);
        if (page)
            Click(page);
        Focus(box);
        auto& combo = Find<QComboBox>(box);
        EXPECT_EQ(QApplication::activePopupWidget(), combo.view()->window());
        return combo;
    }
};

TEST_P(OpenListKeysTest, AMenuEntrysKeyOverAnOpenListIsTheEntrys)
{
    for (const auto& [page, box] : GetParam().boxes) {
        for (const auto& [key, entryName] : GetParam().keys) {
            // After a question, the window system may hand no window its activation back while the list is open.
            for (const bool activated : {true, false}) {
                SCOPED_TRACE(
                    QString("%1 over %2 for %3%4")
                        .arg(QKeySequence(key).toString(), box, entryName, activated ? "" : ", no window active")
                        .toStdString());
                QComboBox& combo = DropDown(page, box);
                if (!activated)
                    NoWindowActive();
                // The key goes where the system sends it: to the open list, a window of its own.
                const bool offered = PressForEntry(*combo.view(), key, entryName);
                // A key whose entry runs closes the list first, as a click beside it would; one that does nothing
                // leaves it.
                EXPECT_EQ(QApplication::activePopupWidget() != nullptr, !offered);
            }
        }
    }
}

TEST_P(OpenListKeysTest, TheOpenListKeepsItsOwnKeys)
{
    const auto [page, box] = GetParam().boxes.front();
    DropDown(page, box);
    const QString shown = Text(box);
    Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Text(box), shown);

    DropDown(page, box);
    Type("q");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(Text(box).contains(u'q'));

    DropDown(page, box);
    const QStringList items = Items(box);
    // The list opens on the entry shown, if any; the first Down from none reaches the first entry.
    const qsizetype start = items.indexOf(Text(box));
    const qsizetype reached = start < 0 ? 1 : start + 2;
    ASSERT_LT(reached, items.size());
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Text(box), items.value(reached));
}

/// A dialog is a window of its own: its boxes keep the keys that the menus behind it claim.
class DialogKeysTest : public KeysTest {};

TEST_F(DialogKeysTest, ADialogsBoxesKeepTheirOwnKeys)
{
    WriteLines(Path("tigers.def"), UserStatNames().Lines());
    WriteLines(Path("types.dat"), {"Season"});
    WriteLines(Path("headings.inf"), {});
    Open(WindowId::StatViewer);
    ExpectDialog("frmSorttype", [] {
        Click("frmSorttype/lblTabs_4");
        Click("chkFrom_0");
        Fill("txtDate_0", "09/01/26");
        Press(Qt::CTRL | Qt::Key_A);
        Press(Qt::CTRL | Qt::Key_X);
        EXPECT_EQ(Text("txtDate_0"), "");
        Press(Qt::CTRL | Qt::Key_V);
        Press(Qt::CTRL | Qt::Key_V);
        EXPECT_EQ(Text("txtDate_0"), "09/01/2609/01/26");

        // So does a list that one of its boxes drops.
        Click("frmSorttype/lblTabs_1");
        Click("frmSorttype/cmbAttack");
        QWidget* list = QApplication::activePopupWidget();
        ASSERT_NE(list, nullptr);
        Press(Qt::CTRL | Qt::Key_X);
        EXPECT_EQ(QApplication::activePopupWidget(), list);
        Press(Qt::Key_Escape);
        Click("cmdCancel");
    });
    Menu("mnuFilter");
    EXPECT_EQ(Frame().Current(), WindowId::StatViewer);

    QString typed;
    AnswerOthers([&typed](QDialog& input) {
        auto& box = *input.findChild<QLineEdit*>();
        box.setText("path");
        box.setFocus();
        box.selectAll();
        Press(Qt::CTRL | Qt::Key_X);
        EXPECT_EQ(box.text(), "");
        Press(Qt::CTRL | Qt::Key_V);
        Press(Qt::CTRL | Qt::Key_V);
        typed = box.text();
        input.reject();
    });
    Frame().SwitchTo(WindowId::TeamForm);
    Menu("menuPath");
    EXPECT_EQ(typed, "pathpath");
    EXPECT_TRUE(IsShown("Mainmenu"));
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuKeysTest,
                         testing::Values(WindowKeys{"TeamForm",
                                                    WindowId::TeamForm,
                                                    {{"txtTeamYear", Qt::CTRL | Qt::Key_O, "menuOpenFile"},
                                                     {"txtTeamYear", Qt::CTRL | Qt::Key_E, "mnuEjectPrint"},
                                                     {"txtTeamYear", Qt::CTRL | Qt::Key_F5, "menuChangeWindow_2"},
                                                     {"txtTeamYear", Qt::CTRL | Qt::Key_X, "menuExit"},
                                                     {"txtName", Qt::CTRL | Qt::Key_X, "menuExit"},
                                                     {"lstPlayers", Qt::CTRL | Qt::Key_X, "menuExit"}}},
                                         WindowKeys{"GameForm",
                                                    WindowId::GameForm,
                                                    {{"txtRunsGiven_1", Qt::CTRL | Qt::Key_P, "mnuPrintGame_1"},
                                                     {"txtRunsGiven_1", Qt::CTRL | Qt::Key_X, "mnuGameReturn"}}},
                                         WindowKeys{"StatViewer",
                                                    WindowId::StatViewer,
                                                    {{"txtStats_2", Qt::CTRL | Qt::Key_P, "mnuPrint_1"},
                                                     {"txtStats_2", Qt::CTRL | Qt::Key_L, "mnuPrint_2"},
                                                     {"txtStats_2", Qt::CTRL | Qt::Key_E, "mnuPrint_3"},
                                                     {"txtStats_2", Qt::CTRL | Qt::Key_X, "mnuExit"},
                                                     {"txtStats_2", Qt::CTRL | Qt::Key_D, "mnuSort"},
                                                     {"txtStats_2", Qt::CTRL | Qt::Key_S, "mnuSortD"},
                                                     {"txtStats_2", Qt::CTRL | Qt::Key_M, "mnuMarkColumn"},
                                                     {"txtStats_2", Qt::CTRL | Qt::Key_F, "mnuFilter"},
                                                     {"txtStats_2", Qt::CTRL | Qt::Key_G, "mnuGrid"},
                                                     {"txtStats_2", Qt::CTRL | Qt::Key_A, "mnuAutoAdjust"},
                                                     {"txtStats_2", Qt::CTRL | Qt::Key_H, "mnuHideColumn_0"},
                                                     {"txtStats_2", Qt::CTRL | Qt::Key_R, "mnuHideColumn_2"},
                                                     {"cmbPlayers", Qt::CTRL | Qt::Key_A, "mnuAutoAdjust"}}},
                                         WindowKeys{"Planner",
                                                    WindowId::Planner,
                                                    {{"frmPlanner/txtNotes", Qt::CTRL | Qt::Key_N, "mnuNewPlan"},
                                                     {"frmPlanner/txtNotes", Qt::CTRL | Qt::Key_O, "mnuOpenPlan"},
                                                     {"frmPlanner/txtNotes", Qt::CTRL | Qt::Key_S, "mnuSavePlan"},
                                                     {"frmPlanner/txtNotes", Qt::CTRL | Qt::Key_P, "mnuPrintPlan"},
                                                     {"frmPlanner/txtNotes", Qt::CTRL | Qt::Key_C, "mnuCopyPaste_1"},
                                                     {"frmPlanner/txtNotes", Qt::CTRL | Qt::Key_X, "mnuCopyPaste_2"},
                                                     {"frmPlanner/txtNotes", Qt::CTRL | Qt::Key_V, "mnuCopyPaste_3"}}}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Windows, OpenListKeysTest,
                         testing::Values(ListKeys{"TeamForm",
                                                  WindowId::TeamForm,
                                                  {{nullptr, "cmbPosition"}},
                                                  {{Qt::CTRL | Qt::Key_X, "menuExit"},
                                                   {Qt::CTRL | Qt::Key_O, "menuOpenFile"},
                                                   {Qt::CTRL | Qt::Key_E, "mnuEjectPrint"},
                                                   {Qt::CTRL | Qt::Key_F5, "menuChangeWindow_2"}}},
                                         ListKeys{"GameForm",
                                                  WindowId::GameForm,
                                                  {{nullptr, "cmbAttack"},
                                                   {nullptr, "frmGames/txtTeam"},
                                                   {nullptr, "cmbGameType"},
                                                   {"GroupPush3D1_3", "cmbField"},
                                                   {"GroupPush3D1_3", "cmbWeather"},
                                                   {"GroupPush3D1_2", "cmbStats_0"},
                                                   {"GroupPush3D1_2", "cmbStats_1"}},
                                                  {{Qt::CTRL | Qt::Key_P, "mnuPrintGame_1"},
                                                   {Qt::CTRL | Qt::Key_X, "mnuGameReturn"}}}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace volley
