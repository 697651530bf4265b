#include "core/settings/outside_program.h"

#include "core/files/files.h"

namespace volley {
namespace {

constexpr auto FileName = "import.inf";

} // namespace

std::optional<QString> ReadOutsideProgram()
{
    const QStringList lines = ReadLinesIfReadable(FileName);
    return lines.size() < 2 ? std::nullopt : std::optional(lines[1]);
}

void WriteOutsideProgram(const QString& path)
{
    WriteLines(FileName, {ReadLinesIfReadable(FileName).value(0), path});
}

} // namespace volley
