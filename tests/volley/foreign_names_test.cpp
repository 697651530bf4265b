// The commands that look through the team's folder, while it also holds a file named under another code page.
#include "support/app_test.h"

#include <fcntl.h>
#include <unistd.h>

namespace volley {
namespace {

class ForeignNamesTest;

struct Command {
    const char* name;
    /// Starts the program, with the team open or not, and runs the command.
    std::function<void(ForeignNamesTest&)> run;
    /// What the command makes.
    QString made;
};

void PrintTo(const Command& command, std::ostream* out)
{
    *out << command.name;
}

class ForeignNamesTest : public AppTest, public testing::WithParamInterface<Command> {
public:
    static std::vector<Command> Commands();

protected:
    ForeignNamesTest()
    {
        PutTeam();
        // The bytes that an archive or a stick written under a Windows code page leaves: no UTF-8.
        close(open("Zo\xEB notes.txt", O_CREAT | O_WRONLY, 0644));
    }
};

std::vector<Command> ForeignNamesTest::Commands()
{
    using Test = ForeignNamesTest;
    return {
        {"OpenTeamTypedInCapitals",
         [](Test& test) {
             test.Start();
             test.ExpectFileDialog("TIGERS.TM");
             Menu("menuOpenFile");
             EXPECT_TRUE(test.Shared().open);
         },
         "tigers.tm"},
        {"AddPlayerAndSave",
         [](Test& test) {
             test.Start(test.Path("tigers.tm"));
             Click("cmdAddPlayer");
             Fill("txtName", "Eve");
             test.ExpectMessage("OK To Add <Eve");
             Click("cmdSavePlayer");
             EXPECT_TRUE(test.Lines("tigers.tm").last().startsWith("Eve|4|"));
         },
         "tigers.4"},
        {"BackupToOtherDrive",
         [](Test& test) {
             QDir().mkdir("safe");
             test.Start();
             test.ExpectFileDialog("tigers.tm");
             test.ExpectInput("Enter path to backup to", "safe");
             test.ExpectMessage("Ok to Backup Team tigers to safe");
             test.ExpectMessage("Copy Complete!");
             Menu("menuBackupA_2");
             EXPECT_EQ(QDir("safe").entryList(QDir::Files, QDir::Name),
                       (QStringList{"tigers.1", "tigers.2", "tigers.3", "tigers.tm"}));
         },
         "safe/tigers.tm"},
        {"ExportTextToANewFile",
         [](Test& test) {
             test.Start(test.Path("tigers.tm"));
             test.ExpectMessage("Do you want to include player notes?", QMessageBox::No);
             Click("cmdRoster");
             test.ExpectFileDialog("new.txt");
             test.ExpectMessage("Export Complete");
             Menu("mnuExport_0");
         },
         "new.txt"},
    };
}

TEST_P(ForeignNamesTest, ANameThatSpellsNoTextStopsNoCommand)
{
    EXPECT_NO_THROW(GetParam().run(*this));
    EXPECT_TRUE(Has(GetParam().made));
}

INSTANTIATE_TEST_SUITE_P(Commands, ForeignNamesTest, testing::ValuesIn(ForeignNamesTest::Commands()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace volley
