#include "core/files/file_error.h"
#include "core/files/files.h"
#include "core/matches/attack_names.h"
#include "core/matches/list_files.h"
#include "core/matches/stat_entry.h"
#include "core/plans/pick_lists.h"
#include "core/settings/definition_files.h"
#include "core/settings/headings_file.h"
#include "core/settings/outside_program.h"
#include "core/settings/page_setup.h"
#include "core/settings/planner_options.h"
#include "core/settings/program_settings.h"
#include "core/settings/stat_order.h"
#include "core/settings/user_stat_names.h"
#include "core/team/position_list.h"
#include "fuzz/readers.h"
#include "support/folder_test.h"

namespace volley::fuzz {
namespace {

class ReadersTest : public FolderTest {
protected:
    ReadersTest() { PutSeeds(); }
};

TEST_F(ReadersTest, EachTakesItsSeedAndSurvivesItCutShort)
{
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        const QByteArray seed = reader.seed();
        for (qsizetype length = 0; length < seed.size(); length += 7)
            EXPECT_NO_THROW(Try(reader, seed.first(length), Depth::ReadAndUse)) << length << " bytes";
        EXPECT_TRUE(Try(reader, seed, Depth::ReadAndUse));
    }
}

// Inputs on which a save once changed what had been read.
TEST_F(ReadersTest, WhatIsReadIsStoredAsItIs)
{
    const std::pair<const char*, QByteArray> found[] = {
        {"team", "|~"},                            // a year with a tilde, which only parts a player's details
        {"report", ":KEY:"},                       // a subject that reads as a marker only below the heading
        {"matches", " "},                          // a match number with blanks, which the file keeps without
        {"matches", "1|O~H|d|t|2|0|L|R|S||x|-3|"}, // points blank or negative, which a save writes as 0
        {"player", "\nGame#\n1.23456789e38"},      // a figure with more digits than the file keeps
        {"program-settings", "\n\n\n\n\n\n\nS"},   // a recent team in capitals, which the file keeps in lower case
        // a caption with a comma, a path with a leading blank and an option with a comma, each in quotes
        {"program-settings", "1\n3\n1\n10\n10\n7290\n9435\n\n\n\"On, off\"\n\" c:\\\"\n\n\n\"-1,0\"\n-1\nFalse\n"},
        {"viewer-settings", "Arial\n2.9147483647888"}, // a font size with more digits than the file keeps
        {"team", "T\n\nA|2147483647\nB"},              // no file number left above the highest for a player without one
    };
    for (const auto& [name, bytes] : found) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(EXPECT_TRUE(Try(ReaderNamed(name), bytes, Depth::ReadAndUse))) << bytes.toStdString();
    }
}

TEST_F(ReadersTest, AWindowPlaceThatWouldOverflowIsTheUsualOne)
{
    EXPECT_TRUE(Try(ReaderNamed("program-settings"),
                    "1\n3\n1\n10\n-1e30\n7291e30\n1e30\n1On\nc:\\\n\n\n-1\n-1\nFanse\n0\n00\n", Depth::ReadAndUse));
    EXPECT_EQ(ReadProgramSettings().settings.window, QRect(10, 10, 9435, 7290));
}

TEST_F(ReadersTest, ASettingsFileThatIsThereButCannotBeReadIsNoMissingOne)
{
    const std::pair<const char*, std::function<void()>> readers[] = {
        {"defaults.inf", [] { ReadProgramSettings(); }},
        {"PAGESET.INF", [] { ReadPageSetup(); }},
        {"PRINTOUT.INF", [] { LoadReportOptions("PRINTOUT.INF", FirstDefinition()); }},
        {"reports.dat", [] { ReadReportNames(); }},
        {"STATORD.INF", [] { LoadStatOrder(); }},
        {"STATORD.INF", [] { StatOrdering::Load(); }},
        {"planner.ini", [] { ReadPlannerOptions(); }},
        {"import.inf", [] { ReadOutsideProgram(); }},
        {"import.inf", [] { WriteOutsideProgram("scorer"); }},
        {"GAME.INF", [] { ReadEntryMarks(); }},
    };
    Put("import.inf", "first\r\nscorer\r\n");
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        Obstruct(name);
        EXPECT_THROW(read(), FileError);
        Unobstruct(name);
    }
    EXPECT_EQ(Bytes("import.inf"), "first\r\nscorer\r\n");
}

using OneValueALineTest = FolderTest;

// Of the files that hold one value a line, the lists of the match header and the positions trim their values, and so
// do the headings at their comma. The others keep every blank.
TEST_F(OneValueALineTest, EachFileTrimsItsValuesOrKeepsThemWhole)
{
    const QStringList trimmed{"Season", "Pre Season"};
    const QStringList whole{" Season ", "  Pre Season  "};
    const struct {
        const char* file;
        std::function<QStringList(const QString&)> read;
        QStringList expected;
    } files[] = {
        {"types.dat", ReadList, trimmed},
        {"opponent.dat", ReadList, trimmed},
        {"position.dat", ReadPositionList, trimmed},
        {"headings.inf",
         [](const QString& file) {
             const StatHeadings headings = WithUserHeadings({}, ReadLines(file));
             return QStringList{headings[Stat::Kills].brief, headings[Stat::Attacks].brief};
         },
         trimmed},
        {"league3.txt", LoadPickList, whole},
        {"attack.dat", [](const QString&) { return ReadAttackNames(2).names; }, whole},
        {"t.def", [](const QString& file) { return UserStatNames(ReadLines(file)).Lines().first(2); }, whole},
        {"reports.dat", [](const QString&) { return ReadReportNames().first(2); }, whole},
        {"import.inf", [](const QString&) { return QStringList{ReadOutsideProgram().value()}; }, {whole[1]}},
    };
    for (const auto& [file, read, expected] : files) {
        Put(file, " Season \r\n  Pre Season  \r\n");
        EXPECT_EQ(read(file), expected) << file;
    }
}

using ProgramSettingsTest = FolderTest;

// Each value loses the blanks before it, and its quotes; a text that is not in quotes ends at its first comma.
TEST_F(ProgramSettingsTest, AValueKeepsTheBlanksAfterIt)
{
    Put("defaults.inf", " 1\r\n 3\r\n 1\r\n 10\r\n 10\r\n 7290\r\n 9435\r\n  c:\\teams\\a.tm  \r\n"
                        "  \"  d:\\b.tm \"\r\n  &Sound On  ,x\r\n  e:\\  \r\n\r\n  c:\\start  \r\n  -1  \r\n"
                        "  \" 0, 1 \"\r\nFalse\r\n True ,x\r\n 0 \r\n 1 \r\n");
    const StoredSettings stored = ReadProgramSettings();
    ASSERT_FALSE(stored.firstRun);
    const ProgramSettings& settings = stored.settings;
    const std::pair<QString, QString> values[] = {
        {settings.recentTeams[0], "c:\\teams\\a.tm  "},
        {settings.recentTeams[1], "  d:\\b.tm "},
        {settings.soundCaption, "&Sound On  "},
        {settings.backupFolder, "e:\\  "},
        {settings.startFolder, "c:\\start  "},
        {settings.game.statCheck.Text(), "-1  "},
        {settings.game.savePlayerPrompt.Text(), " 0, 1 "},
        {settings.game.showNumbers.Text(), "True "},
        {settings.game.leagueOnExit.Text(), "0 "},
        {settings.game.ownOpponentList.Text(), "1 "},
    };
    for (const auto& [read, expected] : values)
        EXPECT_EQ(read, expected);
}

} // namespace
} // namespace volley::fuzz
