#include "wifihost/host_file.h"

#include "wifihost/folder_sync.h"
#include "wifihost/protection.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <type_traits>

namespace quillon {
namespace {

enum Line { HostName, Password, Left, Top, Width, Height };

/// Begins a protected password, which follows in Base64.
constexpr QLatin1String ProtectedMark("{protected}");

// In twips. A stored size up to these is that of a minimised window, and is passed over.
constexpr double SmallWidth = 4000;
constexpr double SmallHeight = 1500;
/// In twips: no window system has coordinates beyond this.
constexpr double Farthest = 32767 * TwipsPerPixel;

/// The characters of Windows-1252, each at the index of its byte.
const QString& CodePage()
{
    static const QString characters = [] {
        QString latin1;
        for (char16_t code = 0; code <= 0xff; ++code)
            latin1 += QChar(code);
        return latin1.replace(0x80, 32, QString::fromUtf16(u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ"));
    }();
    return characters;
}

constexpr std::string_view LowerName = "host.dat";

/// Whatever its case. The name may be in any encoding, and is compared as it stands.
bool IsHostFile(const std::filesystem::path& name)
{
    return std::ranges::equal(name.native(), LowerName, [](auto given, char wanted) {
        const auto code = static_cast<std::make_unsigned_t<decltype(given)>>(given);
        return code < 0x80 && std::tolower(code) == wanted;
    });
}

struct Found {
    std::optional<QString> name; ///< As it is spelt. Nothing when the folder holds no such file.
    std::optional<QString> failure;
};

/// An existing file keeps its spelling, whatever its case. A folder that cannot be listed is no answer.
Found Find()
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(".", error), end; !error && entry != end; entry.increment(error)) {
        if (IsHostFile(entry->path().filename()))
            return {.name = QString::fromStdString(entry->path().filename().string())};
    }
    if (error)
        return {.failure = QString::fromStdString(error.message())};
    return {};
}

struct Read {
    QStringList lines;
    std::optional<QString> failure;
};

/// No lines when the file is not there.
Read ReadLines()
{
    const Found found = Find();
    if (!found.name)
        return {.failure = found.failure};
    QFile file(*found.name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {.failure = *found.name + ": " + file.errorString()};
    // A read that fails halfway gives Qt what it got before, without a word: only the next one tells.
    QByteArray bytes;
    std::array<char, 4096> piece{};
    qint64 read = -1;
    while ((read = file.read(piece.data(), piece.size())) > 0)
        bytes.append(piece.data(), read);
    if (read < 0)
        return {.failure = *found.name + ": " + file.errorString()};
    QString text;
    for (const char byte : bytes)
        text += CodePage()[static_cast<unsigned char>(byte)];
    QStringList lines = text.split(QRegularExpression("\r\n?|\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return {.lines = lines};
}

void WriteLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QChar character : lines.join("\r\n").append("\r\n").toStdU16String())
        bytes += static_cast<char>(CodePage().indexOf(character));
    const Found found = Find();
    if (found.failure)
        return;
    QSaveFile file(found.name.value_or(QString::fromLatin1(LowerName)));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        SyncFolder(".");
}

struct StoredPassword {
    std::optional<QString> text;
    std::optional<QString> failure;
};

StoredPassword ReadPassword(const QString& line)
{
    if (!line.startsWith(ProtectedMark))
        return {.text = line};
    const Unprotected password =
        Unprotect(QByteArray::fromBase64(line.mid(ProtectedMark.size()).toLatin1()).toStdString());
    if (password.failure)
        return {.failure = QString::fromStdString(*password.failure)};
    return {.text = password.secret ? std::optional(QString::fromStdString(*password.secret)) : std::nullopt};
}

/// The number that begins the line, or 0.
double ReadTwips(const QString& line)
{
    static const QRegularExpression number(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    return number.match(line).captured().toDouble();
}

/// The sign's place is blank unless the number is negative.
QString TwipsText(int pixels)
{
    return QString::asprintf("% d", pixels * TwipsPerPixel);
}

/// False when a line is missing or holds a size that no window can have.
bool ReadPlace(const QStringList& lines, StoredPlace& place)
{
    const auto coordinate = [&](Line line, std::optional<int>& value) {
        if (line >= lines.size())
            return false;
        value = Pixels(std::clamp(ReadTwips(lines[line]), -Farthest, Farthest));
        return true;
    };
    const auto extent = [&](Line line, double tooSmall, std::optional<int>& value) {
        if (line >= lines.size())
            return false;
        const double twips = ReadTwips(lines[line]);
        if (twips > Farthest)
            return false;
        if (twips > tooSmall)
            value = Pixels(twips);
        return true;
    };
    return coordinate(Left, place.left) && coordinate(Top, place.top) && extent(Width, SmallWidth, place.width) &&
           extent(Height, SmallHeight, place.height);
}

} // namespace

HostFile ReadHostFile()
{
    const Read read = ReadLines();
    if (read.failure)
        return {.failure = read.failure};
    const QStringList& lines = read.lines;
    const StoredPassword password = ReadPassword(lines.value(Password));
    HostFile file{.failure = password.failure};
    if (password.text && ReadPlace(lines, file.place))
        file.credentials = Credentials{lines[HostName], *password.text};
    return file;
}

void WriteHostFile(const Credentials& credentials, const QRect& window)
{
    const std::optional<std::string> sealed = Protect(credentials.password.toStdString());
    if (!sealed || !FitsHostFile(credentials.hostName))
        return;
    WriteLines(
        {credentials.hostName, ProtectedMark + QString::fromLatin1(QByteArray::fromStdString(*sealed).toBase64()),
         TwipsText(window.left()), TwipsText(window.top()), TwipsText(window.width()), TwipsText(window.height())});
}

bool FitsHostFile(const QString& text)
{
    return std::ranges::all_of(text, [](QChar character) {
        return character != u'\r' && character != u'\n' && CodePage().contains(character);
    });
}

} // namespace quillon
