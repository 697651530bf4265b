/*
 * Turns a report page into tab-separated text, comma-separated text or a web page, and a table
 * into a roster, as lists of lines. The two text forms pass their cells through WithoutFormula and
 * quote them where the form calls for it. The roster picks its columns by heading and drops rows
 * that are no players. The web page escapes the texts of the report before it puts tags around
 * them, and splits the heading into a part above the statistics and one below.
 */
#include "core/reports/exports.h"

#include "core/settings/program_settings.h"
#include "core/text/fields.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace volley {
namespace {

// Leaves the text itself alone, so quotes inside it must be escaped beforehand.
QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

/// A value between double quotes as comma-separated text holds it: a quote inside is written twice.
QString QuotedValue(const QString& text)
{
    return Quoted(QString(text).replace(u'"', "\"\""));
}

/// A text that a spreadsheet would run as a formula is marked as text; a plain number such as "-10" stays as it is.
QString WithoutFormula(const QString& text)
{
    // The second pattern makes exceptions to the first: "-10" and "+.5" pass unchanged, while
    // "-10+A1" and "=A1" get an apostrophe in front.
    static const QRegularExpression formula(R"(^\s*[=+\-@])");
    static const QRegularExpression number(R"(^\s*[+-](\d+\.?\d*|\.\d+)([Ee][+-]?\d+)?\s*$)");
    return text.contains(formula) && !text.contains(number) ? u'\'' + text : text;
}

QString CommaCell(const QString& text)
{
    // The apostrophe goes on first, so that it lands inside the quotes: =A1 becomes "'=A1".
    return QuotedValue(WithoutFormula(text));
}

QString CommaLine(const QString& text)
{
    // The line is to stay one cell, so it is quoted where a comma would split it or a quote would
    // be misread.
    return text.contains(u',') || text.contains(u'"') ? CommaCell(text) : WithoutFormula(text);
}

/// A spreadsheet takes each part between TABs as a cell of its own.
QString TabLine(const QString& text)
{
    QStringList cells = text.split(u'\t');
    std::ranges::transform(cells, cells.begin(), WithoutFormula);
    return cells.join(u'\t');
}

/// The last column, other than the names, that has one of these headings.
std::optional<qsizetype> LastColumn(const QStringList& headings, const QStringList& wanted)
{
    for (qsizetype column = headings.size() - 1; column > 0; --column) {
        if (wanted.contains(TrimBlanks(headings[column])))
            return column;
    }
    return std::nullopt;
}

QString PositionCode(const QString& position)
{
    // The first match wins. The blank in "P " and "C " matters: a bare "C" would catch "CF" and
    // give 2 instead of 8. A text that matches nothing, such as an empty one, gets "S".
    constexpr std::pair<const char*, const char*> Codes[] = {{"P ", "1"}, {"C ", "2"},  {"1B", "3"}, {"2B", "4"},
                                                             {"3B", "5"}, {"SS", "6"},  {"LF", "7"}, {"CF", "8"},
                                                             {"RF", "9"}, {"SF", "10"}, {"LC", "8"}, {"RC", "10"}};
    for (const auto& [start, code] : Codes) {
        if (position.startsWith(start))
            return code;
    }
    return "S";
}

bool IsPlayer(const QString& name)
{
    const QString trimmed = TrimBlanks(name);
    return !(SameText(name, u"OPPONENTS") || SameText(name, u"OPPONENT") || SameText(trimmed, u"TOTAL FOR TEAM") ||
             SameText(trimmed, u"TOTALS") || trimmed.isEmpty());
}

const QStringList TableStart{"<div align=center><center>", "<TABLE ALIGN=middle border=3 cellpadding=3 cellspacing=1>"};
const QStringList TableEnd{"</TR>", "</TABLE>"};

QString HtmlRow(QStringList cells, bool isHeading)
{
    // Cells are escaped before they are joined, since the tags that join them must stay tags.
    for (QString& cell : cells)
        cell = cell.toHtmlEscaped();
    return isHeading ? "<TR><Th align=left>" + cells.join("</Th><Th align=right>") + "</Th></TR>"
                     : "<TR><TD align=left>" + cells.join("</TD><TD align=right>") + "</TD></TR>";
}

QStringList HtmlHead(const HtmlOrigin& origin)
{
    QStringList lines{"<HTML>", "<HEAD>", "<TITLE>" + TrimBlanks(origin.teamName).toHtmlEscaped() + "</TITLE>"};
    if (!origin.appended) {
        const auto meta = [](const QString& name, const QString& content) {
            return "<meta name=" + Quoted(name) + " content=" + Quoted(content.toHtmlEscaped()) + ">";
        };
        lines << meta("description", "Statistics for " + origin.teamName + ". Year: " + origin.year)
              << meta("program", "Created using VexloStats for Ruvireball rev " + ProgramVersion)
              << "<p align=left> <a href=" + Quoted(origin.webSite.toHtmlEscaped()) +
                     ">Created using VexloStats for Ruvireball</a> </p>";
    }
    return lines << "</HEAD>"
                 << "<BODY>"
                 << "<p align=center>";
}

struct HtmlHeading {
    QStringList above;
    QString below;
};

/// A line with the columns R, H and E and the two after it make a score table; what follows goes below the stats.
HtmlHeading HeadingAsHtml(const QStringList& heading)
{
    constexpr int ScoreLines = 3;
    HtmlHeading html;
    // 0 means no table yet, 1 is its row of headings, and 2 and 3 are the rows after it. Lines
    // with higher numbers go below, until another line of headings starts again at 1.
    int scoreLine = 0;
    bool firstTable = true;
    for (QString line : heading) {
        if (line.contains("R\tH\tE")) {
            scoreLine = 1;
            html.above << TableStart;
            // Only the first table loses the first TAB of its headings, which makes one cell of
            // the first two.
            if (std::exchange(firstTable, false))
                line.remove(line.indexOf(u'\t'), 1);
        } else if (scoreLine > 0) {
            ++scoreLine;
        }

        if (scoreLine == 0)
            html.above << line.toHtmlEscaped() << "</p><p align=center>";
        else if (scoreLine <= ScoreLines)
            html.above << HtmlRow(line.split(u'\t'), scoreLine == 1);
        else
            html.below += line.toHtmlEscaped() + "</p><p>";
        if (scoreLine == ScoreLines)
            html.above << TableEnd;
    }
    return html;
}

} // namespace

QStringList FormatTabText(const ReportPage& page)
{
    QStringList lines = QStringList(page.subject) + page.heading;
    for (const QStringList& row : page.rows)
        lines << row.join(u'\t') + u'\t';
    // The rows are already joined here, so TabLine splits them again and checks cell by cell. The
    // TAB at the end of a row survives as an empty last cell.
    std::ranges::transform(lines, lines.begin(), TabLine);
    return lines;
}

QStringList FormatCommaText(const ReportPage& page)
{
    QStringList lines = QStringList(page.subject) + page.heading;
    // This has to run before the rows are added: their cells are quoted one by one, and CommaLine
    // would wrap a whole row into a single cell.
    std::ranges::transform(lines, lines.begin(), CommaLine);
    for (QStringList row : page.rows) {
        std::ranges::transform(row, row.begin(), CommaCell);
        lines << row.join(u',');
    }
    return lines;
}

QStringList FormatRoster(const Table& rows, const QString& teamName)
{
    constexpr std::size_t Starters = 9;
    QStringList lines{Quoted("V0.01"), QuotedValue(teamName) + u',' + Quoted({})};
    if (rows.empty())
        return lines;

    const std::optional<qsizetype> number = LastColumn(rows.front(), {"Num", "#"});
    const std::optional<qsizetype> position = LastColumn(rows.front(), {"Position"});
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const QStringList& row = rows[index];
        if (!IsPlayer(row.front()))
            continue;
        // Number 12 and position "SS" in row 3 give the name in quotes and then 12,"6", 1. The
        // index counts table rows, so a skipped row among the first nine uses up one of the places
        // marked 1.
        const QStringList fields{QuotedValue(row.front()), number ? row[*number] : QString(),
                                 Quoted(position ? PositionCode(row[*position]) : QString()),
                                 index <= Starters ? " 1" : " 0"};
        lines << fields.join(u',');
    }
    return lines;
}

QStringList FormatHtml(const ReportPage& page, const HtmlOrigin& origin)
{
    const HtmlHeading heading = HeadingAsHtml(page.heading);
    QStringList lines = HtmlHead(origin) + heading.above + TableStart;
    // Comparing addresses picks out the heading row, so a later row with the same texts is still a
    // plain one.
    for (const QStringList& row : page.rows)
        lines << HtmlRow(row, &row == &page.rows.front());
    lines << TableEnd;
    if (!heading.below.isEmpty())
        lines << heading.below;
    return lines << "</BODY></HTML>";
}

bool IsStatsFileName(const QString& name)
{
    // The dot may stand anywhere: "A.GAM" and "A.7" pass, "A7" does not. Testing for it first also
    // keeps back() away from an empty name.
    return name.contains(u'.') && (name.endsWith("GAM", Qt::CaseInsensitive) || name.back().isDigit());
}

} // namespace volley
