// Every file reader of the program, each with what is done to its result, for trying them on any bytes at all.
#pragma once

#include <QString>

#include <functional>
#include <span>
#include <string_view>
#include <variant>

namespace volley::fuzz {

/// What the program goes on to do with what it has read.
using Use = std::function<void()>;

struct Reader {
    using OfBytes = Use (*)(const QByteArray& bytes);
    using OfFile = Use (*)(const QString& file);

    const char* name;
    /// In the current directory.
    const char* file;
    std::variant<OfBytes, OfFile> read;
    /// A small, sound file.
    QByteArray (*seed)();
};

std::span<const Reader> Readers();
const Reader& ReaderNamed(std::string_view name);

/// Writes every reader's seed into the current directory, where together they make a season.
void PutSeeds();

enum class Depth { Read, ReadAndUse };

/// Has `reader` read a file of these bytes; false when it refuses them with a FileError. Every exception that comes out
/// is a fault: the file was changed by reading it, or what was read could not be used or would not be stored as it is.
bool Try(const Reader& reader, const QByteArray& bytes, Depth depth);

} // namespace volley::fuzz
