#include "core/settings/program_settings.h"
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

} // namespace
} // namespace volley::fuzz
