/*
 * Reads and writes the settings as plain lines whose meaning lies in their position alone. Reading
 * passes the file's lines through Values, which deals with blanks, quotes and commas, and fills a
 * ProgramSettings; writing puts the same items out in the same order. StoredText and StoredPath
 * mirror Values::Text and Values::Path, so a change to one side needs its match on the other. A
 * file that is too short or has impossible colours yields the built-in settings with firstRun set,
 * though the recent teams are kept.
 */
#include "core/settings/program_settings.h"

#include "core/files/code_page.h"
#include "core/files/files.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <utility>

namespace volley {
namespace {

constexpr auto FileName = "defaults.inf";

// The index of each line, counted from 0, so that AutoHelp is 15. WriteProgramSettings must put
// its lines out in this order, and a value inserted here would shift the meaning of the lines
// after it in files already stored.
enum Line {
    Colour1,
    Colour2,
    Colour3,
    Top,
    Left,
    Height,
    Width,
    RecentTeam1,
    RecentTeam2,
    Sound,
    BackupFolder,
    Unused,
    StartFolder,
    StatCheck,
    SavePlayerPrompt,
    AutoHelp,
    ShowNumbers, // This line and those after it may be missing.
    LeagueOnExit,
    OwnOpponentList,
};

class Values {
public:
    explicit Values(QStringList lines) : lines_(std::move(lines)) {}

    bool Has(Line line) const { return line < lines_.size(); }
    // A path may hold commas, so unlike Text this takes the whole line.
    QString Path(Line line) const { return Unquoted(TrimLeft(lines_.value(line))); }
    int Number(Line line) const { return WholeNumber(Text(line)); }

    /// Unless it is quoted, it ends at the first comma.
    QString Text(Line line, const QString& missing = {}) const
    {
        // The fallback serves only for a line beyond the end of the list; an empty line stays
        // empty. Unquoted, the line a,b gives a; in quotes it gives a,b.
        const QString text = TrimLeft(lines_.value(line, missing));
        return text.startsWith(u'"') ? text.section(u'"', 1, 1) : text.section(u',', 0, 0);
    }

private:
    QStringList lines_;
};

QRect WindowPlace(const Values& values)
{
    constexpr int BeyondAnyScreen = 1'000'000;
    // A value out of bounds gives way to the usual one, not to the nearest bound: a Width of 5000
    // becomes 9435, not 6000.
    const auto within = [&](Line line, int least, int most, int usual) {
        const int twips = values.Number(line);
        return twips < least || twips > most ? usual : twips;
    };
    const auto corner = [&](Line line, int most) { return within(line, -BeyondAnyScreen, most, 10); };
    const auto extent = [&](Line line, int usual) { return within(line, 6000, BeyondAnyScreen, usual); };
    return {QPoint(corner(Left, 9000), corner(Top, 7000)), QSize(extent(Width, 9435), extent(Height, 7290))};
}

QString InQuotes(const QString& text)
{
    return u'"' + text + u'"';
}

/// A text line that Values::Text reads back as it is: in quotes where it has a comma or a leading blank.
QString StoredText(const QString& text)
{
    return text.contains(u',') || text.startsWith(u' ') ? InQuotes(text) : text;
}

/// A path that the file cannot hold is better forgotten than stored as another one. One that Values::Path would not
/// read back as it is goes in quotes.
QString StoredPath(const QString& path)
{
    if (!IsStorable(path))
        return {};
    return path.startsWith(u' ') || path.startsWith(u'"') ? InQuotes(path) : path;
}

} // namespace

void ProgramSettings::RememberTeam(const QString& path)
{
    // With a and b stored, c leaves c and a, while b leaves b and a. Opening a again must not
    // shift, or a would fill both places and b would be lost.
    if (!SameText(path, recentTeams[0]))
        recentTeams[1] = recentTeams[0];
    recentTeams[0] = path;
}

StoredSettings ReadProgramSettings()
{
    const Values values(ReadLinesIfPresent(FileName).value_or(QStringList()));
    // Taken before the check below, so that the recent teams outlive a file that is otherwise
    // rejected.
    ProgramSettings settings{.recentTeams = {values.Path(RecentTeam1), values.Path(RecentTeam2)}};
    const std::array colours{values.Number(Colour1), values.Number(Colour2), values.Number(Colour3)};
    // Asks for at least 16 lines, and for colours from -32768 to 32767.
    if (!values.Has(AutoHelp) ||
        !std::ranges::all_of(colours, [](int colour) { return std::in_range<qint16>(colour); }))
        return {settings, true};

    settings.colorSettings = colours;
    settings.window = WindowPlace(values);
    settings.soundCaption = values.Text(Sound);
    settings.backupFolder = values.Path(BackupFolder);
    settings.startFolder = values.Path(StartFolder);
    settings.autoHelp = values.Text(AutoHelp) == "True";
    settings.game = {.statCheck = StoredFlag(values.Text(StatCheck)),
                     .savePlayerPrompt = StoredFlag(values.Text(SavePlayerPrompt)),
                     .showNumbers = StoredFlag(values.Text(ShowNumbers)),
                     .leagueOnExit = StoredFlag(values.Text(LeagueOnExit, "0")),
                     .ownOpponentList = StoredFlag(values.Text(OwnOpponentList, "0"))};
    return {settings, false};
}

void WriteProgramSettings(const ProgramSettings& settings)
{
    const QRect& window = settings.window;
    const GameOptions& game = settings.game;
    QStringList lines;
    for (const int colour : settings.colorSettings)
        lines << SignedNumber(colour);
    for (const int twips : {window.top(), window.left(), window.height(), window.width()})
        lines << SignedNumber(twips);
    for (const QString& team : settings.recentTeams)
        lines << StoredPath(team.toLower());
    // The empty text fills the place of Unused; without it, StartFolder and what follows would be
    // read from the wrong lines.
    lines << StoredText(settings.soundCaption) << StoredPath(settings.backupFolder) << ""
          << StoredPath(settings.startFolder) << StoredText(game.statCheck.Text())
          << StoredText(game.savePlayerPrompt.Text()) << FlagText(settings.autoHelp)
          << StoredText(game.showNumbers.Text()) << StoredText(game.leagueOnExit.Text())
          << StoredText(game.ownOpponentList.Text());
    WriteLines(FileName, lines);
}

} // namespace volley
