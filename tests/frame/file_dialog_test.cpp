/*
 * Works the open and save dialogs and the text window through their controls and checks the choice
 * that comes back. The steps are handed to ExpectDialog before the dialog opens, because the call
 * that shows it returns only once a choice or a cancel has closed it. The fixture lays out files
 * and folders in mixed case, so that filtering, sorting and looking up names have differences to
 * deal with.
 */
#include "controls/basics.h"
#include "frame/file_dialog.h"
#include "frame/text_window.h"
#include "support/app_test.h"

namespace volley {
namespace {

using testing::ElementsAre;

class FileDialogTest : public AppTest {
protected:
    FileDialogTest()
    {
        for (const char* name : {"lions.tm", "Tigers.TM", "tigers.sts", "old/bears.tm", "Zoo/notes.txt"})
            Put(name, "");
        Start();
    }

    /// The path chosen while `use` works the dialog.
    QString Open(std::function<void()> use, const QString& pattern = "*.tm")
    {
        ExpectDialog("frmCmnDlg", std::move(use));
        const auto choice = ShowOpenDialog(Frame(), {.pattern = pattern, .folder = Path()});
        // Three outcomes are folded into one text, so that a test compares a single value:
        // "cancelled", a path, or a path followed by "(all)".
        return !choice ? "cancelled" : choice->mergeAll ? choice->Path() + "(all)" : choice->Path();
    }

    // The line break at the end submits the name.
    static void Enter(const QString& name) { Fill("txtOpenFile", name + '\n'); }
};

TEST_F(FileDialogTest, FilesAreChosenFromTheListsOrByName)
{
    EXPECT_EQ(Open([] {
                  EXPECT_EQ(Text("txtOpenFile"), "*.TM");
                  EXPECT_THAT(Items("filOpenList"), ElementsAre("lions.tm", "Tigers.TM"));
                  // The order ignores case: by character codes Z (90) would come before o (111).
                  // Entries ahead of these two are not compared.
                  EXPECT_EQ(Items("dirOpenList").last(2), QStringList({"old", "Zoo"}));
                  EXPECT_FALSE(IsShown("cmdMergeAll"));
                  Choose("filOpenList", "lions.tm");
                  Click("cmdOpenOK");
              }),
              Path("lions.tm"));
    // A double click on a folder enters it, and one on a file chooses it without the OK button.
    EXPECT_EQ(Open([] {
                  DoubleClickItem("dirOpenList", "old");
                  DoubleClickItem("filOpenList", "bears.tm");
              }),
              Path("old/bears.tm"));
    // OK with a folder selected enters it and leaves the dialog open. The typed name then counts
    // from "old", its backslash separates folders, and the path returned has the spelling found on
    // disk.
    EXPECT_EQ(Open([] {
                  Choose("dirOpenList", "old");
                  Click("cmdOpenOK");
                  Enter("..\\tigers.tm");
              }),
              Path("Tigers.TM"));
    // A full path is followed wherever the lists stand, here at the root, and its folder is found
    // in spite of the different case.
    EXPECT_EQ(Open([this] {
                  Choose("drvOpenList", "/");
                  EXPECT_EQ(Text("lblOpenPath"), "/");
                  Enter(Path("OLD/bears.tm"));
              }),
              Path("old/bears.tm"));
}

TEST_F(FileDialogTest, ATypedPatternFiltersAndAMissingFileIsRefused)
{
    EXPECT_EQ(Open([this] {
                  // A name with a wildcard becomes the new filter and does not close the dialog.
                  Enter("*.sts");
                  EXPECT_EQ(Text("txtOpenFile"), "*.STS");
                  // A missing file in an existing folder and a missing folder have different
                  // messages. Both leave the dialog open with its filter unchanged.
                  ExpectMessage("File not found", QMessageBox::Ok, "Open");
                  Enter("wolves.sts");
                  ExpectMessage("Path not found");
                  Enter("nowhere/lions.tm");
                  EXPECT_THAT(Items("filOpenList"), ElementsAre("tigers.sts"));
                  Press(Qt::Key_Escape);
              }),
              "cancelled");
}

TEST_F(FileDialogTest, TheProgramsOwnDraftsAreNeverListedAndACoachsFilesAlways)
{
    // A coach's names that look like drafts, and drafts with their file beside them or not.
    for (const char* name :
         {"tigers.sts.IKgPti", "tigers.sts.OldOne", "bears.sts.MyCopy", ".tigers.sts.IKgPti.volley-draft",
          ".bears.sts.vkZejG.volley-draft", ".1234-lap-Qx7a0b.volley-change", ".1234-lap-Qx7a0b.1.volley-part"})
        Put(name, "");
    // What keeps a file out of the list is the leading dot together with one of the program's
    // endings. A name such as "tigers.sts.IKgPti" has neither and must be shown, or a coach could
    // not reach the file.
    EXPECT_EQ(Open(
                  [] {
                      EXPECT_THAT(Items("filOpenList"),
                                  testing::UnorderedElementsAre("defaults.inf", "lions.tm", "PRINTOUT.INF",
                                                                "tigers.sts", "Tigers.TM", "tigers.sts.IKgPti",
                                                                "tigers.sts.OldOne", "bears.sts.MyCopy"));
                      Press(Qt::Key_Escape);
                  },
                  "*.*"),
              "cancelled");
}

TEST_F(FileDialogTest, SavingKeepsItsPatternAndSplitsAnyNameFromItsFolder)
{
    ExpectDialog("frmCmnDlg", [] {
        EXPECT_EQ(Text("txtOpenFile"), "report.sts");
        // Another pattern is not taken over when saving; the box goes back to the one the dialog
        // was opened with.
        Enter("*.tm");
        EXPECT_EQ(Text("txtOpenFile"), "*.STS");
        Enter("old\\new.sts");
    });
    const auto choice = ShowSaveDialog(Frame(), {.pattern = "*.sts", .name = "report.sts"});
    ASSERT_TRUE(choice);
    // The folder keeps its closing slash. The file need not exist, unlike when opening.
    EXPECT_EQ(choice->folder, Path("old/"));
    EXPECT_EQ(choice->name, "new.sts");
}

TEST_F(FileDialogTest, MergeAllIgnoresASelectedFile)
{
    Put("lions.lea", "");
    const auto use = [] {
        Choose("filOpenList", "lions.lea");
        Click("cmdMergeAll");
    };
    // The path is the bare folder: the name selected in the list has been left out.
    EXPECT_EQ(Open(use, "*.lea"), Path() + "(all)");
}

TEST_F(FileDialogTest, NewFolderAsksAgainUntilOneIsMade)
{
    // The expectations follow the order of the questions. Cancel leads back to the name, "old"
    // fails because the folder exists and leads back again, and "2026" ends the round. The dialog
    // itself stays open and has to be closed separately.
    Open([this] {
        ExpectInput("8 character subdirectory name", "never");
        ExpectMessage("Ok to create a directory called " + Path("never"), QMessageBox::Cancel);
        ExpectInput("8 character", "old");
        ExpectMessage("Ok to create");
        ExpectError(ErrorNumber::PathAccess);
        ExpectInput("8 character", "2026");
        ExpectMessage("Ok to create");
        ExpectMessage("Directory created.");
        Click("cmdSubDir");
        EXPECT_THAT(Items("dirOpenList"), testing::Contains("2026"));
        Click("cmdOpenCancel");
    });
    EXPECT_FALSE(Has("never"));
}

TEST_F(FileDialogTest, ALongTitleWidensTheDialogSoThatItIsNotCutShort)
{
    const auto width = [this](const QString& title) {
        int shown = 0;
        // The width is read while the dialog is up. Capturing the local by reference works because
        // the steps run before ShowOpenDialog returns.
        ExpectDialog("frmCmnDlg", [&shown] {
            const auto& dialog = Find<QWidget>("frmCmnDlg");
            shown = dialog.width();
            EXPECT_GE(shown, TitleWidth(dialog));
            Click("cmdOpenCancel");
        });
        (void)ShowOpenDialog(Frame(), {.title = title, .pattern = "*.tm", .folder = Path()});
        return shown;
    };
    // Comparing two titles shows that the width follows the title; a dialog of one generous width
    // would pass the check above.
    EXPECT_GT(width("Open a previous team file, comma or tab separated file for importing a player"), width("Open"));
}

TEST_F(FileDialogTest, TheTextWindowBreaksLinesAndTakesNoTyping)
{
    ExpectDialog("Message2", [] {
        Fill("Box", "typed");
        // The typed text is ignored, a lone CR breaks the line, and the tag is shown as plain
        // characters.
        EXPECT_EQ(Text("Box"), "one\n<b>two");
        Click("OKButton");
    });
    ShowTextWindow(Frame().Widget(), "one\r<b>two", "Help");
}

} // namespace
} // namespace volley
