/*
 * Converts between bytes and UTF-16 one for one, so lengths always match. A byte keeps its number
 * as its character code, except in the range that the table replaces; the same table, searched
 * backwards, serves encoding and the checks for storable text.
 */
#include "core/files/code_page.h"

#include "core/files/file_error.h"

#include <algorithm>
#include <optional>

namespace volley {
namespace {

/// The code page is Latin-1 but for these 32 bytes. The five that it leaves undefined stand for themselves.
constexpr char16_t FirstSpecial = 0x80;
constexpr std::u16string_view Specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(Specials.size() == 32);

bool IsSpecial(char16_t code)
{
    return code >= FirstSpecial && code < FirstSpecial + Specials.size();
}

std::optional<char> ByteOf(QChar character)
{
    const char16_t code = character.unicode();
    // Codes in the table's range must be looked up: U+20AC stands at place 0 and becomes 0x80,
    // while U+0080 itself is not in the table and has no byte.
    if (code <= 0xFF && !IsSpecial(code))
        return static_cast<char>(code);
    if (const std::size_t place = Specials.find(code); place != std::u16string_view::npos)
        return static_cast<char>(FirstSpecial + place);
    return std::nullopt;
}

} // namespace

QString Decode(std::string_view bytes)
{
    QString text = QString::fromLatin1(bytes.data(), std::ssize(bytes));
    for (QChar& character : text) {
        if (IsSpecial(character.unicode()))
            character = Specials[character.unicode() - FirstSpecial];
    }
    return text;
}

QByteArray Encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.begin(), [](QChar character) {
        if (const std::optional<char> byte = ByteOf(character))
            return *byte;
        // One character without a byte abandons the whole result, so a caller never gets part of a
        // text. Characters beyond U+FFFF fail too, as neither surrogate half has a byte.
        throw FileError(ErrorNumber::TypeMismatch);
    });
    return bytes;
}

bool IsStorable(QChar character)
{
    return ByteOf(character).has_value();
}

bool IsStorable(QStringView text)
{
    return std::ranges::all_of(text, [](QChar character) { return IsStorable(character); });
}

QString StorablePart(QString text)
{
    return text.removeIf([](QChar character) { return !IsStorable(character); });
}

} // namespace volley
