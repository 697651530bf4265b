/*
 * Runs the program in the test's folder on a scripted desktop: it lays down the settings files,
 * writes a team, starts the program on it and queues answers to its dialogs.
 */
#include "support/app_test.h"

#include "controls/look.h"
#include "core/files/files.h"
#include "core/settings/definition_files.h"
#include "core/team/team_file.h"
#include "frame/errors.h"
#include "frame/progress.h"

namespace volley {

// Returns without waiting; duringPause lets a test act at the moment the program believes it is
// pausing.
void FakeDesktop::Pause(std::chrono::milliseconds /*length*/)
{
    if (duringPause)
        duringPause();
}

bool FakeDesktop::Start(const QString& program, const QStringList& arguments)
{
    started << QStringList{program} + arguments;
    return canStart;
}

// Goes through Start, so canStart decides here too and the address is recorded as an entry without
// arguments.
bool FakeDesktop::Open(const QUrl& address)
{
    return Start(address.toString(), {});
}

AppTest::AppTest()
{
    ApplyLook();
    WriteLines("defaults.inf", {" 1", " 3", " 1", " 10", " 10", " 10800", " 19800", "", "", "&Sound On", "c:\\", "",
                                Path(), "-1", "-1", "False", "0", "0", "0"});
    SaveReportOptions("PRINTOUT.INF", FirstDefinition());
}

AppTest::~AppTest() = default;

bool AppTest::Start(const QString& commandLine)
{
    // Assigning alone would build the new program before the old one was destroyed, and two would
    // live at once.
    program_.reset();
    program_ = std::make_unique<Program>(desktop);
    const bool running = program_->Start(commandLine);
    Settle();
    return running;
}

void AppTest::PutTeam(const QStringList& players) const
{
    Team team{.name = "Tigers", .year = "2026", .attackTypes = "2"};
    for (int id = 1; const QString& name : players) {
        team.players.push_back({.name = name, .id = QString::number(id), .number = QString::number(10 + id)});
        // The id moves on only here, after its last use: Ann gets id 1, number 11 and the file
        // tigers.1, Bea id 2, number 12 and tigers.2.
        WriteLines(Path("tigers." + QString::number(id++)), {name});
    }
    WriteLines(Path("tigers.tm"), FormatTeam(team));
}

void AppTest::StartWithTeam(const QStringList& players)
{
    PutTeam(players);
    Start(Path("tigers.tm"));
}

void AppTest::ExpectFileDialog(const std::optional<QString>& name)
{
    ExpectDialog("frmCmnDlg", [name] {
        if (name)
            Fill("txtOpenFile", *name);
        Click(name ? "cmdOpenOK" : "cmdOpenCancel");
    });
}

void AppTest::ExpectError(ErrorNumber number)
{
    ExpectMessage(ErrorText(number), QMessageBox::Ok, "Warning ! Error #");
}

void AppTest::CancelJobAt(const QString& text)
{
    // A child of the status window, so the connection ends with that window if the text never
    // comes.
    auto* once = new QObject(&Frame().Status());
    QObject::connect(&Frame().Status(), &ProgressWindow::Stepped, once, [once, text](int, const QString& step) {
        if (step.contains(text) && IsShown("cmdCancelit")) {
            // Ends the connection before the click, whose event handling could bring another step
            // and a second Cancel.
            delete once;
            Click("cmdCancelit");
        }
    });
}

} // namespace volley
