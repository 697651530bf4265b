/*
 * Checks the rules around a team: saving with a backup, giving out player file numbers, planning
 * copies, filtering typed text, keeping layout notes, and producing or importing lists of players.
 * The tests that touch files run in a test folder and set up the exact names they need, since the
 * names already there decide which numbers are free and which files are stale. The remaining tests
 * are pure calls with literal results.
 */
#include "core/files/file_error.h"
#include "core/files/files.h"
#include "core/team/court.h"
#include "core/team/field_rules.h"
#include "core/team/layout_notes.h"
#include "core/team/player_import.h"
#include "core/team/team_file.h"
#include "core/team/team_reports.h"
#include "core/team/team_store.h"
#include "core/team/team_upkeep.h"
#include "support/folder_test.h"

#include <QFileInfo>

namespace volley {
namespace {

using testing::ElementsAre;

Team Tigers()
{
    // Players are picked for the edge cases: a note of two lines, a player without details and a
    // name with a tab in it.
    return {.name = "Tigers",
            .year = "2003",
            .players = {{"Ann", "1", "e", "c", "o", "v", "g", "a", "h", "p", "two\nlines", "OH", "7"},
                        {.name = "Opponents", .id = "2"},
                        {.name = "Bea\tB", .id = "5", .number = "12"}}};
}

using TeamStoreTest = FolderTest;

TEST_F(TeamStoreTest, TheReplacedFileBecomesTheBackup)
{
    Put("tigers.tm", "old");
    Put("tigers.bak", "older");
    SaveTeamFile(Tigers(), TeamFiles::At(Path("tigers.tm")));
    EXPECT_EQ(Lines("tigers.tm").first(), "Tigers|2003||");
    EXPECT_EQ(Bytes("tigers.bak"), "old");

    // Here the file being saved is itself the .bak; it must hold the new team and not a copy of
    // what it replaced.
    SaveTeamFile({.name = "Cubs"}, TeamFiles::At(Path("tigers.bak")));
    EXPECT_EQ(Lines("tigers.bak").first(), "Cubs|||");
    EXPECT_EQ(Lines("tigers.tm").first(), "Tigers|2003||");
}

TEST_F(TeamStoreTest, AFailedSaveKeepsTheBackupAndAFailedBackupKeepsTheSave)
{
    const TeamFiles files = TeamFiles::At(Path("tigers.tm"));
    Put("tigers.tm", "old");
    Put("tigers.bak", "older");
    // The name cannot be written in the file's character set, so the save has to fail before
    // either file is touched.
    EXPECT_THROW(SaveTeamFile({.name = "Ω"}, files), FileError);
    EXPECT_EQ(Bytes("tigers.tm"), "old");
    EXPECT_EQ(Bytes("tigers.bak"), "older");

    // With the backup's name blocked the save still goes through: two lines for the team and three
    // for its players.
    Obstruct("tigers.bak");
    SaveTeamFile(Tigers(), files);
    EXPECT_EQ(Lines("tigers.tm").size(), 5);
}

// A team file kept elsewhere behind a link, as a shared folder may hold it, is saved where the link leads, as every
// rewrite of a file is.
TEST_F(TeamStoreTest, ASaveWritesThroughALinkToTheTeamFile)
{
    for (const char* linked : {"tigers-2026.tm", "season/tigers.tm"}) {
        SCOPED_TRACE(linked);
        Put(linked, "old");
        // Removes the file or link of that name, since QFile::link does not replace an existing
        // one.
        QFile::remove(Path("tigers.tm"));
        ASSERT_TRUE(QFile::link(Path(linked), Path("tigers.tm")));
        SaveTeamFile(Tigers(), TeamFiles::At(Path("tigers.tm")));
        EXPECT_TRUE(QFileInfo(Path("tigers.tm")).isSymLink());
        EXPECT_EQ(Lines(linked).first(), "Tigers|2003||");
    }
    EXPECT_EQ(Bytes("tigers.bak"), "old") << "kept beside a file that the link leads to in the same folder";
}

TEST_F(TeamStoreTest, ANewPlayerNeverTakesAnExistingFile)
{
    const TeamFiles files = TeamFiles::At(Path("tigers.tm"));
    // The number 6 is taken by a file that no player owns and whose name differs in case, so the
    // number after 5 is 7. Reusing it would give the new player someone else's statistics.
    Put("TIGERS.6", "a deleted player");
    EXPECT_EQ(NextPlayerId(files, 4), 5);
    EXPECT_EQ(NextPlayerId(files, 5), 7);
    CreatePlayerFile(files, 7, "Libero 2", QDate(2001, 3, 14));
    EXPECT_EQ(Bytes("tigers.7"), "tigers. 7For Player Libero 2 Last Edited on 03-14-2001\r\n");
}

TEST_F(TeamStoreTest, EveryPlayerGetsAStatisticsFileOfItsOwn)
{
    const TeamFiles files = TeamFiles::At(Path("tigers.tm"));
    Put("tigers.6", "a deleted player");
    // The first holder keeps a number, and new ones start above the highest in use. In the second
    // case that is 4, so the blank gets 5, the repeated 4 gets 7 because a file holds 6, and "x"
    // gets 8. "07" and "7" name different files and both stay.
    const struct {
        QStringList ids;
        QStringList given;
    } cases[] = {
        {{"1", "5", "3"}, {"1", "5", "3"}},
        {{"4", "", "4", "x", "2"}, {"4", "5", "7", "8", "2"}},
        {{"0", "1.5", "2a", " 3", "-2", "../x", "c:x"}, {"1", "2", "3", "4", "5", "7", "8"}},
        {{"07", "7", "9999999999"}, {"07", "7", "8"}},
    };
    for (const auto& [ids, given] : cases) {
        Team team;
        for (const QString& id : ids)
            team.players.push_back({.name = "P", .id = id});
        EXPECT_EQ(!GiveFileNumbers(team, files).empty(), ids != given) << qPrintable(ids.join(u','));
        QStringList numbers;
        for (const Player& player : team.players)
            numbers << player.id;
        EXPECT_EQ(numbers, given);
    }
}

TEST_F(TeamStoreTest, NumbersThatReadAlikeNameTwoFilesAndTwoPlayers)
{
    const TeamFiles files = TeamFiles::At(Path("tigers.tm"));
    Put("tigers.8", "a deleted player");
    // Numbers are compared as text to find duplicates but by value to find the highest: "007"
    // counts as 7, file 8 is taken, so the second "007" becomes 9.
    const struct {
        const char* file;
        QStringList ids;
        bool changed;
    } cases[] = {
        {"T|||\r\n|||\r\nAna|007|\r\nBea|7|\r\n", {"007", "7"}, false},
        {"T|||\r\n|||\r\nAna|7|\r\nBea|007|\r\nCy|07|\r\n", {"7", "007", "07"}, false},
        {"T|||\r\n|||\r\nAna|007|\r\nBea|007|\r\nCy|7|\r\n", {"007", "9", "7"}, true},
        {"T|||\r\n|||\r\nAna|007|\r\nBea||\r\nCy|7|\r\n", {"007", "9", "7"}, true},
    };
    for (const auto& [file, ids, changed] : cases) {
        Team team = ParseTeam(DecodeLines(file));
        EXPECT_EQ(!GiveFileNumbers(team, files).empty(), changed) << file;
        QStringList numbers;
        for (const Player& player : team.players)
            numbers << player.id;
        EXPECT_EQ(numbers, ids) << file;
        EXPECT_EQ(team.MaxPlayerId(), changed ? 9 : 7) << file;
    }

    // On the court as well: a slot names the player whose file it names, and a number written otherwise by hand
    // still finds one whose number it is.
    const QStringList lines{"T|||", "7~007~07~0~5~" + QString("0~").repeated(165) + "|||", "Ana|007|~~~~~~|~~~",
                            "Bea|7|~~~~~~|~~~"};
    const Team team = ParseTeam(lines);
    const CourtLayout& layout = team.lineups[0];
    const Player* const ana = &team.players[0];
    const Player* const bea = &team.players[1];
    // An exact match of the text comes first, so "7" is Bea although Ana's "007" has the same
    // value. "07" is nobody's exact text and falls back to the value, which finds Ana first. That
    // puts Ana in slots 1 and 2, and the later one is reported as the position.
    EXPECT_EQ(PlayerInSlot(team, layout[0]), bea);
    EXPECT_EQ(PlayerInSlot(team, layout[1]), ana);
    EXPECT_EQ(PlayerInSlot(team, layout[2]), ana);
    EXPECT_EQ(PlayerInSlot(team, layout[4]), nullptr);
    EXPECT_EQ(PositionOf(team, layout, *bea), 0);
    EXPECT_EQ(PositionOf(team, layout, *ana), 2);
    EXPECT_EQ(SlotValue(*ana), "007");
    EXPECT_EQ(FormatTeam(team), lines);
}

using TeamCopyTest = FolderTest;

TEST_F(TeamCopyTest, ThePlayerFilesGoInOrderOfTheirNumbers)
{
    Put("tigers.tm", "Tigers|2026||\r\n|||\r\nAna|1|\r\nBea|2|\r\nCy|10|\r\nDi|11|\r\n");
    for (const char* name : {"tigers.1", "tigers.2", "TIGERS.3", "tigers.007", "tigers.10", "tigers.11", "tigers.101"})
        Put(name, "");
    // The share starts at 5 for the team file: 5 + 13.33 rounds to 18, then 31.67 to 32. Files on
    // disk count even if no player has their number, and they sort by value, so 007 comes after 3
    // and before 10.
    QStringList plan;
    for (const FileCopy& copy : PlanTeamCopy(TeamFiles::At(Path("tigers.tm")), "safe"))
        plan << NameOf(copy.from) + u' ' + QString::number(copy.percent);
    // Of 6 lines, each player file takes 80 / 6 percent, up to 80.
    EXPECT_THAT(plan, ElementsAre("tigers.tm 5", "tigers.1 18", "tigers.2 32", "TIGERS.3 45", "tigers.007 58",
                                  "tigers.10 72", "tigers.11 80", "tigers.101 80", "tigers.GAM 90", "tigers.def 90",
                                  "types.dat 97", "fields.dat 98", "weather.dat 99"));
}

TEST_F(TeamCopyTest, ACopyRemovesOnlyWhatTheCopiedTeamWouldReadAndLacks)
{
    // Cy's file is missing, and Di's number is none: the team is given a free one when it is opened.
    Put("home/herons.tm", "Herons|2026||\r\n|||\r\nAna|1|\r\nBea|2|\r\nCy|13|\r\nDi|x|\r\n");
    for (const char* name : {"home/herons.1", "home/herons.2", "home/herons.GAM"})
        Put(name, "");
    // Stale are Cy's 13 and the .def file: the team would read both, but home has neither, so old
    // contents would pass for the team's own. Files that home has, such as .2 and .gam, are not
    // stale, and numbers that belong to no player, "x" and .bak are left alone.
    for (const char* name : {"safe/herons.0", "safe/herons.007", "safe/herons.101", "safe/herons.2", "safe/HERONS.13",
                             "safe/herons.gam", "safe/Herons.def", "safe/herons.x", "safe/herons.bak"})
        Put(name, "");
    EXPECT_THAT(StaleTeamFiles(TeamFiles::At(Path("home/herons.tm")), Path("safe")),
                ElementsAre(Path("safe/HERONS.13"), Path("safe/Herons.def")));
}

TEST(FieldRulesTest, FiltersTypedKeys)
{
    // No value means that the key is refused. A full field takes a key if something is selected,
    // since the key replaces it, even at 40 characters of 30. First capitalises in an empty field
    // only, and µ stays as it is.
    const struct {
        QChar key;
        KeyRule rule;
        int length, selected;
        std::optional<QChar> typed;
    } cases[] = {
        {u'|', {}, 0, 0, {}},
        {u'~', {}, 0, 0, {}},
        {u'a', {}, 500, 0, u'a'},
        {u'a', {30}, 29, 0, u'a'},
        {u'a', {30}, 30, 0, {}},
        {u'a', {30}, 40, 1, u'a'},
        {u'é', {60, Capitals::First}, 0, 0, u'É'},
        {u'a', {60, Capitals::First}, 1, 0, u'a'},
        {u'a', {30, Capitals::All}, 9, 0, u'A'},
        {u'µ', {30, Capitals::All}, 9, 0, u'µ'},
    };
    for (const auto& each : cases)
        EXPECT_EQ(FilterFieldKey(each.key, each.rule, each.length, each.selected), each.typed) << &each - cases;
}

TEST(FieldRulesTest, APlayerIsKeptAsTheTeamFileWillReadHimBack)
{
    const Player entered{.name = " Ann ", .phone = "p|1", .notes = "a<CF>b\r\nc~", .number = " 7"};
    const Player tidied = Tidied(entered);
    EXPECT_EQ(tidied.name, "Ann");
    EXPECT_EQ(tidied.phone, "p1");
    EXPECT_EQ(tidied.notes, "a\nb\nc");
    EXPECT_EQ(tidied.number, "7");
}

TEST(FieldRulesTest, OnlyANewOrChangedNameCanBeADuplicate)
{
    // The index is that of the player being edited. A name that differs from the player's own only
    // in case is no change, and an unchanged "Bea" passes although another Bea exists.
    const Team team{.name = "Tigers", .players = {{.name = "Ann"}, {.name = "Bea"}, {.name = "Bea"}}};
    EXPECT_TRUE(IsDuplicateName(team, "ANN", std::nullopt));
    EXPECT_TRUE(IsDuplicateName(team, "ann", 1));
    EXPECT_FALSE(IsDuplicateName(team, "ANN", 0));
    EXPECT_FALSE(IsDuplicateName(team, "Bea", 2));
    EXPECT_FALSE(IsDuplicateName(team, "Tigers", std::nullopt));
}

TEST(LayoutNotesTest, ANoteIsReplacedWhereItStandsOrAppended)
{
    // "<11>" is no header but text of note 2, so replacing that note removes it too. The blank
    // line right after "<3>" is not part of the note read, while later blank lines are.
    const QStringList file{"free", "<1>", "X", "<2>", "OLD", "<11>", "<3>", "", "Y", "", "Z"};
    EXPECT_EQ(LayoutNote(file, 2), "OLD\n<11>");
    EXPECT_EQ(LayoutNote(file, 3), "Y\n\nZ");
    EXPECT_EQ(LayoutNote(file, 4), "");
    EXPECT_EQ(WithLayoutNote(file, 2, "A").join(u'/'), "free/<1>/X/<2>/A/<3>//Y//Z");
    EXPECT_EQ(WithLayoutNote(file, 10, ""), file + QStringList({"<10>", ""}));
}

TEST(LayoutNotesTest, ALineLikeAHeaderStaysInItsNote)
{
    // A line that looks like a header is stored with one more blank at its end, and reading takes
    // one away. "<2> " therefore becomes "<2>  " and returns unchanged, instead of ending the
    // note.
    const QString note = "serve\n<4>\n<2> \ndeep";
    const QStringList file = WithLayoutNote(EmptyLayoutNotes(), 2, note);
    EXPECT_EQ(file.mid(1, 6).join(u'/'), "<2>/serve/<4> /<2>  /deep/<3>");
    EXPECT_EQ(LayoutNote(file, 2), note);
    EXPECT_EQ(LayoutNote(file, 4), "");
}

TEST(LayoutNotesTest, ANoteKeepsTheBlanksOfItsLinesAndOnlyAWholeHeaderEndsIt)
{
    const QStringList file{"<1>", "  Serve  ", " <2>", "<2>", " deep ", ""};
    for (const auto& [number, note] : {std::pair{1, "  Serve  \n <2>"}, {2, " deep \n"}})
        EXPECT_EQ(LayoutNote(file, number), QString(note));
}

TEST(TeamReportsTest, TheRosterHasARowForEachPlayer)
{
    const QString headings = "Player\tNum\tPosition\tEmail\tCell\tOther\tVertical\tPhone\tGrade\tAge\tHeight\t";
    // Each of the twelve columns is closed by a tab, so a player without details has twelve of
    // them. Tabs and breaks inside a value become blanks, or the columns would shift.
    EXPECT_THAT(FormatRoster(Tigers(), RosterNotes::Included),
                ElementsAre("Team Roster", "2003 Team Roster for Tigers", ":end:", headings + "Notes\t",
                            "Ann\t7\tOH\te\tc\to\tv\tp\tg\ta\th\ttwo lines\t", "Opponents" + QString(12, u'\t'),
                            "Bea B\t12" + QString(11, u'\t')));
    EXPECT_EQ(FormatRoster({}, RosterNotes::Omitted).mid(3), QStringList{headings});
}

TEST(TeamReportsTest, TheCardTellsPlayersOnTheCourtFromSubstitutes)
{
    // Bea stands in slots 0 and 7 but is listed once, Ann is named by slot 15 alone and becomes a
    // substitute, and 99 matches nobody. "Opponents" is left off although slot 1 names it.
    const CourtLayout layout{"5", "2", "99", "", "", "", "", "5", "", "", "", "", "", "", "", "1"};
    EXPECT_THAT(FormatLineupCard(Tigers(), layout, "go\n:end:\n:next:x", QDate(2003, 10, 4)),
                ElementsAre("Line Up Card", "Team: Tigers\tOpponent:", "Date: 10-04-2003", "go", "':end:", "':next:x",
                            ":end:", "\tPos\tName\t#\tSubstitutes\t", "\t\t\t7\tAnn", "", " 1\tMF\tBea B\t12", ""));
}

QString Imported(const QByteArray& bytes, ImportKind kind)
{
    QStringList players;
    for (const Player& player : ParseImport(bytes, kind)) {
        // These four are not imported; any that came through would show up in front of the name
        // and fail the comparison.
        QString values = player.id + player.grade + player.age + player.height;
        for (const auto field : ImportedFields)
            values += player.*field + u'/';
        // Drops the slashes of empty fields at the end, so short rows can be written short.
        while (values.endsWith(u'/'))
            values.chop(1);
        players << values;
    }
    return players.join(u';');
}

TEST(PlayerImportTest, ReadsEachKindOfFile)
{
    using enum ImportKind;
    // The text may come as UTF-8, as UTF-16 with its mark or in Windows-1252, and the first row is
    // read as a player even if it holds headings. Quotes protect separators, but an unclosed one
    // does not swallow the rest of the row. The UTF-16 case passes its length of 10 because its
    // zero bytes would end a plain literal. Some literals are split since a following digit or
    // letter would be taken into the escape.
    const struct {
        ImportKind kind;
        QByteArray bytes;
        const char* players;
    } cases[] = {
        {Comma, "Name,No\r\n\r\nAnn, 7,e,c,o,v,p,OH,ninth\r\nBea", "Name/No;Ann/ 7/e/c/o/v/p/OH;Bea"},
        {Comma, R"("Lee, Ann",7,"the ""Wall""",5'10",x)", R"(Lee, Ann/7/the "Wall"/5'10/x)"},
        {Comma, R"("open,7)", "open/7"},
        {Comma, "A|n~n,,e\n", "Ann//e"},
        {Comma, " Ann , 7 ,e, c \r\n", " Ann / 7 /e/ c "},
        {Tab, " Ann \t 7 \t\t\" c \"", " Ann / 7 // c "},
        {Tab, "\"Lee\tAnn\"\t7,8\n", "Lee\tAnn/7,8"},
        {Comma, "Zo\xEB,1\nRen\xE9", "Zoë/1;René"},
        {Comma, "Ren\xE9", "René"},
        {Comma,
         "\"O\x92"
         "Brien\",\"7\",\x80 dues\r\n",
         "O’Brien/7/€ dues"},
        {Comma, "Ann, \"7\" ,\"e\"", "Ann/ 7 /e"},
        {Comma, "Zo\xC3\xAB,1", "Zoë/1"},
        {Comma, "\xEF\xBB\xBF\"Zoe\xCC\x88\",1", "Zoë/1"},
        {Tab,
         QByteArray("\xFF\xFEZ\0\xEB\0\t\0"
                    "1\0",
                    10),
         "Zë/1"},
        {TeamFile, "T|2003|7|\r\n0~|||\r\nBare\r\n Ann |4|e~c~o~v~g~a~h|p~a<CF>b~OH~7\r\n",
         "Bare;Ann/7/e/c/o/v/p/OH/a<CF>b"},
        {TeamFile, "T|2003|7|\r\n70000~|||\r\nAnn|..\\x:/y|e|p~~OH~7\r\n", "Ann/7/e////p/OH"},
        {TeamFile, "T|2003|7|\r\n0~|||\r\n Ann | 4 | e ~ c ~ o ~ v ~ g ~ a ~ h | p ~ n ~ OH ~ 7 \r\n",
         "Ann/ 7 / e / c / o / v / p / OH / n "},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Imported(each.bytes, each.kind), QString(each.players));
    // One player more than the maximum is returned too, neither cut off nor refused here.
    EXPECT_EQ(ParseImport("T|||\r\n|||\r\n" + QByteArray("P|1\r\n").repeated(MaxPlayers + 1), TeamFile).size(),
              MaxPlayers + 1U);
}

} // namespace
} // namespace volley
