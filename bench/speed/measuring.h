// Times, other processes and memory, as the counters of a benchmark.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

namespace volley {

double Median(std::vector<double> values);

/// Times one stretch of each round of a benchmark, and leaves the counters "median" and "worst", in milliseconds.
class Stopwatch {
public:
    explicit Stopwatch(benchmark::State& state) : state_(state) {}

    /// Runs the rounds, which are counted from 0. Each starts and stops the watch once.
    void Repeat(const std::function<void(int round)>& play);

    void Start();
    void Stop();
    void Time(const std::function<void()>& action);

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point started_;
    std::vector<double> laps_;
};

/// For `Apply`: a benchmark of so many rounds, shown in milliseconds.
template <int Count>
void Rounds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(Count)->Unit(benchmark::kMillisecond);
}

struct FinishedProcess {
    double milliseconds = 0;
    QByteArray output;
};

/// Runs a program to its end in the current directory, with further "NAME=value" in its environment. Unlike QProcess,
/// this does not copy the large process that calls it, which would be timed as well.
FinishedProcess RunProcess(const QStringList& command, const QStringList& environment = {});

/// The most memory that a process has held, from the text of its /proc/<pid>/status.
double PeakMegabytes(const QByteArray& status);

/// The same of this process, since it last forgot its peak.
double OwnPeakMegabytes();
void ForgetOwnPeak();

} // namespace volley
