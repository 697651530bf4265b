#include "core/settings/outside_program.h"

#include "core/files/files.h"

namespace volley {
namespace {

constexpr auto FileName = "import.inf";

QStringList ReadableLines()
{
    try {
        return ReadLines(FileName);
    } catch (const FileError&) {
        return {};
    }
}

} // namespace

std::optional<QString> ReadOutsideProgram()
{
    const QStringList lines = ReadableLines();
    return lines.size() < 2 ? std::nullopt : std::optional(lines[1]);
}

void WriteOutsideProgram(const QString& path)
{
    WriteLines(FileName, {ReadableLines().value(0), path});
}

} // namespace volley
