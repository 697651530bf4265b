/*
 * Lays out a team as two reports. FormatRoster fills a table from RosterColumns and leaves the
 * whole page to FormatPage. FormatLineupCard has FormatPage make only the heading and the column
 * titles, then appends a CardRow and an empty line for each player it lists.
 */
#include "core/team/team_reports.h"

#include "core/reports/report.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

namespace volley {
namespace {

struct RosterColumn {
    const char* heading;
    QString Player::*field;
};

// The roster shows its columns in this order.
constexpr RosterColumn RosterColumns[]{
    {"Player", &Player::name}, {"Num", &Player::number},  {"Position", &Player::position}, {"Email", &Player::email},
    {"Cell", &Player::cell},   {"Other", &Player::other}, {"Vertical", &Player::vertical}, {"Phone", &Player::phone},
    {"Grade", &Player::grade}, {"Age", &Player::age},     {"Height", &Player::height},     {"Notes", &Player::notes},
};

/// A player's row on the card has no TAB after its last cell.
QString CardRow(const QStringList& cells)
{
    return RowLine(cells).chopped(1);
}

} // namespace

QStringList FormatRoster(const Team& team, RosterNotes notes)
{
    ReportPage page{.subject = "Team Roster",
                    .heading = {TrimRight(team.year) + " Team Roster for " + team.name},
                    .rows = Table(team.players.size() + 1)};
    for (const RosterColumn& column : RosterColumns) {
        if (column.field == &Player::notes && notes == RosterNotes::Omitted)
            continue;
        // The table is filled column by column: each starts again at the heading row and goes down
        // one row for each player, hence the players plus one rows.
        auto row = page.rows.begin();
        *row << column.heading;
        for (const Player& player : team.players)
            *++row << player.*column.field;
    }
    return FormatPage(page);
}

QStringList FormatLineupCard(const Team& team, const CourtLayout& layout, const QString& note, QDate today)
{
    QStringList heading{"Team: " + team.name + "\tOpponent:", "Date: " + DateStamp(today)};
    heading << ReplaceBreaks(note, "\n").split(u'\n');
    QStringList lines =
        FormatPage({.subject = "Line Up Card", .heading = heading, .rows = {{"", "Pos", "Name", "#", "Substitutes"}}});

    // Counts court players only: when the first and third of the roster are on court, they are 1
    // and 2.
    int onCourt = 0;
    for (const Player& player : team.players) {
        if (SameText(player.name, u"OPPONENTS"))
            continue;
        // Tests whether there is a position at all, so index 0 counts as on court. A substitute's
        // number stays under "#", with the name one column further on, under "Substitutes".
        if (const std::optional<int> position = PositionOf(team, layout, player))
            lines << CardRow(
                {SignedNumber(++onCourt), CourtPositions[*position].abbreviation, player.name, player.number});
        else
            lines << CardRow({"", "", "", player.number, player.name});
        lines << QString();
    }
    return lines;
}

} // namespace volley
