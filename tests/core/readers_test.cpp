#include "core/files/file_error.h"
#include "core/matches/stat_entry.h"
#include "core/settings/definition_files.h"
#include "core/settings/outside_program.h"
#include "core/settings/page_setup.h"
#include "core/settings/planner_options.h"
#include "core/settings/program_settings.h"
#include "core/settings/stat_order.h"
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

} // namespace
} // namespace volley::fuzz
