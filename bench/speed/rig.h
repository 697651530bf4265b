// The real program under the tests' harness, for a benchmark to work.
#pragma once

#include "controls/grid.h"
#include "measuring.h"
#include "season.h"
#include "support/app_test.h"

namespace volley {

/// Throws unless the work that was timed has had its effect.
void Require(bool done, const char* what);

class Rig : public AppTest {
public:
    /// Lays down the large season, with this many matches, and a report definition of all stats on three pages.
    explicit Rig(int matches = LargeSeason.matches);

    using AppTest::Choose, AppTest::Click, AppTest::ClickAt, AppTest::ExpectDialog, AppTest::ExpectMessage;
    using AppTest::Find, AppTest::Frame, AppTest::Items, AppTest::Menu, AppTest::Settle, AppTest::Shared, AppTest::Text;

    const TeamFiles& Files() const { return files_; }

    /// Starts the program anew, with the team open.
    void Restart();
    void OpenGameForm();

    /// The filter dialog will come, and `watch` starts with the click on its OK.
    void ExpectFilter(Stopwatch& watch);

    Grid& ReportGrid() { return Frame().Load<ViewerWindow>().ReportGrid(); }

private:
    void TestBody() override {}

    TeamFiles files_{Path(), "large.tm"};
};

} // namespace volley
