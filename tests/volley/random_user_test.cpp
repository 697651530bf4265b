// VOLLEY_SEED and VOLLEY_ACTIONS choose another run, or a longer one. After a crash, the test's folder is left behind
// with the user's diary in it.
#include "controls/look.h"
#include "core/files/files.h"
#include "core/matches/match_file.h"
#include "core/matches/player_file.h"
#include "core/plans/plan_file.h"
#include "core/reports/league_merge.h"
#include "core/reports/report_reader.h"
#include "core/team/team_file.h"
#include "frame/progress.h"
#include "random_user.h"
#include "support/app_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>

#include <iostream>

namespace volley {
namespace {

constexpr int ActionsPerSitting = 500;

int Setting(const char* variable, int usual)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

bool IsSound(const QFileInfo& file)
{
    const QString path = file.filePath();
    const QString kind = file.suffix().toLower();
    if (kind == "tm" || kind == "bak") {
        const Team team = ParseTeam(ReadLines(path));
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
        const PlayerFile player(ReadBytes(path));
        return player.Strays().empty() && std::ranges::none_of(player.Blocks(), &PlayerBlock::cutShort);
    }
    if (kind == "pln")
        return ParsePlan(ReadLines(path)).has_value();
    if (kind == "lea")
        return !ParseLeagueTeam(file.fileName(), ReadLines(path)).failure;
    if (kind == "sts" || kind == "stg" || kind == "str" || kind == "lin")
        return !ParseReport(ReadLines(path)).empty();
    return !SameText(file.fileName(), u"defaults.inf") || !ReadProgramSettings().firstRun;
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
            DuplicateFile(JoinPath(SAMPLES_FOLDER, name), Path(name));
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
