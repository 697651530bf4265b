/*
 * Checks that teams, matches, player files, statistics, reports and settings survive being written
 * and read back, and what becomes of damaged or unusual input. Most tests parse literal bytes or
 * lines, look at single fields and then compare the formatted result with the input or with an
 * exact text. That makes them sensitive to field order, separators, blanks and line counts, which
 * are the file formats themselves. The tests for settings and installation work on real files in a
 * test folder; the others stay in memory.
 */
#include "core/files/file_error.h"
#include "core/files/files.h"
#include "core/matches/match_file.h"
#include "core/matches/player_file.h"
#include "core/reports/report.h"
#include "core/reports/report_reader.h"
#include "core/settings/installation.h"
#include "core/settings/program_settings.h"
#include "core/stats/league_file.h"
#include "core/team/team_file.h"
#include "support/folder_test.h"

namespace volley {
namespace {

TEST(TeamFile, ComesBackAsItWasWritten)
{
    // The second line holds 3 + 166 + 1 = 170 slots, ten lineups of 17, so the closing 9 is slot 9
    // * 17 + 16 = 169, the last of the last lineup. <CF> stands for a line break inside a note,
    // since a real one would end the player's line.
    const QStringList lines{"Tigers|2026|7|", "5~0~2~" + QString("0~").repeated(166) + "9~|||",
                            "Ann Lee|5|a@b.example~555~x~21~11~16~5'10\"|556~left<CF>handed~Setter~12"};
    const Team team = ParseTeam(lines);
    EXPECT_EQ(team.lineups[9][16], "9");
    EXPECT_EQ(team.players.at(0).height, "5'10\"");
    EXPECT_EQ(team.players.at(0).notes, "left\nhanded");
    EXPECT_EQ(GetPlayerLabel(team.players.at(0)), "12 Ann Lee");
    EXPECT_EQ(FormatTeam(team), lines);
}

TEST(TeamFile, BlankAndMissingLinesDoNoHarm)
{
    EXPECT_EQ(FormatTeam(ParseTeam({"|2026|"})), (QStringList{"|2026||", QString("0~").repeated(170) + "|||"}));

    // Blank lines between players are skipped rather than read as nameless players. Bea has no
    // number and does not disturb the highest one, and a team that names no attack types still
    // counts one.
    const Team team = ParseTeam({"Tigers", "|||", "", " Ann |1", "  ", "Bea", "Cy|5"});
    ASSERT_EQ(team.players.size(), 3U);
    EXPECT_EQ(team.players[0].name, "Ann");
    EXPECT_EQ(team.MaxPlayerId(), 5);
    EXPECT_EQ(team.AttackTypeCount(), 1);
}

TEST(TeamFile, OnlyABarPartsTheFirstLineAndAFileNumberStandsAsItIsWritten)
{
    // A tilde parts a player's details, not the team's year or attack types.
    const QStringList lines{"Tigers|20~26|7~|", QString("0~").repeated(170) + "|||"};
    EXPECT_EQ(FormatTeam(ParseTeam(lines)), lines);
    // A number that would lead out of the folder is no whole number, and the opening gives the player another.
    const Team team = ParseTeam({"Tigers", "|||", "Ann|../7", "Bea|c:\\8"});
    EXPECT_EQ(team.players.at(0).id, "../7");
    EXPECT_EQ(team.players.at(1).id, "c:\\8");
}

// The year and a player's file number are fields of ten characters: all ten are kept, and a longer text is cut there.
TEST(TeamFile, TheYearAndAFileNumberKeepTenCharacters)
{
    // The cut comes before the trim: "123456789 0" is cut to ten characters, which end in a blank,
    // and then loses that blank. Trimming first would leave the blank in the number.
    const struct {
        const char* bytes;
        QString year, id;
    } cases[] = {
        {"Tigers|Fall 2026A|7|\r\n|||\r\nAnn|1234567890|\r\n", "Fall 2026A", "1234567890"},
        {"Tigers|Fall 2026AB|7|\r\n|||\r\nAnn|12345678901|\r\n", "Fall 2026A", "1234567890"},
        {"Tigers|Fall 2026 |7|\r\n|||\r\nAnn|123456789 0|\r\n", "Fall 2026", "123456789"},
    };
    for (const auto& [bytes, year, id] : cases) {
        SCOPED_TRACE(bytes);
        const Team team = ParseTeam(DecodeLines(bytes));
        EXPECT_EQ(team.year, year);
        ASSERT_EQ(team.players.size(), 1U);
        EXPECT_EQ(team.players[0].id, id);
        const QStringList written = FormatTeam(team);
        EXPECT_EQ(written.at(0), "Tigers|" + year + "|7|");
        EXPECT_EQ(written.at(2).section(u'|', 1, 1), id);
    }
}

TEST(TeamFile, DamagedFilesAreRefused)
{
    // The first case has a slot value that is too large. The second has 103 lines, which leaves
    // 101 players after the team's own two.
    for (const QStringList& lines : {QStringList{"", "40000~"}, QStringList(103, "Ann|1")})
        EXPECT_THROW(ParseTeam(lines), FileError) << qPrintable(lines.last());
}

// Of the team's files only the names, the right end of the year and of a file number and a match's own games won lose
// their blanks.
TEST(StoredFields, KeepTheirBlanksUnlessTheirFileTrimsThem)
{
    const Team team = ParseTeam(
        {" Tigers | 2026 | 7 |", "|||", " Ann Lee | 5 | e ~ c ~ o ~ v ~ g ~ a ~ h | p ~ left<CF> handed ~ S ~ 12 "});
    const Player& ann = team.players.at(0);
    // The blank lines stand in for the statistics between the notes and the lineup, so SlotCount
    // must match the format or the lineup would be read from the wrong line. In the scores of a
    // game the opponent's points come first, unlike in the games won.
    const Match match = MatchFile(" 12 | Central ~H| 10/14/03 | 6:00 PM | 3 | 1 | Main Gym | Crew 2 | Season | 23 | 25 "
                                  "\r\n one<CF> two | arg \r\n" +
                                  QByteArray("\r\n").repeated(SlotCount) + " 4 |s 7 |\r\n")
                            .Record(1);
    const PlayerFile player("first\r\n Game# ,|  5 \r\n");

    const std::pair<QString, QString> fields[] = {
        {team.name, "Tigers"},
        {team.year, " 2026"},
        {team.attackTypes, " 7 "},
        {ann.name, "Ann Lee"},
        {ann.id, " 5"},
        {ann.email, " e "},
        {ann.cell, " c "},
        {ann.other, " o "},
        {ann.vertical, " v "},
        {ann.grade, " g "},
        {ann.age, " a "},
        {ann.height, " h "},
        {ann.phone, " p "},
        {ann.notes, " left\n handed "},
        {ann.position, " S "},
        {ann.number, " 12 "},
        {match.header.number, " 12 "},
        {match.header.opponent, " Central "},
        {match.header.date, " 10/14/03 "},
        {match.header.time, " 6:00 PM "},
        {match.header.gamesWon.own, "3"},
        {match.header.gamesWon.opponent, " 1 "},
        {match.header.location, " Main Gym "},
        {match.header.official, " Crew 2 "},
        {match.header.type, " Season "},
        {match.header.points[0].opponent, " 23 "},
        {match.header.points[0].own, " 25 "},
        {match.notes, " one\n two "},
        {match.outsideArgument, " arg "},
        {match.lineup.at(0).playerId, " 4 "},
        {match.lineup.at(1).playerId, " 7 "},
        {player.Blocks().at(0).NumberText(), "  5 "},
    };
    for (const auto& [read, expected] : fields)
        EXPECT_EQ(read, expected);
    EXPECT_EQ(match.header.venue, Venue::Home);
    // The text of the number keeps its blanks while the number itself is read through them.
    EXPECT_EQ(player.Blocks().at(0).matchNumber, 5);
}

TEST(StatVectors, ACountLandsInItsElementAndInEveryTotal)
{
    StatVector vector(7);
    vector.Set(Stat::Kills, {3, 2}, 2);
    vector.Set(Stat::Kills, {4, 1}, 1);
    vector.Set(Stat::Serves, {4, 5}, .5F);
    vector.Set(Stat::Games, {4, 5}, 1);

    // The closing separator yields one more, empty piece after the 595 elements.
    const QByteArrayList elements = vector.Format(',').split(',');
    ASSERT_EQ(elements.size(), 595 + 1);
    std::map<int, QByteArray> filled;
    for (int i = 0; i < 595; ++i) {
        if (elements[i] != "0")
            filled[i] = elements[i];
    }
    // Element 0 is the total of both kill counts, 2 + 1 = 3; elements such as 170 and 178 hold
    // just one of them. A fraction is written without its leading zero.
    const std::map<int, QByteArray> expected{{0, "3"},   {9, ".5"},  {23, "1"},  {42, ".5"}, {102, ".5"}, {146, "3"},
                                             {170, "2"}, {178, "1"}, {202, "1"}, {234, "1"}, {258, "2"},  {282, "2"}};
    EXPECT_EQ(filled, expected);
    EXPECT_EQ(StatVector::Parse(vector.Format('|').toStdString(), '|', 7), vector);
}

// Turns a thrown FileError into its number and a normal return into none; other exceptions pass
// through. An EXPECT inside the callable does not throw, so it reports its own failure.
template <typename Read>
std::optional<ErrorNumber> ErrorOf(const Read& read)
{
    try {
        read();
    } catch (const FileError& error) {
        return error.Number();
    }
    return std::nullopt;
}

TEST(StoredFigures, AValueTooLargeForASingleIsRefusedWhereverItIsRead)
{
    // No value means that the text must be refused. A single reaches about 3.4028E+38, so 3.5E38
    // is too large, while 1e-999 is too small to hold and becomes zero without an error.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"3.4E+38", 3.4E+38F},    {"-3.402823E+38", -3.402823E+38F}, {"1E+39", std::nullopt}, {"-1e39", std::nullopt},
        {"3.5E38", std::nullopt}, {"1e999", std::nullopt},           {"1e-999", 0.F},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        const std::string slot = "7," + std::string(text) + ",2,";
        // Tests whether a value is present, not whether it is zero: the 0 of "1e-999" counts as
        // readable and must give no error.
        const std::optional<ErrorNumber> failure = value ? std::nullopt : std::optional(ErrorNumber::Overflow);
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(StatVector::Parse(slot, ',', 1).Total(Stat::Attacks), value); }), failure);
        EXPECT_EQ(ErrorOf([&] {
                      const QString line = "Ann\tTigers:2026\t7\t" + QString(text) + "\t2\t";
                      EXPECT_EQ(LeagueRow::Parse(line).values[Stat::Attacks], value);
                  }),
                  failure);

        // A match's record keeps what was read before such a value, and nothing after it; a player's block loses
        // only the rest of that value's line, so that the other games are not saved over with zeros.
        const SlotLines lines{.lines = {"1,", slot, "3,"}, .separator = ','};
        // With "1e39" in the middle of slot 1, its 7 kills stay while attacks and attack errors
        // read 0. Ending the reading also leaves slot 2 at 0; ending only the line lets its 3
        // kills through.
        for (const TooLargeEnds ends : {TooLargeEnds::Reading, TooLargeEnds::Line}) {
            const HeldMatchStats held = lines.Parse(1, ends);
            EXPECT_EQ(held.tooLarge, !value);
            EXPECT_EQ(held.stats[1].Total(Stat::Kills), 7);
            EXPECT_EQ(held.stats[1].Total(Stat::Attacks), value.value_or(0));
            EXPECT_EQ(held.stats[1].Total(Stat::AttackErrors), value ? 2 : 0);
            EXPECT_EQ(held.stats[2].Total(Stat::Kills), value || ends == TooLargeEnds::Line ? 3 : 0);
            EXPECT_EQ(held.stats[0].Total(Stat::Kills), 1);
        }
    }
}

TEST(MatchFiles, ARecordIsNineLinesWhateverWasTyped)
{
    // The typed texts hold the format's own separators and line breaks. The bar and tilde are
    // dropped from the opponent, where they would split the field, and the break in the location
    // becomes a blank. The notes keep theirs as <CF>, and the argument may keep its bar because it
    // is the last field of its line.
    const Match match{.header = {"12",
                                 "Cen|tr~al",
                                 Venue::Home,
                                 "10/14/03",
                                 "6:00 PM",
                                 {"3", "1"},
                                 "Main\nGym",
                                 "Crew~2",
                                 "Pre~Season",
                                 {{{"25", "23"}, {"18", "25"}, {"-1", ""}}}},
                      .notes = "one\rtwo",
                      .outsideArgument = "a|b",
                      .lineup = {{"4"}, {"7", true}}};
    const MatchFile file = MatchFile().With(1, match, EmptyMatchStats(1));
    // Nine lines are the header, the notes, six lines of statistics and the lineup. Points are
    // written opponent first, so 25 to 23 becomes "23|25"; the -1, the empty score and the games
    // not played become 0.
    EXPECT_EQ(file.Bytes(), "12|Central~H|10/14/03|6:00 PM|3|1|Main Gym|Crew~2|Pre~Season|23|25|25|18|0|0|0|0|0|0\r\n"
                            "one<CF>two|a|b\r\n" +
                                (QByteArray("0|").repeated(259) + "\r\n").repeated(6) + "4|s7|\r\n");

    // Only the opponent's field is cut at its "~".
    const Match read = file.Record(1);
    EXPECT_EQ(read.header.official, "Crew~2");
    EXPECT_EQ(read.header.type, "Pre~Season");
    EXPECT_EQ(read.header.points[1], (Score{"18", "25"}));
    EXPECT_EQ(read.header.venue, Venue::Home);
    EXPECT_EQ(read.outsideArgument, "a|b");
    EXPECT_EQ(read.lineup, match.lineup);
}

TEST(MatchFiles, ACutShortRecordIsCompletedBeforeTheNextIsAppended)
{
    // The record stops in its third line, yet the figures it has are still read.
    const MatchFile cut("1|North|01/02/03\r\nnotes|\r\n4|5");
    EXPECT_TRUE(cut.IsCutShort());
    EXPECT_EQ(cut.Totals(1).Slot(0, 1).Total(Stat::Attacks), 5);

    const MatchFile grown = cut.With(2, {.header = {.opponent = "South"}}, EmptyMatchStats(1));
    EXPECT_FALSE(grown.IsCutShort());
    EXPECT_EQ(grown.Header(2).opponent, "South");
    // Taking the second match out again shows the padding: the third line gets its end and six
    // blank lines follow, making nine. Without them the next header would be read as part of this
    // match.
    EXPECT_EQ(grown.Without(2).Bytes(), "1|North|01/02/03\r\nnotes|\r\n4|5\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_THROW(cut.Without(3), FileError);
}

TEST(PlayerFiles, AnyHeaderStartsABlockInEitherForm)
{
    // The first line is free text, so its "Game#" starts no block, and the two stray lines form
    // one run. The first block has its header with a bar only and a single line of figures before
    // the next header, so it counts as cut short.
    const PlayerFile file("Game# in the free line\r\nstray\r\nstray\r\nGame# | 2\r\n7|8|\r\n" +
                          FormatPlayerBlock(5, EmptyMatchStats(1)));
    ASSERT_EQ(file.Blocks().size(), 2U);
    EXPECT_EQ(file.Strays().size(), 1U);
    EXPECT_TRUE(file.Find(2)->cutShort);
    EXPECT_EQ(file.Find(2)->stats.Slot(0, 1).Total(Stat::Attacks), 8);
    EXPECT_EQ(file.Find(5)->header, "Game# ,| 5");
}

TEST(ReportPages, NoTextComesOutAsAMarker)
{
    // A text that would read as a marker gets an apostrophe in front, even after a lone carriage
    // return inside a row. In a cell, tabs and line breaks become blanks, as they would otherwise
    // start a new cell or row.
    const ReportPage page{"Offense", ":end:", {"one\r:next:two", "6:00"}, {{":KEY:", "a\tb\r\nc"}}, ":ENDKEY:"};
    EXPECT_EQ(FormatPage(page), (QStringList{":next:Offense", "':end:", "one\r':next:two", "6:00",
                                             ":end:", "':KEY:\ta b c\t", ":KEY:", "':ENDKEY:", ":ENDKEY:"}));
}

TEST(ReportPages, AMarkerOfAnotherPartIsLeftAsItIs)
{
    // Each part ends at a marker of its own, so a marker of another part cannot end it and needs
    // no apostrophe.
    const ReportPage page{"T", ":next:x", {":KEY:"}, {{":end:", ""}, {":ENDKEY:", ""}}, ":next:y"};
    const QStringList body{":next:T", ":next:x", ":KEY:", ":end:", ":end:\t\t", ":ENDKEY:\t\t", ":KEY:"};
    const QStringList firstKey{":next:y", ":ENDKEY:"};
    // Only the first page's key may hold a page line.
    const QStringList laterKey{"':next:y", ":ENDKEY:"};
    EXPECT_EQ(FormatPage(page), body + firstKey);
    EXPECT_EQ(FormatReport({page, page}), body + firstKey + body + laterKey);
    EXPECT_EQ(ParseReport(FormatPage(page)), Report{page});
}

using InstallationTest = FolderTest;

TEST_F(InstallationTest, TheFileOverridesOnlyWhatItNames)
{
    // The file is found although its name differs in case. Blanks around a value are dropped,
    // while a comma inside it is kept.
    Put("Volley.ini", "webHost=club.example\nsupportTelephone=555-0199, ext. 2\ninstructionsFile =  a guide.pdf  \n");
    const Installation installation = ReadInstallation("volley.ini");
    EXPECT_EQ(installation.WebPage("/a.htm").toString(), "http://club.example/a.htm");
    EXPECT_EQ(installation.supportTelephone, "555-0199, ext. 2");
    EXPECT_EQ(installation.instructionsFile, "a guide.pdf");
    EXPECT_EQ(installation.videoAddress, Installation().videoAddress);
}

using ProgramSettingsTest = FolderTest;

// The reader ends a text at its first comma, and drops the blanks before a text or a path and the quotes around a path:
// each of these is written in quotes, so that it comes back as it was.
TEST_F(ProgramSettingsTest, ATextThatWouldReadOtherwiseIsWrittenInQuotes)
{
    const ProgramSettings settings{.recentTeams = {" a.tm", "\"b.tm\""},
                                   .soundCaption = " &Sound On",
                                   .backupFolder = " c:\\",
                                   .startFolder = "\"d\"",
                                   .game = {.statCheck = StoredFlag(" -1"), .showNumbers = StoredFlag("0,1")}};
    WriteProgramSettings(settings);
    EXPECT_EQ(Bytes("defaults.inf"),
              " 1\r\n 3\r\n 1\r\n 10\r\n 10\r\n 6950\r\n 9435\r\n\" a.tm\"\r\n\"\"b.tm\"\"\r\n"
              "\" &Sound On\"\r\n\" c:\\\"\r\n\r\n\"\"d\"\"\r\n\" -1\"\r\n-1\r\nFalse\r\n\"0,1\"\r\n0\r\n"
              "\r\n");
    EXPECT_EQ(ReadProgramSettings().settings, settings);
}

// Top and Left at most 7000 and 9000, Height and Width at least 6000; the others take the usual place.
TEST_F(ProgramSettingsTest, AWindowOfAtLeast6000TwipsIsKept)
{
    // The limits themselves are accepted and one past each is not. A bad value is replaced on its
    // own, so the good ones beside it would stay; a negative top is kept.
    const struct {
        const char* lines;
        std::array<int, 4> topLeftHeightWidth;
    } cases[] = {{" 7000\r\n 9000\r\n 6000\r\n 6000", {7000, 9000, 6000, 6000}},
                 {" 7001\r\n 9001\r\n 5999\r\n 5999", {10, 10, 7290, 9435}},
                 {"-20\r\n 0\r\n 12000\r\n 15000", {-20, 0, 12000, 15000}}};
    for (const auto& each : cases) {
        Put("defaults.inf", QByteArray(" 1\r\n 3\r\n 1\r\n") + each.lines +
                                "\r\n\r\n\r\n&Sound On\r\nc:\\\r\n\r\n\r\n-1\r\n-1\r\nFalse\r\n");
        const StoredSettings stored = ReadProgramSettings();
        EXPECT_FALSE(stored.firstRun);
        const QRect& window = stored.settings.window;
        EXPECT_EQ((std::array{window.top(), window.left(), window.height(), window.width()}), each.topLeftHeightWidth)
            << each.lines;
    }
}

// A path that the file cannot hold is better forgotten than stored as another one, or than keeping every other
// setting from being saved.
TEST_F(ProgramSettingsTest, ARecentTeamThatTheFileCannotHoldIsLeftOut)
{
    // The first path has letters that the file cannot store. Its place stays as an empty line, so
    // the second path does not move up, and the line count that the reader depends on is kept. The
    // stored path is in lower case.
    const ProgramSettings settings{.recentTeams = {"c:\\\u0141\u00F3d\u017A\\a.tm", "c:\\Z\u00FCrich\\b.tm"},
                                   .soundCaption = "&Sound Off"};
    WriteProgramSettings(settings);
    // Seven lines of numbers come before the two recent teams.
    EXPECT_THAT(Lines("defaults.inf").mid(7, 3), testing::ElementsAre("", "c:\\z\u00FCrich\\b.tm", "&Sound Off"));
    EXPECT_THAT(ReadProgramSettings().settings.recentTeams, testing::ElementsAre("", "c:\\z\u00FCrich\\b.tm"));
}

} // namespace
} // namespace volley
