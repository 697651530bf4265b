// The real program, offscreen in the test's folder, with only the clock and the outside world replaced.
#pragma once

#include "core/files/file_error.h"
#include "support/widget_test.h"
#include "volley/program.h"

namespace volley {

class FakeDesktop : public Desktop {
public:
    QDate Today() const override { return {2026, 10, 14}; }
    void Pause(std::chrono::milliseconds /*length*/) override;
    void Beep() override { ++beeps; }
    bool Start(const QString& program, const QStringList& arguments) override;
    bool Open(const QUrl& address) override;

    /// What was started or opened: the program and its arguments, or the address.
    QList<QStringList> started;
    bool canStart = true;
    int beeps = 0;
    std::function<void()> duringPause;
};

class AppTest : public WidgetTest {
protected:
    /// Lays down defaults.inf and PRINTOUT.INF, so that the program starts as it does after its first run.
    AppTest();
    ~AppTest() override;

    /// Starts the program with this command line, first dropping a running one as a power cut would.
    bool Start(const QString& commandLine = {});

    /// Writes tigers.tm (Tigers, 2026, two attack types) and the player files 1, 2, ... of these players, whose jersey
    /// numbers are 11, 12, ...
    void PutTeam(const QStringList& players = {"Ann", "Bea", "Cy"}) const;
    void StartWithTeam(const QStringList& players = {"Ann", "Bea", "Cy"});

    Workspace& Shared() { return program_->Shared(); }
    Shell& Frame() { return program_->Frame(); }

    /// The program's file dialog will come, and gets this name or path. No name is Cancel.
    void ExpectFileDialog(const std::optional<QString>& name);
    /// The error report of this number will come.
    void ExpectError(ErrorNumber number);
    /// Presses Cancel at the next step of a job whose text holds `text`.
    void CancelJobAt(const QString& text);

    FakeDesktop desktop;

private:
    std::unique_ptr<Program> program_;
};

} // namespace volley
