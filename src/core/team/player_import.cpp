/*
 * Turns the bytes of a text file or a team file into players. Text is decoded, split into lines
 * and then into values that fill ImportedFields in order; a team file goes through ParsePlayers
 * and has the same fields copied. Both paths pass each value through FieldText. TakeUnstorable is
 * a separate step that ParseImport does not call.
 */
#include "core/team/player_import.h"

#include "core/files/code_page.h"
#include "core/files/files.h"
#include "core/team/team_file.h"
#include "core/text/fields.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <utility>

namespace volley {
namespace {

/// Accented Windows-1252 text is as good as never valid UTF-8, which tells the two apart.
QString DecodeText(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the data an error too, so text that ends in
    // an accented Windows-1252 letter still reaches Decode.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8),
                           QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    return decoder.hasError() ? Decode(View(bytes)) : text.normalized(QString::NormalizationForm_C);
}

/// A value in double quotes may hold the separator, and a quote written twice. Any other quote is dropped.
QStringList SplitValues(const QString& line, QChar separator)
{
    // \G ties the match to `at`. The possessive quantifiers keep an unclosed value from matching
    // by taking half of a doubled quote as its end.
    static const QRegularExpression quoted(R"re(\G( *)"((?:[^"]++|"")*+)")re");
    QStringList values;
    // The bound includes line.size(), so "a," gives "a" and an empty last value.
    for (qsizetype at = 0; at <= line.size();) {
        QString value;
        if (const QRegularExpressionMatch match = quoted.match(line, at); match.hasMatch()) {
            value = match.captured(1) + match.captured(2).replace("\"\"", "\"");
            at = match.capturedEnd();
        }
        const qsizetype next = line.indexOf(separator, at);
        const qsizetype end = next < 0 ? line.size() : next;
        values << value + line.mid(at, end - at).remove(u'"');
        at = end + 1;
    }
    return values;
}

std::vector<Player> ParseText(const QString& text, QChar separator)
{
    std::vector<Player> players;
    for (const QString& line : SplitLines(text)) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList values = SplitValues(line, separator);
        Player& player = players.emplace_back();
        // The notes end the loop and so must stay in ImportedFields. A missing column reads as
        // empty, and extra ones are ignored.
        for (int column = 0; ImportedFields[column] != &Player::notes; ++column)
            player.*ImportedFields[column] = FieldText(values.value(column));
    }
    return players;
}

std::vector<Player> ParseTeamFile(const QByteArray& bytes)
{
    std::vector<Player> players;
    for (Player& source : ParsePlayers(DecodeLines(View(bytes)))) {
        source.notes = EncodeBreaks(source.notes);
        // A fresh player, so that id, grade, age and height stay empty.
        Player& player = players.emplace_back();
        for (const auto field : ImportedFields)
            player.*field = FieldText(source.*field);
    }
    return players;
}

} // namespace

std::vector<Player> ParseImport(const QByteArray& bytes, ImportKind kind)
{
    if (kind == ImportKind::TeamFile)
        return ParseTeamFile(bytes);
    return ParseText(DecodeText(bytes), kind == ImportKind::Comma ? u',' : u'\t');
}

QString TakeUnstorable(Player& player)
{
    QString taken;
    for (const auto field : ImportedFields) {
        // Collected before the field is overwritten, in field order and with repeats.
        for (const QChar character : std::as_const(player.*field)) {
            if (!IsStorable(character))
                taken += character;
        }
        player.*field = StorablePart(player.*field);
    }
    return taken;
}

} // namespace volley
