// libFuzzer's entry points, for the one reader that VOLLEY_READER names. Started by scripts/fuzz, in an empty folder.
#include "core/files/code_page.h"
#include "core/files/files.h"
#include "fuzz/readers.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

using namespace volley;

namespace {

const fuzz::Reader* reader = nullptr;

/// Using costs far more than reading, so only one input in this many is used. Its bytes decide, so that it repeats.
std::size_t useOneIn = 1;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    const char* name = std::getenv("VOLLEY_READER");
    if (!name) {
        for (const fuzz::Reader& known : fuzz::Readers())
            std::cout << known.name << '\n';
        std::exit(EXIT_SUCCESS);
    }
    reader = &fuzz::ReaderNamed(name);
    useOneIn = std::max(1, qEnvironmentVariableIntValue("VOLLEY_USE_ONE_IN"));
    fuzz::PutSeeds();
    WriteBytes("corpus/seed", reader->seed());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool used = std::hash<std::string_view>()(View(bytes)) % useOneIn == 0;
    fuzz::Try(*reader, bytes, used ? fuzz::Depth::ReadAndUse : fuzz::Depth::Read);
    return 0;
}
