/*
 * Drives the team form's boxes by keys, clicks and hovering, and checks where the focus goes, what
 * text a box keeps, which hints show and what reaches the files. A test lays out its files, opens
 * the team, and announces a message, input or error before the step that raises it, so that the
 * answer is waiting when the dialog opens. Results are read from the widgets, the team in memory
 * or the disk, depending on how far a value should have travelled.
 */
#include "team_form_test.h"

#include <QApplication>
#include <QClipboard>

namespace volley {
namespace {

using FieldsTest = TeamFormTest;

TEST_F(FieldsTest, EnterWalksThroughTheFormToSave)
{
    StartWithTeam();
    Click("txtTeam");
    for (const char* next : {"txtTeamYear", "txtInnings", "txtName", "txtNumber", "txtAddress", "txtCity", "txtState",
                             "txtZip", "txtPhone", "txtGrade", "txtAge"}) {
        Press(Qt::Key_Return);
        EXPECT_EQ(Focused(), next);
    }
    // Enter on the last box opens the position list, and the next Enter closes it and moves on.
    // The save then finds no changes, so passing through the list altered nothing.
    Press(Qt::Key_Return);
    EXPECT_TRUE(QApplication::activePopupWidget());
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), "txtHeight");
    Press(Qt::Key_Return);
    ExpectMessage("No Changes to Save");
    Press(Qt::Key_Return);
}

TEST_F(FieldsTest, TypedKeysObeyEachBoxsRule)
{
    StartWithTeam();
    // Seventy characters exceed the longest limit here, 60, so a cut shows. The phone box takes
    // them whole but drops | and ~, which divide the fields and parts of a record in the team
    // file.
    const QString many(70, u'x');
    const struct {
        const char* box;
        QString typed, shown;
    } cases[] = {
        {"txtTeam", many, many.left(60)},       {"txtTeamYear", many, many.left(10)},
        {"txtName", many, many.left(30)},       {"txtAddress", many, many.left(60)},
        {"txtCity", many, "X" + many.left(59)}, {"txtState", many, many.left(30).toUpper()},
        {"txtPhone", many + "|~Ω", many},       {"txtNotes", "a|\n~b", "a\nb"},
        {"cmbPosition", "a|~b", "ab"},
    };
    for (const auto& each : cases) {
        Fill(each.box, each.typed);
        EXPECT_EQ(Text(each.box), each.shown) << each.box;
    }
}

TEST_F(FieldsTest, LimitsCutNoLoadedOrPastedTextAndAFullBoxCanBeCorrected)
{
    StartWithTeam({QString(40, u'n')});
    Focus("txtName");
    // The loaded 40 characters are already past the limit of 30, so x is refused and Backspace
    // leaves 39. Had x gone in, 40 would remain.
    Press(Qt::Key_End);
    Type("x");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Text("txtName"), QString(39, u'n'));

    Fill("txtName", "x");
    // A paste loses | and ~ but is not cut: x and 40 letters make 41.
    QApplication::clipboard()->setText("|~" + QString(40, u'p'));
    Press(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(Text("txtName"), "x" + QString(40, u'p'));
}

TEST_F(FieldsTest, TheAttackTypesAreCheckedOnLeavingTheBox)
{
    Put("tigers.GAM", "1|Lions|||3|0" + QByteArray("\r\n").repeated(9));
    StartWithTeam();
    // The caution comes on first entering the box and is announced once, although the loop fills
    // the box four times.
    ExpectMessage("If you reduce the number of Attack Types");
    const struct {
        const char *typed, *message, *kept;
    } cases[] = {{"30", "You can't track more than 25 attacks types.", "25"},
                 {"x", nullptr, "1"},
                 {"20", nullptr, "20"},
                 {"", "Set the number of attack types you wish to track ( 1 - 25 ).\rIf you would", "1"}};
    for (const auto& each : cases) {
        Fill("txtInnings", each.typed);
        if (each.message)
            ExpectMessage(each.message);
        // Leaving the box runs the check, so a message is announced before this key. 30 comes down
        // to 25, while x and an empty box both become 1, x without a word.
        Press(Qt::Key_Return);
        EXPECT_EQ(Shared().open->team.attackTypes, each.kept);
    }
}

// A match file that may hold results cautions before fewer attack types are set: one with a result, one that is there
// but cannot be read, whose failure is told, one whose last record is cut short and one whose games won are more than
// the record can count. The figures of those that give no record stay as they were.
TEST_F(FieldsTest, AMatchFileThatMayHoldResultsCautionsBeforeFewerAttackTypes)
{
    // The first line end closes the match's own line and eight empty lines follow, so a whole
    // record takes nine lines.
    const QByteArray rest = QByteArray("\r\n").repeated(9);
    const struct {
        const char* what;
        std::optional<QByteArray> matches;
        const char* wins;
        bool cautions;
    } cases[] = {
        {"a win", "1|Lions|||3|0" + rest, "1", true},
        {"unreadable", std::nullopt, "00", true},
        {"cut short", "1|Lions|||3|0" + rest + "2|Bears|||3|0\r\n", "00", true},
        {"too many games", "1|Lions|||40000|0" + rest, "00", true},
        {"no result", "1|Lions|||0|0|||Season" + rest, "0", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Put("tigers.GAM", each.matches.value_or("1|Lions|||3|0" + rest));
        // The file is written before it is obstructed, because this case needs one that is there
        // but cannot be read.
        if (!each.matches) {
            Obstruct("tigers.GAM");
            ExpectError(ErrorNumber::PathAccess);
        }
        StartWithTeam();
        if (!each.matches)
            Unobstruct("tigers.GAM");
        EXPECT_EQ(Text("lblTeamStats_1"), each.wins);
        if (each.cautions)
            ExpectMessage("If you reduce the number of Attack Types");
        Focus("txtInnings");
        Click("cmdTeamClose");
    }
}

TEST_F(FieldsTest, HintsFollowAutoHelpButForFourBoxes)
{
    StartWithTeam();
    Frame().SetAutoHelp(false);
    Hover("txtNotes");
    Hover("txtName");
    Hover("cmdRoster");
    // Notes has a hint even with help off. It is hovered first, so that a hint from the other two
    // would overwrite it.
    EXPECT_EQ(Status(), "Enter notes for the player.");

    Frame().SetAutoHelp(true);
    const std::pair<const char*, const char*> hints[] = {
        {"txtNotes", "Enter notes for the selected player"},
        {"VScrollG", "Select a player and click up or down"},
        {"lblTeamStats_6", "ratio tigers.tm for all games"},
        {"lstPlayers", "Click on any player"},
        {"cmbPosition", "Click the down arrow"},
        {"cmdRoster", "Print your team's roster"},
    };
    for (const auto& [control, hint] : hints) {
        Hover(control);
        EXPECT_THAT(Status(), Holds(hint));
    }
}

TEST_F(FieldsTest, APositionIsTypedOrPickedWhileItsListIsDown)
{
    StartWithTeam();
    EXPECT_EQ(Lines("position.dat")[3], " S - Setter");
    EXPECT_EQ(Items("cmbPosition")[3], "S - Setter");
    EXPECT_EQ(Items("cmbPosition").indexOf("<New>"), 14);

    Focus("cmbPosition");
    Type("Middle\n");
    EXPECT_EQ(Text("cmbPosition"), "Middle");
    EXPECT_EQ(Focused(), "txtHeight");

    Focus("cmbPosition");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(Text("cmbPosition"), "OH - Outside Hitter");

    Choose("cmbPosition", "TRADED");
    Click("cmdSavePlayer");
    EXPECT_EQ(Stored().players[0].position, "TRADED");
}

TEST_F(FieldsTest, ANewPositionJoinsTheFileAndACancelledOneLeavesNoTrace)
{
    Put("position.dat", "OH\r\n");
    StartWithTeam();
    // A refused value brings the input box back, so one choice of <New> takes two inputs.
    ExpectInput("Enter value for Position", "a|,b");
    ExpectMessage("You cannot use the <,> symbol");
    ExpectInput("Enter value for Position", " Libero");
    ExpectMessage("OK To Add  Libero");
    Choose("cmbPosition", "<New>");
    // The file keeps the typed space, while the list drops it and shows the new entry after <New>.
    EXPECT_EQ(Bytes("position.dat"), "OH\r\n Libero\r\n");
    EXPECT_EQ(Items("cmbPosition").join(u'/'), "OH/<New>/Libero");

    ExpectInput("Enter value for Position", std::nullopt);
    Choose("cmbPosition", "<New>");
    // Cancelling puts back the earlier position instead of leaving <New> in the box.
    EXPECT_EQ(Text("cmbPosition"), "Libero");

    // A value that looks like markup is shown as it stands.
    Obstruct("position.dat");
    ExpectInput("Enter value for Position", "<em>DS");
    ExpectShownMessage("OK To Add <em>DS", Qt::Key_Return);
    ExpectError(ErrorNumber::PathAccess);
    Choose("cmbPosition", "<New>");
    EXPECT_EQ(Text("cmbPosition"), "<em>DS");
}

TEST_F(FieldsTest, AnUnreadablePositionListIsReportedAndKept)
{
    Obstruct("position.dat");
    ExpectError(ErrorNumber::PathAccess);
    StartWithTeam();
    // Even <New> is absent, so the list offers no way to add to a file that could not be read.
    EXPECT_TRUE(Items("cmbPosition").isEmpty());
    EXPECT_EQ(Text("txtName"), "Ann");
}

} // namespace
} // namespace volley
