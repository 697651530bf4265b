/*
 * Turns the settings into lines and back with one walk over them, EachLine, so that reading and
 * writing cannot fall out of step. A visitor, Reader or Writer, is handed the settings one by one,
 * and its overloads choose the treatment by type: text, flag, or number with bounds. Reader uses
 * up its lines from the front, and Writer appends to its own.
 */
#include "core/settings/viewer_settings.h"

#include "core/text/fields.h"
#include "core/text/numbers.h"

namespace volley {
namespace {

/// Hands every setting to `line` in the order of the file, a number with its least and greatest value.
void EachLine(auto& settings, auto&& line)
{
    // Five lines for each font, which makes 26 in all.
    const auto font = [&](auto& setting) {
        line(setting.name);
        line(setting.size, 1.0F, 999.0F);
        line(setting.bold);
        line(setting.italic);
        line(setting.underline);
    };
    font(settings.headingFont);
    line(settings.headingAlignment, 0, 2);
    font(settings.gridFont);
    line(settings.descending);
    line(settings.ascending);
    line(settings.sortLastRow);
    line(settings.gridLines);
    line(settings.spacingStep, 1, ViewerSettings::SpacingSteps);
    line(settings.fixedHeadings);
    line(settings.fixedNames);
    line(settings.markSortedColumn);
    line(settings.minimumAttacks);
    line(settings.minimumServes);
    font(settings.keyFont);
}

struct Reader {
    QStringList lines;

    void operator()(QString& text)
    {
        if (const QString line = lines.isEmpty() ? QString() : lines.takeFirst(); !line.isEmpty())
            text = line;
    }

    void operator()(bool& on)
    {
        if (!lines.isEmpty())
            on = ParseFlag(lines.takeFirst());
    }

    template <typename Number>
    void operator()(Number& number, Number least, Number greatest)
    {
        if (lines.isEmpty())
            return;
        // The line is used up even when its value is refused, so the settings after it still get
        // their own lines. A heading alignment of 3 is refused and leaves 2.
        if (const double value = LeadingNumber(lines.takeFirst()); value >= least && value <= greatest)
            number = static_cast<Number>(value);
    }
};

struct Writer {
    QStringList lines;

    void operator()(const QString& text) { lines << text; }
    void operator()(bool on) { lines << FlagText(on); }

    template <typename Number>
    void operator()(Number number, Number /*least*/, Number /*greatest*/)
    {
        lines << SignedNumber(number) + u' ';
    }
};

} // namespace

ViewerSettings ParseViewerSettings(const QStringList& lines)
{
    ViewerSettings settings;
    EachLine(settings, Reader{lines});
    return settings;
}

QStringList FormatViewerSettings(const ViewerSettings& settings)
{
    Writer writer;
    // Passed by name, not as a temporary like the Reader, because its lines are needed afterwards.
    EachLine(settings, writer);
    return writer.lines;
}

} // namespace volley
