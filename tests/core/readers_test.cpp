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

} // namespace
} // namespace volley::fuzz
