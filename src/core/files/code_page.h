// Windows-1252, the code page of every file, both ways for all 256 bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace volley {

QString Decode(std::string_view bytes);

/// Throws FileError for a character that the code page lacks: nothing is ever stored as "?".
QByteArray Encode(QStringView text);

/// Whether the code page has the character, or every character of the text.
bool IsStorable(QChar character);
bool IsStorable(QStringView text);

/// `text` without the characters that the code page lacks. Only for text that nobody reads back.
QString StorablePart(QString text);

inline std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace volley
