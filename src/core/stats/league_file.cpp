/*
 * Converts the kinds of league file line between structs and plain text, and plain text to and
 * from its stored form of character codes. Each struct pairs a Format with a Parse that also bears
 * lines Format would not write, such as a record without figures or a row with too few values.
 * Encoding is a separate step that neither performs: text goes through EncodeLeagueLine after
 * Format, and through DecodeLeagueLine before Parse.
 */
#include "core/stats/league_file.h"

#include "core/files/code_page.h"
#include "core/files/file_error.h"
#include "core/files/files.h"
#include "core/matches/stat_vector.h"
#include "core/stats/stat_rows.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

namespace volley {
namespace {

struct Figure {
    QLatin1StringView label;
    double MatchTally::*value;
};

// LeagueRecord::Parse takes the first label as the end of the names, so Wins must stay first.
constexpr Figure Figures[] = {{QLatin1StringView("Wins="), &MatchTally::wins},
                              {QLatin1StringView("Losses="), &MatchTally::losses},
                              {QLatin1StringView("Ties="), &MatchTally::ties},
                              {QLatin1StringView("Scored="), &MatchTally::scored},
                              {QLatin1StringView("Given="), &MatchTally::given}};

/// The fields of a row before its values: the name and the team text.
constexpr qsizetype LabelFields = 2;

} // namespace

QString EncodeLeagueLine(const QString& plain)
{
    QString stored;
    // Without the unsigned cast, a byte above 127 could come out negative, which DecodeLeagueLine
    // refuses.
    for (const char byte : Encode(plain))
        stored += SignedNumber(static_cast<int>(static_cast<unsigned char>(byte))) + u',';
    return stored;
}

QString DecodeLeagueLine(const QString& stored)
{
    QList<QStringView> codes = QStringView(stored).split(u',');
    // Every stored code ends in a comma, so the last part is the empty text behind it.
    codes.removeLast();

    QByteArray bytes;
    for (const QStringView text : codes) {
        const int code = WholeNumber(text);
        if (code < 0 || code > 255)
            throw FileError(ErrorNumber::IllegalCall);
        const bool isControl = (code < ' ' && code != '\t') || code == 127;
        bytes += isControl ? ' ' : static_cast<char>(code);
    }
    return Decode(View(bytes));
}

QString LeagueHeader::Format() const
{
    return u'|' + FieldText(team, u"|") + u'|' + date + "||";
}

std::optional<LeagueHeader> LeagueHeader::Parse(const QString& line)
{
    if (!line.contains(u'|'))
        return std::nullopt;
    const QStringList fields = SplitFields(line, u'|', 3);
    return LeagueHeader{fields[1], fields[2]};
}

QString LeagueRecord::Format() const
{
    QString line = team + u':' + year;
    for (const Figure& figure : Figures)
        line += u' ' + QString(figure.label) + u' ' + SignedNumber(tally.*figure.value);
    return line;
}

LeagueRecord LeagueRecord::Parse(const QString& line)
{
    // Searched from the end, since a team's name may hold a colon, or even one of the labels.
    const qsizetype wins = line.lastIndexOf(Figures[0].label);
    // Without Wins= the whole line counts as names, and the search for figures starts at its end,
    // so all of them stay 0.
    const QString names = wins < 0 ? line : line.left(wins);
    // A:B:2024 splits into the team A:B and the year 2024.
    const qsizetype colon = names.lastIndexOf(u':');

    LeagueRecord record{.team = names};
    if (colon >= 0) {
        // The year loses one TAB that may stand after the colon, and its blanks; a further TAB is its own.
        QString year = names.mid(colon + 1);
        if (const qsizetype tab = year.indexOf(u'\t'); tab >= 0)
            year.remove(tab, 1);
        record = {names.left(colon), TrimBlanks(year)};
    }
    for (const Figure& figure : Figures) {
        if (const qsizetype place = line.indexOf(figure.label, names.size()); place >= 0)
            record.tally.*figure.value = LeadingNumber(line.mid(place + figure.label.size()));
    }
    return record;
}

QString LeagueRow::Format() const
{
    const LeadingZero zero = IsTeamTotals() ? LeadingZero::Dropped : LeadingZero::Shown;
    QString line = FieldText(name, u"\t") + u'\t' + FieldText(teamText, u"\t") + u'\t';
    for (const Stat stat : AllStats)
        line += StatText(stat, values[stat], LeaguePercentFactor, zero) + u'\t';
    return line;
}

LeagueRow LeagueRow::Parse(const QString& line)
{
    // The TAB behind the last value would otherwise count as a further, empty field. An Others row
    // from Format has 54 fields, so its values start at 2; counted as 55, they would start at 3
    // and be off by one.
    const QStringList fields = (line.endsWith(u'\t') ? line.chopped(1) : line).split(u'\t');

    // Older releases gave the Others row no team text, but up to four empty fields.
    qsizetype first = LabelFields;
    if (fields[0] == OthersRowName && fields.size() > StatCount)
        first = fields.size() - StatCount;

    // With 53 fields the values start at 1, so field 1 is a value and no team text.
    LeagueRow row{fields[0], first < LabelFields ? QString() : fields.value(1)};
    for (const Stat stat : AllStats)
        row.values[stat] = StoredValue(LeadingNumber(fields.value(first + NumberOf(stat))));
    return row;
}

void CopyLeagueFile(const TeamFiles& files, const QString& diskRoot)
{
    const QString path = files.Path(".lea");
    if (!path.startsWith(diskRoot, Qt::CaseInsensitive))
        CopyLines(path, diskRoot + NameOf(path));
}

} // namespace volley
