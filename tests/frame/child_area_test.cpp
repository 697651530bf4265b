/*
 * Checks how child windows close and hand over to one another, and how a running job holds back
 * input. Each expected message is set up before the action that raises it, since the answer has to
 * be ready when the question appears.
 */
#include "controls/basics.h"
#include "frame/child_area.h"
#include "frame/progress.h"
#include "support/app_test.h"

#include <QMdiSubWindow>

namespace volley {
namespace {

struct Probe : ChildWindow {
    void Print() override {}
    void ShowHint(const QString& /*text*/) override {}
    bool ConfirmClose() override { return AskOkCancel(this, "Close?"); }
};

using ChildAreaTest = WidgetTest;

TEST_F(ChildAreaTest, AWindowThatRefusesStaysCurrentAndOneThatClosesIsGone)
{
    ChildArea area;
    area.show();
    for (const WindowId id : {WindowId::TeamForm, WindowId::GameForm, WindowId::StatViewer})
        area.Register(id, [] { return new Probe; });
    area.Show(WindowId::TeamForm);
    area.Show(WindowId::GameForm);
    // This window is loaded but not shown, so it must not become the current one when GameForm
    // closes.
    area.Load(WindowId::StatViewer);
    // The pointer turns null when the child is destroyed, which tells a deleted window from a
    // hidden one.
    const QPointer game = area.Child(WindowId::GameForm);

    ExpectMessage("Close?", QMessageBox::Cancel);
    area.FrameOf(WindowId::GameForm)->close();
    EXPECT_EQ(area.Current(), WindowId::GameForm);

    ExpectMessage("Close?");
    area.FrameOf(WindowId::GameForm)->close();
    Settle();
    EXPECT_EQ(area.Current(), WindowId::TeamForm);
    EXPECT_EQ(area.activeSubWindow(), area.FrameOf(WindowId::TeamForm));
    EXPECT_FALSE(game);
}

using JobTest = AppTest;

TEST_F(JobTest, OnlyCancelAndItsQuestionTakeInputWhileItRuns)
{
    Start();
    auto* button = new Button("cmdOther", "Other", Frame().Widget());
    button->setCheckable(true);
    button->show();
    {
        // The job lasts as long as this block; after it the status window is gone and the button
        // works again.
        Job job(Frame().Status(), Job::Cancel::Allowed, "Ok to Cancel");
        EXPECT_TRUE(job.Step(45, "Working"));
        EXPECT_EQ(Text("lblPercent"), "45%");
        Click("cmdOther");
        EXPECT_FALSE(Frame().Widget()->close());

        CancelJobAt("Working");
        ExpectMessage("Ok to Cancel", QMessageBox::No);
        EXPECT_TRUE(job.Step(50, "Working"));
        // The refused cancel is used up, so this step asks nothing.
        EXPECT_TRUE(job.Step(55, "Working"));

        Press(Qt::Key_Escape);
        ExpectMessage("Ok to Cancel", QMessageBox::Yes);
        EXPECT_FALSE(job.Step(60, "Working"));
    }
    EXPECT_FALSE(IsShown("frmStatus"));
    // The click made during the job was dropped, not kept for later.
    EXPECT_FALSE(IsChecked("cmdOther"));
    Click("cmdOther");
    EXPECT_TRUE(IsChecked("cmdOther"));
}

} // namespace
} // namespace volley
