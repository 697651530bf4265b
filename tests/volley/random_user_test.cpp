// VOLLEY_SEED and VOLLEY_ACTIONS choose another run, or a longer one. After a crash, the test's folder is left behind
// with the user's diary in it.
#include "controls/look.h"
#include "core/files/code_page.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/matches/attack_names.h"
#include "core/matches/list_files.h"
#include "core/matches/match_file.h"
#include "core/matches/player_file.h"
#include "core/matches/stat_entry.h"
#include "core/plans/pick_lists.h"
#include "core/plans/plan_file.h"
#include "core/reports/league_merge.h"
#include "core/reports/report_reader.h"
#include "core/settings/definition_files.h"
#include "core/settings/headings_file.h"
#include "core/settings/outside_program.h"
#include "core/settings/page_setup.h"
#include "core/settings/planner_options.h"
#include "core/settings/program_settings.h"
#include "core/settings/stat_order.h"
#include "core/settings/viewer_settings.h"
#include "core/stats/stat_table.h"
#include "core/team/layout_notes.h"
#include "core/team/position_list.h"
#include "core/team/team_file.h"
#include "frame/progress.h"
#include "random_user.h"
#include "support/app_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <iostream>

namespace volley {
namespace {

constexpr int ActionsPerSitting = 500;

int Setting(const char* variable, int usual)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

/// Whether what `read` finds is found again once `write` has stored it.
template <typename Read, typename Write>
bool Rereads(Read read, Write write)
{
    const auto first = read();
    write(first);
    return read() == first;
}

/// Runs `check` with a folder of its own as the current directory, holding a copy of `file` alone, so that the
/// settings of a fixed name are read and written there and the run's own files stay as they are.
bool InScratch(const QFileInfo& file, const std::function<bool()>& check)
{
    const QTemporaryDir scratch;
    WriteBytes(JoinPath(scratch.path(), file.fileName()), ReadBytes(file.filePath()));
    const QString usual = QDir::currentPath();
    QDir::setCurrent(scratch.path());
    const auto back = qScopeGuard([&] { QDir::setCurrent(usual); });
    return check();
}

/// Whether what `read` takes from a copy of the file is taken again once `write` has stored it there: both are given
/// the copy's name.
template <typename Read, typename Write>
bool RereadsCopy(const QFileInfo& file, Read read, Write write)
{
    const QString name = file.fileName();
    return InScratch(
        file, [&] { return Rereads([&] { return read(name); }, [&](const auto& first) { write(name, first); }); });
}

/// Whether the values that `read` takes from the file are taken again once they have been written back.
bool ListRereads(const QFileInfo& file, const std::function<QStringList(const QString&)>& read)
{
    return RereadsCopy(file, read, [](const QString& name, const QStringList& values) { WriteLines(name, values); });
}

bool ReportRereads(const QFileInfo& file, const QStringList& lines)
{
    return !ParseReport(lines).empty() &&
           RereadsCopy(
               file, [](const QString& name) { return ParseReport(ReadLines(name)); },
               [](const QString& name, const Report& report) { WriteLines(name, FormatReport(report)); });
}

/// That of the team whose files lie beside `file`. The files of a team that is gone are read as widely as any team's.
int AttackTypesBeside(const QFileInfo& file)
{
    const QString team = JoinPath(file.path(), file.completeBaseName() + ".tm");
    return Look(team) ? ParseTeam(ReadLines(team)).AttackTypeCount() : MaxAttackTypes;
}

using MatchesRead = std::vector<std::pair<Match, MatchStats>>;

/// Every match saved again as it was read, as the Game Form saves one.
void WriteMatches(const QString& name, const MatchesRead& matches)
{
    MatchFile file = MatchFile::Read(name);
    for (int number = 1; const auto& [match, totals] : matches)
        file = file.With(number++, match, totals);
    WriteBytes(name, file.Bytes());
}

bool MatchesReread(const QFileInfo& file)
{
    const MatchFile matches = MatchFile::Read(file.filePath());
    for (int number = 1; number <= matches.Count(); ++number) {
        if (!matches.HasWholeHeader(number))
            return false;
    }
    const int attackTypes = AttackTypesBeside(file);
    const auto read = [attackTypes](const QString& name) {
        const MatchFile matches = MatchFile::Read(name);
        MatchesRead read;
        for (int number = 1; number <= matches.Count(); ++number)
            read.emplace_back(matches.Record(number), matches.Totals(number).Parse(attackTypes).stats);
        return read;
    };
    return !matches.IsCutShort() && RereadsCopy(file, read, WriteMatches);
}

using BlocksRead = std::vector<std::pair<int, MatchStats>>;

/// Every block saved again as it was read, as the Game Form saves a player's stats.
void WriteBlocks(const QString& name, const BlocksRead& blocks)
{
    QByteArray bytes = ReadBytes(name);
    const QString firstLine = ReadLines(name).value(0);
    for (const auto& [number, stats] : blocks)
        bytes = PlayerFile(bytes).Rewritten(firstLine, number, &stats);
    WriteBytes(name, bytes);
}

bool BlocksReread(const QFileInfo& file)
{
    const PlayerFile player(ReadBytes(file.filePath()));
    const auto isSound = [](const PlayerBlock& block) { return block.matchNumber > 0 && !block.cutShort; };
    const int attackTypes = AttackTypesBeside(file);
    const auto read = [attackTypes](const QString& name) {
        const PlayerFile player(ReadBytes(name));
        BlocksRead read;
        for (const PlayerBlock& block : player.Blocks())
            read.emplace_back(block.matchNumber, block.stats.Parse(attackTypes).stats);
        return read;
    };
    return player.Strays().empty() && std::ranges::all_of(player.Blocks(), isSound) &&
           RereadsCopy(file, read, WriteBlocks);
}

/// Every note stored again where it stands, as the Team Form stores one.
bool NotesReread(const QFileInfo& file)
{
    const auto read = [](const QString& name) {
        const QStringList lines = ReadLines(name);
        QStringList notes;
        for (int number = 1; number <= LayoutCount; ++number)
            notes << LayoutNote(lines, number);
        return notes;
    };
    const auto write = [](const QString& name, const QStringList& notes) {
        for (int number = 1; number <= LayoutCount; ++number)
            WriteLines(name, WithLayoutNote(ReadLines(name), number, notes[number - 1]));
    };
    return RereadsCopy(file, read, write);
}

/// The file reads as its kind, and what the program reads of it is read again, the same, once the program's writer has
/// stored it, as far as the program has a reader for it. Every file ends as the program ends its lines, so that none
/// was cut short.
bool IsSound(const QFileInfo& file)
{
    const QString path = file.filePath();
    const QString name = file.fileName().toLower();
    const QString kind = file.suffix().toLower();
    const QByteArray bytes = ReadBytes(path);
    if (kind == "pdf")
        return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        return false;

    const QStringList lines = ReadLines(path);
    if (kind == "tm" || kind == "bak") {
        return RereadsCopy(
            file, [](const QString& name) { return ParseTeam(ReadLines(name)); },
            [](const QString& name, const Team& team) { WriteLines(name, FormatTeam(team)); });
    }
    if (kind == "gam")
        return MatchesReread(file);
    if (kind.toInt() > 0)
        return BlocksReread(file);
    if (kind == "pln") {
        return ParsePlan(lines).has_value() &&
               RereadsCopy(
                   file, [](const QString& name) { return ParsePlan(ReadLines(name)); },
                   [](const QString& name, const std::optional<Plan>& plan) { WriteLines(name, FormatPlan(*plan)); });
    }
    if (kind == "lea")
        return !ParseLeagueTeam(file.fileName(), lines).failure;
    static const QRegularExpression page("^page[1-4]$");
    if (kind == "sts" || kind == "stg" || kind == "str" || kind == "lin" || name.contains(page) || name == "~plan.tmp")
        return ReportRereads(file, lines);
    if (kind == "def") {
        return RereadsCopy(
            file, [](const QString& name) { return UserStatNames(ReadLines(name)); },
            [](const QString& name, const UserStatNames& names) { WriteLines(name, names.Lines()); });
    }
    // A team's court notes lie beside its file; any other text file is a plan's pick list, or an export.
    if (kind == "txt" && Look(JoinPath(file.path(), file.completeBaseName() + ".tm")))
        return NotesReread(file);
    if (kind == "txt")
        return ListRereads(file, LoadPickList);
    if (name == "position.dat")
        return ListRereads(file, ReadPositionList);
    static const QStringList matchLists{"types.dat", "fields.dat", "weather.dat", "opponent.dat"};
    if (matchLists.contains(name) || kind == "opp")
        return ListRereads(file, ReadList);
    if (name == "viewer.dat") {
        return RereadsCopy(
            file, [](const QString& name) { return ParseViewerSettings(ReadLines(name)); },
            [](const QString& name, const ViewerSettings& settings) {
                WriteLines(name, FormatViewerSettings(settings));
            });
    }
    if (name == "headings.inf") {
        const StatHeadings factory = BuildStatHeadings(FirstDefinition(), UserStatNames());
        return RereadsCopy(
            file, [&](const QString& name) { return WithUserHeadings(factory, ReadLines(name)); },
            [](const QString& name, const StatHeadings& headings) { WriteLines(name, FormatHeadings(headings)); });
    }
    static const QStringList settingsFiles{"attack.dat",  "game.inf",   "statord.inf", "pageset.inf",
                                           "planner.ini", "import.inf", "reports.dat", "defaults.inf"};
    const bool isDefinition = name == "printout.inf" || (name.startsWith("report") && kind == "inf");
    // A report saved under a name of the user's own shows by the line that ends its heading; any other file is an
    // export, which the program writes and never reads, and need only be whole.
    if (!settingsFiles.contains(name) && !isDefinition)
        return !lines.contains(":end:") || ReportRereads(file, lines);
    return InScratch(file, [&] {
        if (name == "attack.dat") {
            const auto count = static_cast<int>(lines.size());
            return Rereads([&] { return ReadAttackNames(count).names; },
                           [](const QStringList& names) {
                               RemoveFile("attack.dat");
                               WriteAttackNames(names);
                           });
        }
        if (name == "game.inf")
            return Rereads(ReadEntryMarks, WriteEntryMarks);
        if (name == "statord.inf")
            return Rereads([] { return LoadStatOrder().order; }, SaveStatOrder);
        if (name == "pageset.inf")
            return Rereads(ReadPageSetup, WritePageSetup);
        if (name == "planner.ini")
            return Rereads(ReadPlannerOptions, WritePlannerOptions);
        if (name == "import.inf")
            return Rereads(ReadOutsideProgram, [](const auto& program) { WriteOutsideProgram(program.value_or("")); });
        if (name == "reports.dat")
            return Rereads(ReadReportNames, WriteReportNames);
        if (name == "defaults.inf") {
            return !ReadProgramSettings().firstRun &&
                   Rereads([] { return ReadProgramSettings().settings; }, WriteProgramSettings);
        }
        const QString stored = file.fileName();
        return Rereads([&] { return LoadReportOptions(stored, FirstDefinition()).definition; },
                       [&](const ReportDefinition& definition) { SaveReportOptions(stored, definition); });
    });
}

QtMessageHandler usualHandler = nullptr;

/// Qt complains of being misused in the name of one of its functions.
void StopAtMisuse(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    usualHandler(type, context, message);
    if (message.contains(QRegularExpression(R"(^Q\w+::)")))
        std::abort();
}

class RandomUserTest : public FolderTest {
protected:
    RandomUserTest() { usualHandler = qInstallMessageHandler(StopAtMisuse); }
    ~RandomUserTest() override { qInstallMessageHandler(usualHandler); }

    /// Again and again, since the user will delete the team, or its players. The sample's stat names are the factory
    /// ones, and the program writes no report with a key after its first page, so files that hold both show a save
    /// that loses them.
    void PutSampleTeam() const
    {
        for (const QString& name : ListFiles(SAMPLES_FOLDER))
            WriteBytes(Path(name), ReadBytes(JoinPath(SAMPLES_FOLDER, name)));
        Put("sample.def", "Tips\r\nPts\r\nGood Sv\r\nSv Rate\r\nPerfect\r\nGood Pass\r\nBlk Try\r\nPoor Pass\r\n"
                          "Free Ball\r\nOverpass\r\nNet\r\nFoot\r\nRotation\r\nDig Err\r\nCover\r\nReferee\r\n");
        Put("kept.sts", ":next: Offense\r\nTEAM\r\n2026 Team Stats for Lakeside Herons\r\n:end:\r\nPlayer\tK\tTA\t\r\n"
                        "Maren Alder\t12\t30\t\r\n:KEY:\r\n[K]-Kills \t[TA]-Total Attacks \t\r\n:ENDKEY:\r\n"
                        ":next: Defense\r\nTEAM\r\n2026 Team Stats for Lakeside Herons\r\n:end:\r\nPlayer\tD\t\r\n"
                        "Maren Alder\t7\t\r\n:KEY:\r\n[D]-Digs \t\r\n:ENDKEY:\r\n");
    }

    /// From the program's start to its exit.
    void Sit(RandomUser& user, int actions)
    {
        Program program(desktop_);
        ProgressWindow& status = program.Frame().Status();
        QObject::connect(&status, &ProgressWindow::Stepped, [&] {
            if (auto* cancel = status.findChild<QAbstractButton*>("cmdCancelit");
                user.OneIn(100) && cancel->isVisible())
                cancel->click();
        });
        desktop_.canStart = user.OneIn(2);
        user.Begin(*program.Frame().Widget(), actions);
        if (program.Start(user.OneIn(12) ? QString() : Path("sample.tm")))
            QApplication::exec();
    }

    void ExpectSoundFiles() const
    {
        for (QDirIterator files(Path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QFileInfo file = files.nextFileInfo();
            SCOPED_TRACE(qPrintable(file.filePath()));
            EXPECT_NO_THROW(EXPECT_TRUE(IsSound(file)) << ReadBytes(file.filePath()).left(2000).constData());
        }
    }

private:
    FakeDesktop desktop_;
};

TEST_F(RandomUserTest, BreaksNeitherTheProgramNorItsFiles)
{
    const int actions = Setting("VOLLEY_ACTIONS", 4000);
    ApplyLook();
    RandomUser user(Setting("VOLLEY_SEED", 1), Path(".diary"));
    std::cout << "The diary is " << qPrintable(Path(".diary")) << std::endl;
    while (user.ActionCount() < actions && !HasFailure()) {
        if (!Has("sample.tm") || user.OneIn(3))
            PutSampleTeam();
        Sit(user, std::min(ActionsPerSitting, actions - user.ActionCount()));
        ExpectSoundFiles();
    }
    std::cout << user.ActionCount() << " actions" << std::endl;
}

} // namespace
} // namespace volley
