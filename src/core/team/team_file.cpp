/*
 * Converts between the lines of a team file and a Team. The first line holds name, year and attack
 * types, the second the line-ups, and each later line that is not blank one player; "|" separates
 * fields and "~" the values within one. Parsing and formatting mirror each other and share the
 * TeamInfo tables, so a change to the layout has to be made on both sides.
 */
#include "core/team/team_file.h"

#include "core/files/file_error.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <span>
#include <utility>

namespace volley {
namespace {

constexpr int FieldCount = 4;
constexpr int HeaderLines = 2;
constexpr int IdLength = 10;

using Detail = QString Player::*;
// The order here is the order of the values in the file: moving an entry would shift the details
// of files already written.
constexpr std::array TeamInfo1{&Player::email, &Player::cell, &Player::other, &Player::vertical,
                               &Player::grade, &Player::age,  &Player::height};
constexpr std::array TeamInfo2{&Player::phone, &Player::notes, &Player::position, &Player::number};

QString IdText(const QString& field)
{
    return TrimRight(field.left(IdLength));
}

void ParseDetails(Player& player, std::span<const Detail> details, const QString& field)
{
    // takeFirst needs a value for each detail, so SplitFields has to return as many as it is asked
    // for, even from a short field.
    QStringList values = SplitFields(field, u'~', static_cast<int>(details.size()));
    for (const Detail detail : details)
        player.*detail = values.takeFirst();
}

QString FormatDetails(const Player& player, std::span<const Detail> details)
{
    QStringList values;
    for (const Detail detail : details)
        values << FieldText(player.*detail);
    return values.join(u'~');
}

Player ParsePlayer(const QString& line)
{
    const QStringList fields = SplitFields(line, u'|', FieldCount);
    Player player{.name = TrimBlanks(fields[0]), .id = IdText(fields[1])};
    ParseDetails(player, TeamInfo1, fields[2]);
    ParseDetails(player, TeamInfo2, fields[3]);
    player.notes = DecodeBreaks(player.notes);
    return player;
}

QString FormatPlayer(Player player)
{
    // `player` is a copy, so the caller's notes keep their real breaks while the written ones fit
    // on one line.
    player.notes = EncodeBreaks(player.notes);
    return QStringList{FieldText(player.name, u"|"), player.id, FormatDetails(player, TeamInfo1),
                       FormatDetails(player, TeamInfo2)}
        .join(u'|');
}

LineupTable ParseLineups(const QString& text)
{
    // 170 values, layout by layout: counted from 0, slot 3 of layout 2 is value 37.
    QStringList values = SplitFields(text, u'~', LayoutCount * LayoutSlots);
    LineupTable lineups{};
    for (auto& layout : lineups) {
        for (QString& slot : layout) {
            const QString value = values.takeFirst();
            // A number beyond signed 16 bits, such as 40000, rejects the whole file.
            const int number = WholeNumber(value);
            if (!std::in_range<qint16>(number))
                throw FileError(ErrorNumber::Overflow);
            // Digits stand as they are written, since "007" and "7" are the numbers of two players.
            if (number != 0)
                slot = FileNumber(value) ? value : QString::number(number);
        }
    }
    return lineups;
}

QString FormatLineups(const LineupTable& lineups)
{
    QString text;
    for (const auto& layout : lineups) {
        // Each value ends in "~", the last too. An empty slot is written as 0, which ParseLineups
        // turns back into an empty one.
        for (const QString& slot : layout)
            text += (slot.isEmpty() ? QString(u'0') : slot) + u'~';
    }
    return text;
}

} // namespace

Team ParseTeam(const QStringList& lines)
{
    const QStringList header = SplitFields(lines.value(0), u'|', FieldCount);
    Team team{.name = TrimBlanks(header[0]),
              .year = IdText(header[1]),
              .attackTypes = header[2],
              .lineups = ParseLineups(lines.value(1).section(u'|', 0, 0)),
              .players = ParsePlayers(lines)};
    // Checked here and not in ParsePlayers, which the import uses without a limit.
    if (std::ssize(team.players) > MaxPlayers)
        throw FileError(ErrorNumber::Overflow);
    return team;
}

std::vector<Player> ParsePlayers(const QStringList& lines)
{
    std::vector<Player> players;
    for (const QString& line : lines.mid(HeaderLines)) {
        if (!line.trimmed().isEmpty())
            players.push_back(ParsePlayer(line));
    }
    return players;
}

QStringList FormatTeam(const Team& team)
{
    QStringList lines{FieldText(team.name, u"|") + u'|' + IdText(FieldText(team.year, u"|")) + u'|' +
                          FieldText(team.attackTypes, u"|") + u'|',
                      FormatLineups(team.lineups) + "|||"};
    for (const Player& player : team.players)
        lines << FormatPlayer(player);
    return lines;
}

} // namespace volley
