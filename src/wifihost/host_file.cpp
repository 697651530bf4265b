#include "wifihost/host_file.h"

#include "wifihost/folder_sync.h"
#include "wifihost/protection.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <array>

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

/// An existing file keeps its spelling, whatever its case.
QString FileName()
{
    return QDir().entryList({"host.dat"}, QDir::Files).value(0, "host.dat");
}

struct ReadFile {
    QStringList lines;
    bool whole = false; ///< Whether it was read to its end, which is where a read finds nothing more.
};

ReadFile ReadLines()
{
    QFile file(FileName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // A read that fails halfway gives Qt what it got before, without a word: only the next one tells.
    QByteArray bytes;
    std::array<char, 4096> piece{};
    qint64 read = -1;
    while ((read = file.read(piece.data(), piece.size())) > 0)
        bytes.append(piece.data(), read);
    QString text;
    for (const char byte : bytes)
        text += CodePage()[static_cast<unsigned char>(byte)];
    QStringList lines = text.split(QRegularExpression("\r\n?|\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return {lines, read == 0};
}

void WriteLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QChar character : lines.join("\r\n").append("\r\n").toStdU16String())
        bytes += static_cast<char>(CodePage().indexOf(character));
    QSaveFile file(FileName());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        SyncFolder(".");
}

std::optional<QString> ReadPassword(const QString& line)
{
    if (!line.startsWith(ProtectedMark))
        return line;
    const auto password = Unprotect(QByteArray::fromBase64(line.mid(ProtectedMark.size()).toLatin1()).toStdString());
    return password ? std::optional(QString::fromStdString(*password)) : std::nullopt;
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
    const auto [lines, whole] = ReadLines();
    const std::optional<QString> password = ReadPassword(lines.value(Password));
    HostFile file;
    if (password && ReadPlace(lines, file.place) && whole)
        file.credentials = Credentials{lines[HostName], *password};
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
