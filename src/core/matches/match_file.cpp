/*
 * Holds the file as one byte array with a view of each line, and finds a match's line by
 * arithmetic, since a record takes RecordLines lines. Header, Record and Totals fetch just the
 * lines they need through Line, which gives an empty view past the end. With and Without leave the
 * object alone: Spliced builds new bytes and indexes them afresh. ParseHeader and FormatHeader
 * must agree on the order of the fields, as Record and FormatRecord must on that of the lines.
 */
#include "core/matches/match_file.h"

#include "core/files/code_page.h"
#include "core/files/files.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>

namespace volley {
namespace {

enum RecordLine { HeaderLine, NotesLine, FirstSlotLine, LineupLine = FirstSlotLine + SlotCount, RecordLines };
enum HeaderField { Number, Opponent, Date, Time, Won, Lost, Location, Official, Type, FirstPoints };

QString VenueMark(Venue venue)
{
    return venue == Venue::Home ? "H" : venue == Venue::Away ? "A" : "";
}

MatchHeader ParseHeader(const QString& line)
{
    // Views, so that a field is copied only once, into the header.
    QList<QStringView> fields = QStringView(line).split(u'|');
    // A closing bar leaves an empty last field, which is no value. An empty line ends up with no
    // field at all, and the loop below then fills in every one.
    if (fields.last().isEmpty())
        fields.removeLast();
    while (fields.size() < FirstPoints + 2 * GameCount)
        fields << QStringView(fields.size() < FirstPoints ? u"" : u"0");

    const QStringView opponent = fields[Opponent];
    // "Lions~H" becomes the opponent "Lions" at Home. Without a tilde, or with a mark other than H
    // or A, the venue stays Unmarked.
    const qsizetype mark = opponent.indexOf(u'~');
    MatchHeader header{.number = fields[Number].toString(),
                       .opponent = (mark < 0 ? opponent : opponent.first(mark)).toString(),
                       .date = fields[Date].toString(),
                       .time = fields[Time].toString(),
                       .gamesWon = {TrimBlanks(fields[Won].toString()), fields[Lost].toString()},
                       .location = fields[Location].toString(),
                       .official = fields[Official].toString(),
                       .type = fields[Type].toString()};
    const QStringView venue = mark < 0 ? QStringView() : opponent.sliced(mark + 1);
    for (const Venue each : {Venue::Home, Venue::Away}) {
        if (venue == VenueMark(each))
            header.venue = each;
    }
    // Each pair holds the opponent's points first: game 1 has them in field 9 and ours in field
    // 10. FormatHeader writes the same order.
    for (int game = 0; game < GameCount; ++game) {
        header.points[game] = {.own = fields[FirstPoints + 2 * game + 1].toString(),
                               .opponent = fields[FirstPoints + 2 * game].toString()};
    }
    return header;
}

QString FormatHeader(const MatchHeader& header)
{
    QStringList fields{TrimBlanks(header.number),
                       FieldText(header.opponent) + u'~' + VenueMark(header.venue),
                       header.date,
                       header.time,
                       header.gamesWon.own,
                       header.gamesWon.opponent,
                       header.location,
                       header.official,
                       header.type};
    for (const Score& game : header.points) {
        // Text without a positive leading number, such as an empty score, is stored as "0".
        for (const QString& points : {game.opponent, game.own})
            fields << (LeadingNumber(points) > 0 ? points : "0");
    }
    for (QString& field : fields)
        field = FieldText(field, u"|");
    return fields.join(u'|');
}

QByteArray FormatRecord(const Match& match, const MatchStats& totals)
{
    const QString notes = FieldText(EncodeBreaks(match.notes), u"|") + u'|' + FieldText(match.outsideArgument, u"");
    QString lineup;
    for (const LineupEntry& entry : match.lineup)
        lineup += (entry.substitute ? "s" : "") + entry.playerId + u'|';

    QByteArray record = EncodeLines({FormatHeader(match.header), notes});
    for (const StatVector& slot : totals)
        record += slot.Format('|') + "\r\n";
    return record + EncodeLines({lineup});
}

} // namespace

// The views must be taken from bytes_, which is declared first and so is set by then; the
// parameter has been moved from.
MatchFile::MatchFile(QByteArray bytes) : bytes_(std::move(bytes)), lines_(LineViews(View(bytes_))) {}

MatchFile MatchFile::Read(const QString& path)
{
    return MatchFile(ReadBytesIfPresent(path).value_or(QByteArray()));
}

MatchFile MatchFile::ReadHeaders(const QString& path)
{
    QByteArray bytes;
    ReadEachLine(path, [&bytes, place = 0](std::string_view line) mutable {
        // Each line adds a line break even when its text is left out, so that headers keep their
        // places for Line. Calling With on such a file would give the other records empty notes,
        // stats and line-ups.
        if (place++ % RecordLines == HeaderLine)
            bytes.append(QByteArrayView(line));
        bytes.append('\n');
    });
    return MatchFile(std::move(bytes));
}

int MatchFile::Count() const
{
    // Rounds up: 20 lines at nine a record make 3 matches.
    return static_cast<int>((lines_.size() + RecordLines - 1) / RecordLines);
}

bool MatchFile::IsCutShort() const
{
    return lines_.size() % RecordLines != 0;
}

bool MatchFile::HasWholeHeader(int number) const
{
    // Type is field 8, so eight bars come before it.
    return std::ranges::count(Line(number, HeaderLine), '|') >= Type;
}

MatchHeader MatchFile::Header(int number) const
{
    return ParseHeader(Decode(Line(number, HeaderLine)));
}

Match MatchFile::Record(int number) const
{
    const QString notes = Decode(Line(number, NotesLine));
    // The notes end at the first bar; the rest, further bars included, is the outside argument.
    Match match{Header(number), DecodeBreaks(notes.section(u'|', 0, 0)), notes.section(u'|', 1)};
    // An entry without its closing bar may be the stump of another player's number.
    const QString lineup = Decode(Line(number, LineupLine));
    // Cuts after the last bar: "12|s7|1" gives player 12 and substitute 7. Without a bar,
    // lastIndexOf is -1 and nothing is left.
    for (const QString& entry : lineup.left(lineup.lastIndexOf(u'|') + 1).split(u'|', Qt::SkipEmptyParts)) {
        const bool substitute = entry.startsWith(u's');
        match.lineup.push_back({entry.mid(substitute ? 1 : 0), substitute});
    }
    return match;
}

SlotLines MatchFile::Totals(int number) const
{
    SlotLines totals;
    for (int slot = 0; slot < SlotCount; ++slot)
        totals.lines[slot] = Line(number, FirstSlotLine + slot);
    return totals;
}

MatchFile MatchFile::With(int number, const Match& match, const MatchStats& totals) const
{
    return Spliced(number, FormatRecord(match, totals));
}

MatchFile MatchFile::Without(int number) const
{
    return Spliced(number, {});
}

std::string_view MatchFile::Line(int number, int line) const
{
    const qint64 place = (number - 1LL) * RecordLines + line;
    return place >= 0 && place < std::ssize(lines_) ? lines_[place] : std::string_view();
}

MatchFile MatchFile::Spliced(int number, const QByteArray& record) const
{
    if (number < 1 || number > Count() + 1)
        throw FileError(ErrorNumber::PastEndOfFile);

    QByteArray bytes;
    bytes.reserve(bytes_.size() + record.size());
    // Runs one past Count() so that a record to append gets its turn. With an empty record the
    // match drops out and later ones move up by one number.
    for (int other = 1; other <= Count() + 1; ++other) {
        if (other == number) {
            bytes += record;
        } else if (other <= Count()) {
            // A last record that was cut short gets its missing lines here as empty ones, which
            // keeps a record appended after it in step.
            for (int line = 0; line < RecordLines; ++line)
                bytes.append(QByteArrayView(Line(other, line))).append("\r\n");
        }
    }
    return MatchFile(std::move(bytes));
}

} // namespace volley
