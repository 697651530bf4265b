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

/// Whether the values that `read` takes from the file are taken again once they have been written back.
bool ListRereads(const QFileInfo& file, const std::function<QStringList(const QString&)>& read)
{
    return InScratch(file, [&] {
        const QString name = file.fileName();
        return Rereads([&] { return read(name); }, [&](const QStringList& values) { WriteLines(name, values); });
    });
}

bool ReportRereads(const QStringList& lines)
{
    const Report report = ParseReport(lines);
    return !report.empty() && ParseReport(FormatReport(report)) == report;
}

/// The file reads as its kind, and what the program reads of it is stored again as it was, as far as the program has a
/// reader for it. Every file ends as the program ends its lines, so that none was cut short.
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
        const Team team = ParseTeam(lines);
        return ParseTeam(FormatTeam(team)) == team;
    }
    if (kind == "gam") {
        const MatchFile matches = MatchFile::Read(path);
        for (int number = 1; number <= matches.Count(); ++number) {
            if (!matches.HasWholeHeader(number))
                return false;
        }
        return !matches.IsCutShort();
    }
    if (kind.toInt() > 0) {
        const PlayerFile player(bytes);
        return player.Strays().empty() && std::ranges::none_of(player.Blocks(), &PlayerBlock::cutShort);
    }
    if (kind == "pln") {
        const std::optional<Plan> plan = ParsePlan(lines);
        return plan && ParsePlan(FormatPlan(*plan)) == plan;
    }
    if (kind == "lea")
        return !ParseLeagueTeam(file.fileName(), lines).failure;
    static const QRegularExpression page("^page[1-4]$");
    if (kind == "sts" || kind == "stg" || kind == "str" || kind == "lin" || name.contains(page) || name == "~plan.tmp")
        return ReportRereads(lines);
    if (kind == "def") {
        const UserStatNames names(lines);
        return UserStatNames(names.Lines()).Lines() == names.Lines();
    }
    // A team's court notes lie beside its file; any other text file is a plan's pick list, or an export.
    if (kind == "txt" && Exists(JoinPath(file.path(), file.completeBaseName() + ".tm"))) {
        for (int number = 1; number <= 10; ++number) {
            const QString note = LayoutNote(lines, number);
            const QStringList stored = WithLayoutNote(lines, number, note);
            for (int other = 1; other <= 10; ++other) {
                if (LayoutNote(stored, other) != LayoutNote(lines, other))
                    return false;
            }
        }
        return true;
    }
    if (kind == "txt")
        return ListRereads(file, LoadPickList);
    if (name == "position.dat")
        return ListRereads(file, ReadPositionList);
    static const QStringList matchLists{"types.dat", "fields.dat", "weather.dat", "opponent.dat"};
    if (matchLists.contains(name) || kind == "opp")
        return ListRereads(file, ReadList);
    if (name == "viewer.dat") {
        const ViewerSettings settings = ParseViewerSettings(lines);
        return ParseViewerSettings(FormatViewerSettings(settings)) == settings;
    }
    if (name == "headings.inf") {
        const StatHeadings factory = BuildStatHeadings(FirstDefinition(), UserStatNames());
        const StatHeadings headings = WithUserHeadings(factory, lines);
        return WithUserHeadings(factory, FormatHeadings(headings)) == headings;
    }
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
        if (name == "printout.inf" || (name.startsWith("report") && kind == "inf")) {
            const QString stored = file.fileName();
            return Rereads([&] { return LoadReportOptions(stored, FirstDefinition()).definition; },
                           [&](const ReportDefinition& definition) { SaveReportOptions(stored, definition); });
        }
        if (name == "defaults.inf") {
            // The settings have no comparison of their own: their file, once written, is written again alike.
            const auto rewrite = [] {
                const StoredSettings stored = ReadProgramSettings();
                WriteProgramSettings(stored.settings);
                return !stored.firstRun;
            };
            const bool known = rewrite();
            const QByteArray once = ReadBytes("defaults.inf");
            return known && rewrite() && ReadBytes("defaults.inf") == once;
        }
        // A report saved under a name of the user's own shows by the line that ends its heading; any other file is an
        // export, which the program writes and never reads, and need only be whole.
        return !lines.contains(":end:") || ReportRereads(lines);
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

    /// Again and again, since the user will delete the team, or its players.
    void PutSampleTeam() const
    {
        for (const QString& name : ListFiles(SAMPLES_FOLDER))
            WriteBytes(Path(name), ReadBytes(JoinPath(SAMPLES_FOLDER, name)));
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
