// A file that is there but that the disk fails to read or look at is never taken for a missing one and made anew.
#include "controls/grid.h"
#include "core/plans/plan_file.h"
#include "faulty_disk.h"
#include "support/app_test.h"
#include "support/small_season.h"

#include <QDirIterator>

#include <map>

namespace volley {
namespace {

using small_season::Block;
using small_season::Record;

class UnreadableFileTest;

struct Command {
    const char* name;
    /// What comes first, on a sound disk.
    std::function<void(UnreadableFileTest&)> before;
    /// What runs while the disk fails, from the first operation on `file` on.
    std::function<void(UnreadableFileTest&)> during;
    QString file;
    /// What a sound disk asks or says of a missing file, and a failing one must not; nothing when it is silent.
    QString asMissing;
    /// What runs once the disk has come back.
    std::function<void(UnreadableFileTest&)> after = [](UnreadableFileTest&) {};
    /// The file that stays whole, when it is not `file`.
    QString kept = {};
};

void PrintTo(const Command& command, std::ostream* out)
{
    *out << command.name;
}

class UnreadableFileTest : public AppTest, public testing::WithParamInterface<Command> {
public:
    static std::vector<Command> Commands();

protected:
    UnreadableFileTest()
    {
        PutTeam({"Ann", "Bea"});
        Put("tigers.GAM", Record("1|Owls~H|09/01/26||3|1|||Season") + Record("2|Bears~A|09/08/26||2|3|||Season"));
        Put("tigers.1", "Ann\r\n" + Block(1, {{1, {}, {{Stat::Kills, 4}}}}) + Block(2, {{1, {}, {{Stat::Kills, 6}}}}));
        WriteLines("position.dat", {"Setter", "Libero"});
        AnswerOthers([this](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_TRUE(box) << qPrintable(dialog.objectName());
            told_ << box->text();
            // The disk comes back by the time that the coach answers a question.
            if (box->button(QMessageBox::Yes))
                disk_.reset();
            box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
        });
    }

    /// The place of the first operation on `file` while `during` runs on a sound disk, which leaves no trace.
    std::size_t FirstOperationOn(const Command& command)
    {
        const std::map<QString, QByteArray> files = Snapshot();
        command.before(*this);
        std::vector<FaultyDisk::Operation> done;
        {
            const FaultyDisk soundDisk(Path());
            command.during(*this);
            done = soundDisk.Operations();
        }
        // A folder is looked at with its separator too.
        const std::string name = '/' + command.file.toStdString();
        const auto first = std::ranges::find_if(done, [&](const FaultyDisk::Operation& operation) {
            const std::string_view path(operation.path);
            return (path.ends_with('/') ? path.substr(0, path.size() - 1) : path).ends_with(name);
        });
        EXPECT_NE(first, done.end()) << "never touched";
        for (const auto& [name, bytes] : Snapshot()) {
            if (!files.contains(name))
                QFile::remove(Path(name));
        }
        for (const auto& [name, bytes] : files)
            Put(name, bytes);
        return static_cast<std::size_t>(first - done.begin());
    }

    std::map<QString, QByteArray> Snapshot() const
    {
        std::map<QString, QByteArray> files;
        for (QDirIterator entries(Path(), QDir::Files); entries.hasNext();) {
            const QString name = QFileInfo(entries.next()).fileName();
            files[name] = Bytes(name);
        }
        return files;
    }

    QStringList told_;
    std::optional<FaultyDisk> disk_;
};

std::vector<Command> UnreadableFileTest::Commands()
{
    using Test = UnreadableFileTest;
    const auto withTeam = [](Test& test) { test.Start(test.Path("tigers.tm")); };
    return {
        {"SavePlayerStats",
         [=](Test& test) {
             withTeam(test);
             Click("cmdNewGame");
             Click("cmdAddPlayer");
             DoubleClickItem("lstAddPlayers", "Ann");
             Fill("txtAtBats_21", "9");
         },
         [](Test&) { Click("cmdSaveGame"); }, "tigers.1", "Do you wish to create a new file ?"},
        {"OpenGames", withTeam, [](Test&) { Click("cmdNewGame"); }, "tigers.GAM", "Creating a New Game file"},
        // Started first without a team, so that the program that the opening drops holds no team's lock either time.
        {"OpenTeam", [](Test& test) { test.Start(); }, withTeam, "position.dat", "Could not create the file"},
        {"OfferAPickList",
         [](Test& test) {
             test.Start();
             WriteLines("sched4.txt", {" Gym "});
             Plan plan = NewPlan(PlanType::TeamSchedule);
             plan.sheets[0].SetDataRows({{"1"}});
             WriteLines("my.pln", FormatPlan(plan));
             test.Frame().SwitchTo(WindowId::Planner);
             test.ExpectFileDialog("my.pln");
             Menu("frmPlanner/mnuOpenPlan");
         },
         [](Test&) {
             Grid& sheet = Find<Grid>("StatGrid_1");
             ClickAt(*sheet.viewport(), sheet.CellRect({1, 4}).center());
         },
         "sched4.txt",
         {}},
        {"EnterAFolderInTheFileDialog",
         [](Test& test) {
             test.Put("teams/lions.tm", "");
             test.Start();
         },
         [](Test& test) {
             test.ExpectDialog("frmCmnDlg", [] {
                 DoubleClickItem("dirOpenList", "teams");
                 Settle();
                 Click("cmdOpenCancel");
             });
             Menu("menuOpenFile");
         },
         "teams", "Path not found", [](Test&) {}, "tigers.tm"},
        {"StartInTheStartUpFolder",
         [](Test& test) {
             QDir().mkdir("teams");
             QStringList settings = test.Lines("defaults.inf");
             settings[12] = test.Path("teams");
             WriteLines("defaults.inf", settings);
         },
         [](Test& test) { test.Start(); }, "teams", "is invalid", [](Test&) { Menu("menuExit"); }, "defaults.inf"},
    };
}

TEST_P(UnreadableFileTest, IsToldAsTheFailureThatItIsAndKeptWhole)
{
    const Command& command = GetParam();
    const std::size_t first = FirstOperationOn(command);
    command.before(*this);
    const QString kept = command.kept.isEmpty() ? command.file : command.kept;
    const QByteArray stored = Bytes(kept);
    told_.clear();
    // Every read, look and listing fails, until a question is asked.
    disk_.emplace(Path(), first, FaultyDisk::Fault::Failure, std::numeric_limits<std::size_t>::max());
    command.during(*this);
    disk_.reset();
    command.after(*this);
    EXPECT_TRUE(Bytes(kept) == stored) << "now " << Bytes(kept).left(40).toStdString();
    EXPECT_THAT(told_, testing::Contains("Device I/O error"));
    if (!command.asMissing.isEmpty())
        EXPECT_THAT(told_, testing::Not(testing::Contains(Holds(command.asMissing))));
}

INSTANTIATE_TEST_SUITE_P(Commands, UnreadableFileTest, testing::ValuesIn(UnreadableFileTest::Commands()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace volley
