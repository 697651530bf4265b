/*
 * Puts a season's files, a headings file and a report definition in place, then starts the program
 * on them for a benchmark to drive. The constructor lays down the files, and Restart has to open
 * the team before the game form can be used. A start or a form that does not come up throws.
 */
#include "rig.h"

#include "core/files/files.h"
#include "core/settings/definition_files.h"
#include "core/settings/headings_file.h"

#include <QTemporaryDir>

#include <filesystem>
#include <map>

namespace volley {
namespace {

/// Each season is played once. The program replaces files and never writes into one, so links to them serve as copies.
void LinkSeason(const TeamFiles& files, int matches)
{
    static std::map<int, QTemporaryDir> folders;
    const auto [folder, isNew] = folders.try_emplace(matches);
    std::filesystem::path from = files.teamFolder.toStdString();
    std::filesystem::path to = folder->second.path().toStdString();
    // The first call for a count writes the season and links it into the kept folder. Later calls
    // swap the two and link back from there.
    if (isNew) {
        SeasonPlan plan = LargeSeason;
        plan.matches = matches;
        WriteSeason(files, plan);
    } else {
        std::swap(from, to);
    }
    for (const auto& file : std::filesystem::directory_iterator(from)) {
        // Linking over a name that exists would throw.
        if (const std::filesystem::path link = to / file.path().filename(); !exists(link))
            create_hard_link(file, link);
    }
}

} // namespace

void Require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(std::string("not so: ") + what);
}

Rig::Rig(int matches)
{
    LinkSeason(files_, matches);
    WriteLines(HeadingsFile, {});

    using enum ReportOption;
    ReportDefinition definition = FirstDefinition();
    for (const ReportOption option : {Offense, Defense, ServingPassing, GameUserDefined, SeparateReports})
        definition.Set(option, true);
    SaveReportOptions("PRINTOUT.INF", definition);
}

void Rig::Restart()
{
    Require(Start(files_.TeamPath()) && Shared().open, "the team is open");
    Shared().settings.game.savePlayerPrompt.Set(false);
}

void Rig::OpenGameForm()
{
    Click("GroupPushForm_2");
    Require(Frame().Current() == WindowId::GameForm, "the Game Form is open");
}

void Rig::ExpectFilter(Stopwatch& watch)
{
    // The watch starts just ahead of the click, so the time until the dialog comes is left out.
    ExpectDialog("frmSorttype", [&watch] {
        watch.Start();
        Click("cmdOK");
    });
}

} // namespace volley
