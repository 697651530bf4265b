// Each reader of the files on a disk whose reads fail, halfway through a file or for good.
#include "core/files/code_page.h"
#include "core/files/files.h"
#include "faulty_disk.h"
#include "support/folder_test.h"

namespace volley {
namespace {

using FaultyReadTest = FolderTest;

TEST_F(FaultyReadTest, AReadThatFailsHalfwayIsAFailureNeverTheEnd)
{
    // Longer than the piece that a reader takes at a time.
    QByteArray whole;
    for (int line = 0; line < 20000; ++line)
        whole += "Ann|" + QByteArray::number(line) + "|\r\n";
    Put("tigers.GAM", whole);
    const auto lines = [](const QStringList& read) { return EncodeLines(read); };
    const struct {
        const char* reader;
        std::function<QByteArray()> read;
    } readers[] = {
        {"ReadBytes", [] { return ReadBytes("tigers.GAM"); }},
        {"ReadBytesIfPresent", [] { return ReadBytesIfPresent("tigers.GAM").value(); }},
        {"ReadImage", [] { return ReadImage("tigers.GAM").bytes; }},
        {"ReadLines", [&] { return lines(ReadLines("tigers.GAM")); }},
        {"ReadLinesIfPresent", [&] { return lines(ReadLinesIfPresent("tigers.GAM").value()); }},
        {"ReadEachLine",
         [&] {
             QStringList read;
             ReadEachLine("tigers.GAM", [&](std::string_view line) { read << Decode(line); });
             return lines(read);
         }},
    };
    for (const auto& [reader, read] : readers) {
        std::vector<FaultyDisk::Operation> operations;
        {
            const FaultyDisk soundDisk(Path());
            ASSERT_TRUE(read() == whole) << reader;
            operations = soundDisk.Operations();
        }
        for (std::size_t place = 0; place < operations.size(); ++place) {
            if (operations[place].call != "read")
                continue;
            // Once, as a disk that reads the file on a second try; and for good, as a broken one.
            for (const std::size_t run : {std::size_t{1}, operations.size() * 2}) {
                SCOPED_TRACE(std::string(reader) + " failing from read " + std::to_string(place) + ", " +
                             std::to_string(run) + " in a row");
                const FaultyDisk disk(Path(), place, FaultyDisk::Fault::Failure, run);
                try {
                    const QByteArray got = read();
                    EXPECT_TRUE(got == whole) << "a part is taken for the whole: " << got.size() << " bytes";
                    EXPECT_EQ(run, 1U) << "a disk that cannot read the file gives it";
                } catch (const FileError& error) {
                    EXPECT_EQ(error.Number(), ErrorNumber::DeviceIo);
                }
            }
        }
    }
}

} // namespace
} // namespace volley
