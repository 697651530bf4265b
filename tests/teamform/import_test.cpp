/*
 * Brings players from team files, tab-separated text and spreadsheets into the open team. An
 * import fills the form's boxes only; the player joins the team when the form is saved, which is
 * why the tests check the form, the team in memory and the file separately.
 */
#include "team_form_test.h"

namespace volley {
namespace {

using testing::ElementsAre;

class ImportTest : public TeamFormTest {
protected:
    // The import window must be open and the kind of file chosen before browsing, and the file
    // dialog's answer announced before the click that opens it.
    void Browse(const QString& option, const QString& name, const QByteArray& bytes)
    {
        Put(name, bytes);
        Click("cmdImport");
        Click(option);
        ExpectFileDialog(name);
        Click("cmdBrowse");
    }
};

TEST_F(ImportTest, APlayerOfAnotherTeamArrivesUnsavedAndInheritsNothing)
{
    // Ann's 9, 15 and 170 would show up in Di's record if the form kept them. Di's own g, a and h
    // are left behind too, and file number 8 becomes 2, the next one free here.
    StartWithFile("Tigers|2026|7|\r\n|||\r\nAnn|1|~~~~9~15~170\r\n");
    Browse("optImport_2", "lions.tm", "Lions|2025|7|\r\n|||\r\nBare\r\nDi|8|e~c~o~v~g~a~h|p~a<CF>b~OH~7\r\n");
    EXPECT_EQ(Text("lblOpenFile"), Path("lions.tm"));
    EXPECT_EQ(Text("cmdImport_1"), "Close");
    ExpectMessage("Please select a player in the player list to import");
    Click("cmdImport_0");

    Click("optImport_0");
    Choose("lstNewPlayers", "Di");
    EXPECT_EQ(Text("lblImport_1"), "7");
    Click("cmdImport_0");
    EXPECT_FALSE(IsShown("frmImport"));
    EXPECT_EQ(Focused(), "txtName");
    EXPECT_EQ(Text("txtNotes"), "a<CF>b");
    EXPECT_EQ(Shared().open->team.players.size(), 1U);

    ExpectMessage("OK TO SAVE PLAYER CHANGES");
    ExpectMessage("OK To Add <Di>");
    Click("cmdImport");
    EXPECT_EQ(Lines("tigers.tm").last(), "Di|2|e~c~o~v~~~|p~a<CF>b~OH~7");
    EXPECT_THAT(Items("lstNewPlayers"), ElementsAre("Bare", "     Di"));

    Click("cmdImport_1");
    Click("cmdImport");
    // The list outlasted the import that hid the window, but the Close button empties it.
    EXPECT_TRUE(Items("lstNewPlayers").isEmpty());
    Click("cmdTeamClose");
    EXPECT_FALSE(IsShown("frmImport"));
}

TEST_F(ImportTest, AnImportFromTheCourtLeavesItForTheNameBox)
{
    StartWithTeam();
    Browse("optImport_1", "new.txt", "Di\t5\r\n");
    Click("frmTeamsOpen/cmdField");
    // Without the court in front, the checks below would pass without proving anything.
    ASSERT_FALSE(IsShown("frmTeamsOpen/txtName"));
    Choose("lstNewPlayers", "Di");
    Click("cmdImport_0");
    EXPECT_FALSE(IsShown("frmImport"));
    EXPECT_FALSE(IsShown("panelField"));
    EXPECT_TRUE(IsShown("lstPlayers"));
    EXPECT_EQ(Text("cmdField"), "&Line-Up");
    EXPECT_EQ(Text("txtName"), "Di");
    EXPECT_EQ(Focused(), "txtName");
}

TEST_F(ImportTest, ASpreadsheetKeepsItsAccentsAndWhatCannotBeStoredIsReported)
{
    StartWithTeam();
    Browse("optImport_0", "new.csv", "\xEF\xBB\xBF\"Łoś, Zoë\",5\r\n");
    ExpectMessage("A team file cannot hold these characters: Łś", Cancel);
    DoubleClickItem("lstNewPlayers", "Łoś, Zoë");
    EXPECT_EQ(Text("txtName"), "Ann");

    ExpectMessage("A team file cannot hold");
    Click("cmdImport_0");
    ExpectMessage("OK To Add");
    Click("cmdSavePlayer");
    // The ś is gone, ë is stored as one byte, and the 5 from the second column ends the record.
    EXPECT_TRUE(Bytes("tigers.tm").endsWith("o, Zo\xEB|4|~~~~~~|~~~5\r\n"));
}

TEST_F(ImportTest, ACancelledBrowseKeepsTheListAFullTeamTakesNobodyAndAnOddTeamFileIsListed)
{
    StartWithFile("Tigers|2026|7|\r\n|||\r\n" + QByteArray("Ann|1\r\n").repeated(100));
    Browse("optImport_1", "new.txt", "Di\t5\r\n");
    // A cancelled dialog leaves Di listed, so the double click still has a player to import.
    ExpectFileDialog(std::nullopt);
    Click("cmdBrowse");
    ExpectMessage("maximum player limit of 100");
    DoubleClickItem("lstNewPlayers", "Di");
    EXPECT_TRUE(IsShown("frmImport"));

    Put("odd.tm", "\r\n70000~\r\nDi|../1\r\n");
    Click("optImport_2");
    ExpectFileDialog("odd.tm");
    Click("cmdBrowse");
    EXPECT_THAT(Items("lstNewPlayers"), ElementsAre("Di"));
}

} // namespace
} // namespace volley
