/*
 * Measures a stretch of each benchmark round, the run of another program, and the peak memory of a
 * process. Two clocks cover the same stretch: the library's, which Repeat pauses around it, and
 * one kept here, whose laps give the median and the worst. A round must therefore start the watch
 * before it stops it.
 */
#include "measuring.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace volley {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Texts as the system takes them: an array of pointers that ends in null.
class TextArray {
public:
    explicit TextArray(const QStringList& texts)
    {
        // QByteArray keeps its bytes on the heap, so these pointers stay good when the list grows
        // and moves its elements.
        for (const QString& text : texts)
            pointers_.push_back(texts_.emplace_back(text.toLocal8Bit()).data());
        pointers_.push_back(nullptr);
    }

    char* const* Get() const { return pointers_.data(); }

private:
    QByteArrayList texts_;
    std::vector<char*> pointers_;
};

} // namespace

double Median(std::vector<double> values)
{
    // Of an even count this is the upper middle: 4, 1, 3, 2 gives index 2 and so 3. There must be
    // at least one value.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

void Stopwatch::Repeat(const std::function<void(int)>& play)
{
    for (int round = 0; state_.KeepRunning(); ++round) {
        state_.PauseTiming();
        play(round);
        state_.ResumeTiming();
    }
    if (std::ssize(laps_) != state_.iterations())
        throw std::runtime_error("a round was not timed");
    state_.counters["median"] = Median(laps_);
    state_.counters["worst"] = std::ranges::max(laps_);
}

void Stopwatch::Start()
{
    state_.ResumeTiming();
    started_ = Clock::now();
}

void Stopwatch::Stop()
{
    laps_.push_back(MillisecondsSince(started_));
    state_.PauseTiming();
}

void Stopwatch::Time(const std::function<void()>& action)
{
    Start();
    action();
    Stop();
}

FinishedProcess RunProcess(const QStringList& command, const QStringList& environment)
{
    const TextArray arguments(command);
    QProcessEnvironment merged = QProcessEnvironment::systemEnvironment();
    // An entry replaces an inherited variable of the same name. Only the first "=" divides, so
    // "A=b=c" sets A to "b=c".
    for (const QString& variable : environment)
        merged.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    const TextArray variables(merged.toStringList());
    QTemporaryFile output;
    output.open();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, output.handle(), stream);

    const Clock::time_point started = Clock::now();
    pid_t process = 0;
    // Stays -1 if the program cannot be started, which then counts as a failure like a bad exit.
    int status = -1;
    if (posix_spawnp(&process, arguments.Get()[0], &actions, nullptr, arguments.Get(), variables.Get()) == 0)
        waitpid(process, &status, 0);
    const double milliseconds = MillisecondsSince(started);

    posix_spawn_file_actions_destroy(&actions);
    // The child wrote through the same open file, which moved the shared position to the end.
    output.seek(0);
    if (status != 0)
        throw std::runtime_error(command.first().toStdString() + " failed: " + output.readAll().toStdString());
    return {milliseconds, output.readAll()};
}

double PeakMegabytes(const QByteArray& status)
{
    // From units of 1024 bytes to millions of bytes: 2000 kB gives 2.048. Text without the entry
    // gives 0.
    return QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status).captured(1).toDouble() * 1024 / 1e6;
}

double OwnPeakMegabytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return PeakMegabytes(status.readAll());
}

void ForgetOwnPeak()
{
    // Freed heap goes back to the system first, because the peak falls only to what is resident at
    // that moment.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace volley
