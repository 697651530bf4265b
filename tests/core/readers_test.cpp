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
