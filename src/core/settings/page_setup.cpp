/*
 * Loads and saves the page setup as a fixed sequence of lines, and holds the rules that correct
 * typed margins and row counts. StoredLines defines the sequence and also supplies the defaults
 * for a short file, so ReadPageSetup must take the lines in exactly that order. Margins and leader
 * rows pass through the same checks on loading as the setup's number boxes use.
 */
#include "core/settings/page_setup.h"

#include "core/files/files.h"
#include "core/reports/paper.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <cmath>

namespace volley {
namespace {

constexpr QLatin1StringView FileName("PAGESET.INF");
constexpr std::array Headers{PageHeader::Date, PageHeader::PageNumber, PageHeader::FileName, PageHeader::None};

QStringList StoredLines(const PageSetup& setup)
{
    QStringList lines;
    // The header takes four lines, one flag for each choice; a setup without a header writes all
    // four as off.
    for (const PageHeader header : Headers)
        lines << FlagText(setup.header == header);
    for (const QString& margin : setup.margins)
        lines << margin;
    return lines << setup.leaderRows << setup.minimums[0] << setup.minimums[1] << FlagText(setup.pageBreak)
                 << FlagText(setup.headingsOnAllPages) << FlagText(setup.namesOnAllPages) << EncodeBreaks(setup.heading)
                 << FlagText(setup.paperMiser);
}

} // namespace

QMarginsF PageSetup::MarginsInTwips() const
{
    const auto twips = [this](Side side) { return LeadingNumber(margins[side]) * TwipsPerInch; };
    // QMarginsF expects left, top, right, bottom, which is not the order of Side.
    return {twips(Left), twips(Top), twips(Right), twips(Bottom)};
}

PageSetup ReadPageSetup()
{
    QStringList lines = ReadLinesIfPresent(FileName).value_or(QStringList());
    lines += StoredLines({}).mid(lines.size());

    // Starting from no header keeps a file with all four flags off distinct from the default. If
    // several are on, the last one wins.
    PageSetup setup{.header = std::nullopt};
    for (const PageHeader header : Headers) {
        if (ParseFlag(lines.takeFirst()))
            setup.header = header;
    }
    for (QString& margin : setup.margins)
        margin = CheckedMargin(TrimBlanks(lines.takeFirst()));
    setup.leaderRows = CheckedLeaderRows(TrimBlanks(lines.takeFirst()));
    for (QString& minimum : setup.minimums)
        minimum = TrimBlanks(lines.takeFirst());
    for (bool* flag : {&setup.pageBreak, &setup.headingsOnAllPages, &setup.namesOnAllPages})
        *flag = ParseFlag(lines.takeFirst());
    setup.heading = DecodeBreaks(lines.takeFirst());
    setup.paperMiser = ParseFlag(lines.takeFirst());
    return setup;
}

void WritePageSetup(const PageSetup& setup)
{
    WriteLines(FileName, StoredLines(setup));
}

QString CheckedMargin(const QString& text)
{
    const double inches = LeadingNumber(text);
    // For example, 12 becomes ".50" and -1 becomes ".25", while 0 and 10 stay as typed.
    return inches > 10 ? ".50" : inches < 0 ? ".25" : text;
}

QString CheckedLeaderRows(const QString& text)
{
    const int rows = WholeNumber(text);
    // Counts from 1 to HighestCount are rewritten in plain form, larger ones keep their text, and
    // zero or less means all rows.
    return rows > HighestCount ? text : rows > 0 ? ShortNumber(rows) : AllRows;
}

QString SteppedMargin(const QString& text, int step, double least)
{
    constexpr double StepsPerInch = 20;
    // Rounds down to a multiple of .05 before stepping: .53 is 10.6 steps, so one up gives 11, or
    // .55, and one down gives 9, or .45. The small addend keeps a product that falls just under a
    // whole number from losing a step.
    const double steps = std::floor(LeadingNumber(text) * StepsPerInch + 1e-6) + step;
    const QString stepped = CheckedMargin(FormatDigits(steps / StepsPerInch, "#.00"));
    // The lower limit is applied last, so it also holds for a value that CheckedMargin has
    // replaced.
    return LeadingNumber(stepped) < least ? FormatDigits(least, "#.00") : stepped;
}

} // namespace volley
