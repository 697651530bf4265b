#include "frame/lifetime.h"

#include "controls/messages.h"
#include "controls/twips.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "frame/errors.h"
#include "frame/instructions_window.h"
#include "frame/placement.h"
#include "frame/progress.h"

#include <QDir>
#include <QScreen>

#include <utility>

namespace volley {
namespace {

QString CurrentDirectory()
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

QRect InPixels(const QRect& twips)
{
    return PixelRect(twips.left(), twips.top(), twips.width(), twips.height());
}

} // namespace

bool Lifetime::Start(const QString& commandLine)
{
    try {
        return InitializeProgram(commandLine);
    } catch (const std::exception&) {
        ShowMessage(shell_.Widget(),
                    "Windows 10,7/8 & Vista Users:  Right click on c:\\ruvire\\ruvire.exe and choose Run as "
                    "Administrator or turn off User Account Controls to run VexloStats for the first time. "
                    "(Instructions will follow)",
                    {.icon = QMessageBox::Critical});
        ShowInstructions(workspace_, *shell_.Widget());
        return true;
    }
}

bool Lifetime::InitializeProgram(const QString& commandLine)
{
    // Settings that are there but cannot be read are no first run. They are left as they are, and the built-in ones
    // serve.
    StoredSettings stored;
    std::optional<ErrorNumber> unread;
    try {
        stored = ReadProgramSettings();
    } catch (const FileError& error) {
        unread = error.Number();
    }
    settingsUnread_ = unread.has_value();
    workspace_.settings = stored.settings;
    PlaceMainWindow();
    shell_.Widget()->show();
    if (unread)
        ShowErrorMessage(shell_.Widget(), *unread);
    else if (stored.firstRun && !Welcome())
        return false;
    shell_.Printing().Load();
    CheckStartFolder();
    toolbar_.PressAutoHelp(stored.settings.autoHelp);

    if (const QString teamPath = Unquoted(TrimBlanks(commandLine)); teamPath.isEmpty())
        shell_.ShowAboutBox();
    else
        teams_.OpenTeamFile(teamPath);
    return true;
}

void Lifetime::PlaceMainWindow()
{
    constexpr int LeastMargin = 500;
    QWidget& window = *shell_.Widget();
    const QRect& place = workspace_.settings.window;
    PlaceOnScreen(window, InPixels(place));
    if (Twips(window.screen()->size().width()) - LeastMargin < place.width())
        window.setWindowState(Qt::WindowMaximized);
}

void Lifetime::NoteMainWindowPlace()
{
    QRect& stored = workspace_.settings.window;
    const QRect place = NormalPlace(*shell_.Widget());
    if (place.isValid() && place != InPixels(stored))
        stored = {Twips(place.left()), Twips(place.top()), Twips(place.width()), Twips(place.height())};
}

bool Lifetime::Welcome()
{
    const QStringList lines{"Welcome to VexloStats. Your Current Directory is " + CurrentDirectory(),
                            "",
                            "If this is not your ruvire.EXE program dir then <Cancel> now",
                            QString(65, u'_'),
                            "Make an icon containing the following information ",
                            "",
                            "From the Program Manager select <File><New><Program Item>",
                            "sample:  Filename = RUZERI.EXE ",
                            "         Working directory = C:\\RUZERI"};
    return AskOkCancel(shell_.Widget(), lines.join(u'\r'), {"VexloStats Initial Startup "});
}

void Lifetime::CheckStartFolder()
{
    QString& folder = workspace_.settings.startFolder;
    std::optional<Found> found;
    // A folder whose look fails is told, and stays the setting; only this run starts in the current directory.
    if (!Attempt(shell_.Widget(), [&] { found = Look(folder); })) {
        workspace_.teamFolder = FolderPath(CurrentDirectory());
        return;
    }
    if (!found || !found->IsFolder()) {
        if (!folder.isEmpty())
            ShowMessage(shell_.Widget(), "Your startup directory " + folder + " is invalid");
        folder = CurrentDirectory();
    }
    workspace_.teamFolder = FolderPath(found && found->IsFolder() ? found->path : folder);
    try {
        FinishChanges(workspace_.teamFolder);
    } catch (const FileError&) {
        // What cannot be carried through now is at the opening of the team, or told there.
    }
}

bool Lifetime::Exit()
{
    if (!shell_.Close(WindowId::Planner))
        return false;
    if (workspace_.open && workspace_.open->teamChanged)
        ShowMessage(shell_.Widget(), " Save Team Changes First ");
    // Its closing sends a held sheet, and tells when that fails.
    const bool viewerSends = shell_.IsOpen(WindowId::StatViewer);
    if (!workspace_.open)
        teams_.CloseReports();
    else if (!teams_.Close())
        return false;
    // It stays when its report was to be saved and could not be.
    if (shell_.IsOpen(WindowId::StatViewer))
        return false;

    // A failure stops the exit, so that the disk or the printer can be mended and a second one finish the work. When
    // that fails too, it is no reason to keep the user in the program.
    const bool sent = !workspace_.printer.IsHolding() ||
                      (!viewerSends && Attempt(shell_.Widget(), [this] { workspace_.printer.EndDoc(); }));
    shell_.Status().SetStatusLine("Saving Defaults ..");
    NoteMainWindowPlace();
    const bool stored =
        (settingsUnread_ || Attempt(shell_.Widget(), [this] { WriteProgramSettings(workspace_.settings); })) &&
        !shell_.Printing().HasUnstored() && !shell_.Statistics().HasUnstored() && sent;
    return stored || std::exchange(settingsFailed_, true);
}

void ShowStartUpProblem(const Installation& installation)
{
    ShowMessage(nullptr,
                "A Problem was encountered starting VexloStats.  If you are running Windows 8,7 or Vista please right "
                "click on the Ruvireball icon and press [Run as Administrator] when running for the first time.\r"
                "If the problem does not clear then follow the instructions in the " +
                    installation.instructionsFile + " file or check our support website " +
                    installation.supportAddress + " or call " + installation.supportTelephone + u'.');
}

} // namespace volley
