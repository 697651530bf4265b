// Every command that writes, with each of its file operations failing in turn, and killed at each.
#include "core/settings/user_stat_names.h"
#include "faulty_disk.h"
#include "support/app_test.h"
#include "support/small_season.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QInputDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QThreadPool>

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace volley {
namespace {

using Fault = FaultyDisk::Fault;
using small_season::Record;
using Files = std::map<QString, QByteArray>;

/// The program does without this when it cannot write it, and says nothing: the team file itself holds what was
/// entered.
const QStringList Dispensable{"tigers.bak"};

/// The Game Form adds to this, without a word when it cannot, the opponents of the match file that it lacks: the match
/// file keeps them for the next opening.
const QStringList CompletedLater{"opponent.dat"};

/// The team file and its backup, which a save keeps as the file that it replaces.
const QString TeamAndBackup = R"(^tigers\.(tm|bak)$)";

/// The files of the team itself.
const QString TeamFileNames = R"(^tigers\.(tm|GAM|def|\d+)$)";

/// Files that many commands read, and some write when they find them missing.
const QStringList SharedLists{"opponent.dat", "types.dat",  "fields.dat",   "weather.dat",
                              "position.dat", "attack.dat", "headings.inf", "STATORD.INF"};

class NothingLostTest;

struct Command {
    const char* name;
    /// Makes the edits, on a sound disk.
    std::function<void(NothingLostTest&)> prepare;
    std::function<void()> run;
    /// The file that the command is for.
    QString target;
    /// What goes into the file dialog; "*" merges all the league files that it shows.
    QString chosen;
    /// A report that a failure, once told, may leave as the beginning of what a sound disk gives, up to a line's end.
    /// The Stat Viewer then shows the report file as it stands, whose first page file is the same.
    bool cutShort = false;
    /// The files, of those that the command writes or removes, that are one change: once the program has started
    /// again after a kill or a power cut, and opened their folder, they are all old or all new. After a failure they
    /// are as the coach is told.
    QString set = {};
    /// The command puts its set in place in several steps, each one change, such as a merge that writes its pages
    /// after each league file: the set may also stand as a step before the last left it.
    bool steps = false;
};

void PrintTo(const Command& command, std::ostream* out)
{
    *out << command.name;
}

/// A list that a read failed to see is not written until a read of it succeeds: the program neither takes it for empty
/// nor stores what it supposes the list to hold. The operations from `first` on, `run` of them, went wrong.
void ExpectNoListWrittenUnread(const std::vector<FaultyDisk::Operation>& done, std::size_t first, std::size_t run)
{
    for (const QString& list : SharedLists) {
        const std::string name = list.toStdString();
        bool unread = false;
        for (std::size_t place = 0; place < done.size(); ++place) {
            const auto& [call, path] = done[place];
            if (path != name && !path.ends_with('/' + name))
                continue;
            const bool failed = place >= first && place - first < run;
            if (call == "open" || call == "read")
                unread = failed || (unread && call == "open");
            else if (call == "create" || call == "link" || call == "rename" || call == "unlink")
                EXPECT_FALSE(unread) << qPrintable(list) << " is written at " << place << " after a read of it failed";
        }
    }
}

/// Painting the same dialogs hundreds of times over would take most of the time.
class Unpainted : public QObject {
    bool eventFilter(QObject* /*object*/, QEvent* event) override
    {
        return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint;
    }
};

/// Runs `action` in a copy of this process, whose failures count as this one's. False when the copy was killed.
bool InCopy(const std::function<void()>& action)
{
    // The copy would wait for ever for the threads that it lacks.
    QThreadPool::globalInstance()->waitForDone();
    std::fflush(stdout);
    const pid_t copy = fork();
    if (copy == 0) {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int earlier = result.total_part_count();
        EXPECT_NO_THROW(action());
        std::fflush(stdout);
        _exit(result.total_part_count() > earlier);
    }
    int status = -1;
    waitpid(copy, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || status == 0) << "status " << status;
    return !killed;
}

class NothingLostTest : public AppTest, public testing::WithParamInterface<Command> {
public:
    static std::vector<Command> Commands();
    /// Those of these names.
    static std::vector<Command> Commands(const std::set<std::string_view>& names);

protected:
    NothingLostTest()
    {
        PutTeam({"Ann", "Bea"});
        Put("tigers.GAM", Record("1|Owls~H|09/01/26||3|1|||Season") + Record("2|Bears~A|09/08/26||2|3|||Season"));
        WriteLines("tigers.def", UserStatNames().Lines());
        // Each shared list holds something, so that a command that loses or empties one is seen.
        WriteLines("opponent.dat", {"Owls", "Bears"});
        WriteLines("types.dat", {"Season", "Playoffs"});
        WriteLines("fields.dat", {"Gym"});
        WriteLines("weather.dat", {"Smith"});
        WriteLines("position.dat", {"Setter", "Libero"});
        WriteLines("attack.dat", {"Other", "Tip"});
        WriteLines("headings.inf", {"K,Kills"});
        QStringList order;
        for (int stat = StatCount - 1; stat >= 0; --stat)
            order << QString::number(stat);
        WriteLines("STATORD.INF", order);
        for (const char* name : {"tigers.sts", "tigers.lea", "out.csv", "my.pln"})
            Put(name, "old\r\n");
        Put("safe/tigers.tm", "Cubs|2025|2|\r\n|||\r\nAnn|1||\r\n");
        Put("safe/tigers.1", "Ann\r\n");
        Put("safe/tigers.GAM", Record("1|Owls~H|09/01/25||3|1|||Season"));

        AnswerOthers([this](QDialog& dialog) { Agree(dialog); });
        qApp->installEventFilter(&unpainted_);
    }

    /// Learns what the command writes when nothing goes wrong, and then makes its edits again.
    void SetUp() override
    {
        Prepare();
        old_ = Snapshot();
        {
            const FaultyDisk soundDisk(Path());
            asked_.clear();
            GetParam().run();
            operations = soundDisk.Operations();
        }
        questions_ = asked_;
        new_ = Snapshot();
        FindRenames();
        LearnSteps();
        opened_ = {TeamData(old_)};
        // A team that is deleted is not to be opened.
        if (!new_.contains("tigers.tm"))
            opened_.insert(TeamData(new_));
        ASSERT_FALSE(reported_);
        ASSERT_FALSE(Same(old_, new_, GetParam().target));
        for (const QString& name : SharedLists) {
            if (name != GetParam().target)
                EXPECT_TRUE(Same(old_, new_, name)) << qPrintable(name) << " changed on a sound disk";
        }

        Restore();
        Prepare();
    }

    /// `run` operations fail, from `operation` on.
    void FailAt(std::size_t operation, std::size_t run = 1)
    {
        Restore();
        const bool lived = InCopy([&] {
            asked_.clear();
            messages_.clear();
            ExpectNoListWrittenUnread(RunWithFault(operation, Fault::Failure, run), operation, run);
            // A look that fails must not spare the coach a question, such as whether to replace a file.
            if (!reported_) {
                for (const QString& question : questions_)
                    EXPECT_THAT(asked_, testing::Contains(question)) << "not asked without a word of a failure";
            }
            ExpectWholeFiles();
            ExpectSetAsTold();
            const QStringList unstored = Unstored();
            if (unstored.isEmpty())
                return;
            const bool told = std::exchange(reported_, false);
            if (!std::ranges::all_of(unstored, [](const QString& name) { return CompletedLater.contains(name); }))
                EXPECT_TRUE(told) << "not a word of " << qPrintable(unstored.join(u' '));
            GetParam().run();
            EXPECT_THAT(Unstored(), testing::IsEmpty()) << "after the second try";
        });
        EXPECT_TRUE(lived);
    }

    void KillAt(std::size_t operation, Fault fault = Fault::Kill)
    {
        Restore();
        EXPECT_FALSE(InCopy([&] { RunWithFault(operation, fault); })) << "never killed";
        ExpectWholeFiles();
        Restart();
        ExpectWholeFiles();
        EXPECT_TRUE(IsSetWhole()) << "the set is neither old nor new once the program has started again";
        ExpectNothingLeftOfAChange();
        ExpectSoundTeam();
    }

    /// What the command has stored stays when the power is cut after it.
    void CutPowerAfterwards()
    {
        Restore();
        EXPECT_FALSE(InCopy([this] {
            const FaultyDisk disk(Path());
            GetParam().run();
            disk.CutPowerNow();
        }));
        EXPECT_THAT(Unstored(), testing::IsEmpty()) << "lost in a power cut after the command";
    }

    /// `run` operations in a row fail, from each in turn.
    void FailInRuns(std::size_t run)
    {
        for (std::size_t place = 0; place < operations.size(); ++place) {
            SCOPED_TRACE(std::to_string(place) + ": " + operations[place].call + ' ' + operations[place].path);
            FailAt(place, run);
        }
    }

    std::vector<FaultyDisk::Operation> operations;

private:
    void Prepare()
    {
        Start(Path("tigers.tm"));
        GetParam().prepare(*this);
    }

    /// The operations that were done.
    std::vector<FaultyDisk::Operation> RunWithFault(std::size_t operation, Fault fault, std::size_t run = 1) const
    {
        const FaultyDisk disk(Path(), operation, fault, run);
        GetParam().run();
        EXPECT_GT(disk.Operations().size(), operation);
        return disk.Operations();
    }

    void ExpectWholeFiles() const
    {
        const Files now = Snapshot();
        for (const QString& name : Touched()) {
            const bool asAStepLeftIt = std::ranges::any_of(steps_, [&](const Files& step) {
                return SetNames().contains(name) && Same(SetNamesOf(now), step, name);
            });
            EXPECT_TRUE(Same(now, old_, name) || Same(now, new_, name) || asAStepLeftIt || IsLeftByAFailure(now, name))
                << qPrintable(name) << " is neither old nor new";
        }
    }

    /// The names of the set, as they stand in the folder.
    std::set<QString> SetNames() const
    {
        const QRegularExpression set(GetParam().set);
        std::set<QString> names = Touched();
        std::erase_if(names, [&set](const QString& name) { return !name.contains(set); });
        return names;
    }

    /// Learns where the set's files are put in place. Every byte of them is written, and flushed, before the first.
    void FindRenames()
    {
        // Each step of a command of several is written after the one before it is in place.
        if (GetParam().set.isEmpty() || GetParam().steps)
            return;
        const QString folder = QDir(Path()).canonicalPath() + u'/';
        const std::set<QString> names = SetNames();
        // A file is put in place by a link or a rename, and one that goes is removed.
        const auto putsInPlace = [&](const std::string& call, const QString& name) {
            return names.contains(name) && (call == "link" || call == "rename" || call == "unlink");
        };
        for (std::size_t place = 0; place < operations.size(); ++place) {
            const auto& [call, path] = operations[place];
            if (putsInPlace(call, QString::fromStdString(path).remove(folder))) {
                renames_ = {renames_ ? renames_->first : place, place};
            } else if (renames_ && (call == "create" || call == "write")) {
                ADD_FAILURE() << place << ": " << call << ' ' << path << " is written while the set is put in place";
            }
        }
        EXPECT_TRUE(renames_) << "the set is never put in place";
    }

    /// The set as it stands, and as it was and as a sound disk leaves it, leaving out those that the program does
    /// without.
    std::array<Files, 3> SetStates(const QStringList& without = {}) const
    {
        std::array<Files, 3> states{Snapshot(), old_, new_};
        for (Files& files : states)
            files = SetNamesOf(files, without);
        return states;
    }

    /// Those of the files that belong to the set.
    Files SetNamesOf(Files files, const QStringList& without = {}) const
    {
        const std::set<QString> names = SetNames();
        std::erase_if(files,
                      [&](const auto& file) { return !names.contains(file.first) || without.contains(file.first); });
        return files;
    }

    /// The set as each step but the last leaves it, where a command has several: as it stands when the next step
    /// begins, by making the record of its change, before which every step before it is wholly in place.
    void LearnSteps()
    {
        if (!GetParam().steps)
            return;
        for (std::size_t place = 1; place < operations.size(); ++place) {
            const auto& [call, path] = operations[place];
            if (call != "create" || !path.ends_with(".volley-change"))
                continue;
            Restore();
            EXPECT_FALSE(InCopy([&] { RunWithFault(place, Fault::Kill); })) << "never killed";
            steps_.push_back(SetNamesOf(Snapshot()));
        }
        EXPECT_GE(steps_.size(), 2U) << "not a command of several steps";
    }

    /// The set as it stands is as it was, as a sound disk leaves it, or as a step of it left it.
    bool IsKnownSetState(const Files& now, const Files& old, const Files& fresh, const QStringList& without = {}) const
    {
        return now == old || now == fresh ||
               std::ranges::any_of(steps_, [&](const Files& step) { return SetNamesOf(step, without) == now; });
    }

    bool IsSetWhole() const
    {
        if (GetParam().set.isEmpty())
            return true;
        const auto [now, old, fresh] = SetStates();
        return IsKnownSetState(now, old, fresh);
    }

    /// After a failure the set is old where the coach is told that nothing was replaced, and mixed only where the
    /// coach is told that the rest comes when the folder is next opened.
    void ExpectSetAsTold() const
    {
        // A report cut short by a failure that was told is shown as it stands, in pages of its own.
        if (GetParam().set.isEmpty() || (GetParam().cutShort && reported_))
            return;
        const auto told = [this](const char* text) {
            return std::ranges::any_of(messages_, [text](const QString& message) { return message.contains(text); });
        };
        const auto [now, old, fresh] = SetStates(Dispensable);
        if (told("Nothing in ") || told("No file was deleted."))
            EXPECT_TRUE(now == old) << "told that nothing was replaced";
        else if (!told("when the folder is next opened"))
            EXPECT_TRUE(IsKnownSetState(now, old, fresh, Dispensable))
                << "the set is neither old nor new, and not a word of it";
    }

    /// The program starts again, and opens each folder of the set other than its data folder in the file dialog.
    void Restart()
    {
        std::set<QString> folders;
        for (const QString& name : GetParam().set.isEmpty() ? std::set<QString>() : SetNames()) {
            if (name.contains(u'/'))
                folders.insert(name.section(u'/', 0, -2));
        }
        InCopy([&] {
            Start();
            for (const QString& folder : folders) {
                ExpectDialog("frmCmnDlg", [folder] {
                    Fill("txtOpenFile", folder);
                    Click("cmdOpenOK");
                    Click("cmdOpenCancel");
                });
                Menu("menuOpenFile");
            }
        });
    }

    /// Nothing that the program writes on the way is left once it has started again: no draft, no record of a change
    /// and no part of one.
    void ExpectNothingLeftOfAChange() const
    {
        for (QDirIterator entries(Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             entries.hasNext();) {
            const QString name = entries.next();
            EXPECT_FALSE(name.endsWith(".volley-draft") || name.endsWith(".volley-change") ||
                         name.endsWith(".volley-part"))
                << qPrintable(name);
        }
    }

    bool IsLeftByAFailure(const Files& now, const QString& name) const
    {
        const QString& target = GetParam().target;
        if (!reported_ || !GetParam().cutShort || !now.contains(name) || !now.contains(target))
            return false;
        // The page file holds the report's lines, each ended anew.
        const auto lines = [](QByteArray bytes) { return bytes.replace("\r\n", "\n").replace('\r', '\n'); };
        if (name == "PAGE1")
            return lines(now.at(name)) == lines(now.at(target));
        if (name != target)
            return false;
        const QByteArray& part = now.at(name);
        const QByteArray& whole = new_.at(name);
        return part.size() < whole.size() && whole.startsWith(part) && part.endsWith("\r\n");
    }

    /// The team and its last match open without a complaint. Each state of its files is tried once, but the one that
    /// the command leaves on a sound disk, in which the team may be gone.
    void ExpectSoundTeam()
    {
        // A team deleted whole, up to the lock that it was deleted under, is no team to open.
        const Files team = TeamData(Snapshot());
        if (!team.contains("tigers.tm") || team == TeamData(new_) || !opened_.insert(team).second)
            return;
        InCopy([this] {
            Start(Path("tigers.tm"));
            Click("cmdNewGame");
            Menu("mnuFirstGame_1");
            EXPECT_FALSE(reported_);
        });
    }

    /// A coach who agrees to everything until a failure is reported, and then backs out.
    void Agree(QDialog& dialog)
    {
        static const QRegularExpression complaint("Error|Problem");
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            reported_ |= (box->windowTitle() + box->text()).contains(complaint);
            messages_.push_back(box->text());
            if (box->button(QMessageBox::Cancel) || box->button(QMessageBox::No))
                asked_.push_back(box->text());
            EXPECT_FALSE(box->text().startsWith("Bad DOS file name")) << "the disk's failure is laid on a sound name";
            const bool backsOut = reported_ && box->button(QMessageBox::Cancel);
            for (const auto answer : {QMessageBox::Retry, QMessageBox::Yes, QMessageBox::Ok}) {
                if (box->button(answer) && (!backsOut || answer == QMessageBox::Retry))
                    return box->button(answer)->click();
            }
        } else if (reported_) {
            return;
        } else if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
            input->setTextValue("safe");
            input->accept();
        } else if (dialog.objectName() == "frmCmnDlg") {
            if (GetParam().chosen == u"*") {
                Click("cmdMergeAll");
                return;
            }
            Find<QLineEdit>("txtOpenFile").setText(Path(GetParam().chosen));
            Click("cmdOpenOK");
        } else {
            Click("cmdOK");
        }
    }

    Files Snapshot() const
    {
        Files files;
        for (QDirIterator entries(Path(), QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
            const QString name = QDir(Path()).relativeFilePath(entries.next());
            files[name] = Bytes(name);
        }
        return files;
    }

    static Files TeamData(Files files)
    {
        static const QRegularExpression data(TeamFileNames);
        std::erase_if(files, [](const auto& file) { return !file.first.contains(data); });
        return files;
    }

    void Restore() const
    {
        // What a killed run left of its drafts and changes, which are hidden.
        for (QDirIterator entries(Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             entries.hasNext();) {
            const QString name = entries.next();
            if (QFileInfo(name).fileName().startsWith(u'.') && name.contains(".volley-"))
                QFile::remove(name);
        }
        const Files now = Snapshot();
        for (const auto& [name, bytes] : now) {
            if (!old_.contains(name))
                QFile::remove(Path(name));
        }
        // The lock of a team that a killed copy held, here or in the folder of a backup, would be taken over at the
        // next opening, by operations that a sound run does not make.
        const QByteArray ours = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
        for (QDirIterator locks(Path(), {".*.volley-lock"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             locks.hasNext();) {
            const QString path = locks.next();
            if (QFile file(path); file.open(QIODevice::ReadOnly) && !file.readAll().startsWith(ours))
                QFile::remove(path);
        }
        for (const auto& [name, bytes] : old_) {
            if (!Same(now, old_, name))
                Put(name, bytes);
        }
    }

    /// What the command writes or removes, and what was there before.
    std::set<QString> Touched() const
    {
        std::set<QString> names;
        for (const Files* files : {&old_, &new_}) {
            for (const auto& entry : *files)
                names.insert(entry.first);
        }
        return names;
    }

    static bool Same(const Files& a, const Files& b, const QString& name)
    {
        return a.contains(name) == b.contains(name) && (!a.contains(name) || a.at(name) == b.at(name));
    }

    QStringList Unstored() const
    {
        const Files now = Snapshot();
        QStringList names;
        for (const QString& name : Touched()) {
            if (!Same(now, new_, name) && !Dispensable.contains(name))
                names << name;
        }
        return names;
    }

    Unpainted unpainted_;
    /// The first and the last operation that puts a file of the set in place.
    std::optional<std::pair<std::size_t, std::size_t>> renames_;
    /// The set as the steps before the last left it.
    std::vector<Files> steps_;
    Files old_;
    Files new_;
    std::set<Files> opened_;
    bool reported_ = false;
    /// Every message of the run.
    std::vector<QString> messages_;
    /// The questions of the run, and those of the run on a sound disk.
    std::vector<QString> asked_;
    std::vector<QString> questions_;
};

std::vector<Command> NothingLostTest::Commands()
{
    using Test = NothingLostTest;
    const auto click = [](const char* name) { return [name] { Click(name); }; };
    const auto menu = [](const char* name) { return [name] { Menu(name); }; };
    const auto closeTeam = [](Test&) { Menu("menuClose"); };
    const auto openGames = [](Test&) { Click("cmdNewGame"); };
    const auto enterStats = [](Test&) {
        Click("cmdNewGame");
        Click("cmdAddPlayer");
        for (const char* player : {"Bea", "Ann"})
            DoubleClickItem("lstAddPlayers", player);
        Fill("txtAtBats_21", "9");
    };
    const auto showReport = [](Test&) { Click("cmdRoster"); };
    const auto markFirstBox = [] {
        Click("cmdNewGame");
        Find<QAbstractButton>("GroupPushCheck_0").toggle();
        Click("lblStatOn_0");
    };
    // The Game Form's opening reads every list of the match header, and adds to the opponents those of the match file
    // that the list lacks. This list lacks Owls, and holds a name that no match has, out of order, so that a list
    // written from what the form knows, or taken for empty, is seen.
    const auto listLacksOwls = [](Test&) { WriteLines("opponent.dat", {"Lynx", "Bears"}); };
    const auto inGames = [](const std::function<void()>& edit) {
        return [=] {
            // A second try leaves the form and opens it again: a form that could not read a file does not write it.
            if (IsShown("frmGames"))
                Click("cmdReturn");
            Click("cmdNewGame");
            // A form that cannot read its matches closes itself at once.
            if (!IsShown("frmGames"))
                return;
            edit();
            Click("cmdSaveGame");
            Click("cmdReturn");
        };
    };
    // The form is left even when its marks cannot be stored, so the second try marks the box anew.
    const auto leaveMarked = [=] {
        if (!IsShown("frmGames"))
            markFirstBox();
        Click("cmdReturn");
    };

    // clang-format off
    return {
        {"Team", [](Test&) { Fill("txtTeam", "Lions"); }, click("cmdSavePlayer"), "tigers.tm", "", false,
            TeamAndBackup},
        {"NewPlayer", [](Test&) { Click("cmdAddPlayer"); Type("Eve"); }, click("cmdSavePlayer"), "tigers.tm", "", false,
            TeamAndBackup},
        {"PlayerStats", enterStats, click("cmdSaveGame"), "tigers.1"},
        {"Match", [=](Test& test) { enterStats(test); Click("cmdSaveGame"); }, click("cmdSaveGame"), "tigers.GAM"},
        {"NewMatch", [](Test&) { Click("cmdNewGame"); Click("cmdSaveGame"); Fill("txtRunsGiven_4", "25"); },
            click("cmdSaveGame"), "tigers.GAM"},
        {"DeleteMatch", [](Test&) { Click("cmdNewGame"); Menu("mnuFirstGame_1"); }, menu("mnuDeleteGame"), "tigers.GAM"},
        {"OpenedGamesAddOpponent", listLacksOwls, inGames([] { Fill("txtRunsGiven_4", "25"); }), "opponent.dat"},
        {"NewMatchType", [](Test&) {}, inGames([] {
            // A second try takes the type that the first one added.
            Choose("cmbGameType", Items("cmbGameType").contains("safe") ? "safe" : "<New>");
        }), "types.dat"},
        {"EntryMarks", [=](Test&) { markFirstBox(); }, leaveMarked, "GAME.INF"},
        {"AttackNames", [](Test&) { Click("cmdNewGame"); Choose("cmbAttack", "Other"); },
            [] { Fill("cmbAttack", "Roll\n"); }, "attack.dat"},
        {"NewTeam", closeTeam, menu("menuNew"), "lions.tm", "lions.tm"},
        {"DeleteTeam", closeTeam, menu("menuDelete"), "tigers.tm", "tigers.tm", false, TeamFileNames},
        {"Backup", closeTeam, menu("menuBackupA_2"), "safe/tigers.GAM", "tigers.tm", false, "^safe/"},
        {"Restore", closeTeam, menu("menuBackupA_3"), "tigers.GAM", "safe/tigers.tm", false,
            TeamFileNames + "|^(types|fields|weather)\\.dat$"},
        {.name = "SeasonReport", .prepare = [](Test& test) { test.Frame().Show(WindowId::StatViewer); },
            .run = [] { Click("GroupPushForm_1"); Click("cmdTeamStats"); }, .target = "tigers.sts", .cutShort = true,
            .set = "^PAGE[1-4]$"},
        {"SaveReport", showReport, menu("frmListbox/mnuSave_2"), "tigers.sts", "tigers.sts"},
        {"Export", showReport, menu("mnuExport_1"), "out.csv", "out.csv"},
        {"LeagueFile", openGames, menu("mnuLeagueA_1"), "tigers.lea"},
        {"MergeAll", [](Test& test) { Click("cmdNewGame"); Menu("mnuLeagueA_1"); Click("cmdReturn");
            test.Frame().Show(WindowId::StatViewer); }, menu("mnuOpen_3"), "PAGE3", "*", false, "^PAGE[1-4]$", true},
        {"Plan", [](Test& test) { test.Frame().SwitchTo(WindowId::Planner); Fill("frmPlanner/txtNotes", "Drills"); },
            menu("mnuSavePlan"), "my.pln", "my.pln"},
        {"StatOrder", [](Test& test) { test.Frame().Show(WindowId::StatViewer); Menu("mnuStatOrder");
            DoubleClick("lblOptStatsNo_21"); },
            click("frmStatOrder/Command1_0"), "STATORD.INF"},
        {"Settings", [](Test& test) { test.Frame().Show(WindowId::StatViewer); Menu("mnuMarkColumn"); },
            menu("menuExit"), "defaults.inf"},
    };
    // clang-format on
}

std::vector<Command> NothingLostTest::Commands(const std::set<std::string_view>& names)
{
    std::vector<Command> commands = Commands();
    std::erase_if(commands, [&](const Command& command) { return !names.contains(command.name); });
    return commands;
}

TEST_P(NothingLostTest, WhicheverOperationFailsOrIsKilled)
{
    EXPECT_GE(operations.size(), 4U) << "a rewrite creates, writes, flushes and renames";
    for (std::size_t place = 0; place < operations.size(); ++place) {
        SCOPED_TRACE(std::to_string(place) + ": " + operations[place].call + ' ' + operations[place].path);
        FailAt(place);
        // A kill before a read leaves the same files as one before the next operation.
        if (!operations[place].OnlyLooks() || place == operations.size() - 1)
            KillAt(place);
    }
}

/// A power cut loses what was not flushed to the disk, and names that were not synced into their folder.
TEST_P(NothingLostTest, WheneverThePowerIsCut)
{
    for (std::size_t place = 0; place < operations.size(); ++place) {
        SCOPED_TRACE(std::to_string(place) + ": " + operations[place].call + ' ' + operations[place].path);
        if (!operations[place].OnlyLooks() || place == operations.size() - 1)
            KillAt(place, Fault::PowerCut);
    }
    CutPowerAfterwards();
}

INSTANTIATE_TEST_SUITE_P(Commands, NothingLostTest, testing::ValuesIn(NothingLostTest::Commands()),
                         testing::PrintToStringParamName());

/// A disk that fails once tends to fail again at once, as when a look at a file fails and so does the next one.
class NothingLostTwiceTest : public NothingLostTest {};

TEST_P(NothingLostTwiceTest, WhicheverTwoOperationsInARowFail)
{
    FailInRuns(2);
}

INSTANTIATE_TEST_SUITE_P(Commands, NothingLostTwiceTest,
                         testing::ValuesIn(NothingLostTest::Commands({"NewPlayer", "Match", "OpenedGamesAddOpponent",
                                                                      "NewMatchType", "Backup", "Restore"})),
                         testing::PrintToStringParamName());

/// Three looks in a row that fail can take a file that is there for missing, as the opening of the Game Form or of the
/// filter, a copy of a team, its removal and a save under a chosen name look at each of their files. None is made anew
/// or replaced unasked over what it holds, and none is skipped without a word.
class NothingLostThriceTest : public NothingLostTest {};

TEST_P(NothingLostThriceTest, WhicheverThreeOperationsInARowFail)
{
    FailInRuns(3);
}

INSTANTIATE_TEST_SUITE_P(Commands, NothingLostThriceTest,
                         testing::ValuesIn(NothingLostTest::Commands({"OpenedGamesAddOpponent", "NewMatchType",
                                                                      "DeleteTeam", "Backup", "Restore", "SaveReport",
                                                                      "Plan", "SeasonReport"})),
                         testing::PrintToStringParamName());

} // namespace
} // namespace volley
