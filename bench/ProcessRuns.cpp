#include "ProcessRuns.h"

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ProcessRuns {

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The number after `key` on a line of the output, or -1.
double reported(const QByteArray& output, const QByteArray& key)
{
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(key + ' '))
            return line.mid(key.size() + 1).toDouble();
    }
    return -1;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

Run medianOf(const QList<Run>& runs)
{
    QList<double> times;
    QList<double> residents;
    for (const Run& run : runs) {
        times << run.milliseconds;
        residents << run.residentMegabytes;
    }
    return {median(times), median(residents), runs.isEmpty() ? QByteArray() : runs.first().output};
}

} // namespace

Run run(const QString& program, const QStringList& arguments, const QList<QByteArray>& environment)
{
    QList<QByteArray> argumentBytes{program.toLocal8Bit()};
    for (const QString& argument : arguments)
        argumentBytes << argument.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    QList<QByteArray> environmentBytes = environment;
    std::vector<char*> envp;
    for (QByteArray& variable : environmentBytes)
        envp.push_back(variable.data());
    for (char** variable = environ; *variable; ++variable)
        envp.push_back(*variable);
    envp.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // What the commands say on their error output (the text searched, for one) would cut into the table.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    const long long start = monotonicNanoseconds();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    Run result;
    char buffer[4096];
    for (ssize_t n; !failed && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, n);
    close(pipeEnds[0]);
    if (failed)
        return result;
    int status = 0;
    waitpid(pid, &status, 0);
    const long long end = monotonicNanoseconds();

    const double painted = reported(result.output, "painted");
    result.milliseconds = ((painted > 0 ? (long long)painted : end) - start) / 1e6;
    result.residentMegabytes = std::max(reported(result.output, "rss"), 0.0) / 1024.0;
    return result;
}

Pair medianPair(int runs, const std::function<Run()>& measured, const std::function<Run()>& yardstick)
{
    QList<Run> measuredRuns;
    QList<Run> yardstickRuns;
    for (int i = 0; i < runs; ++i) {
        measuredRuns << measured();
        yardstickRuns << yardstick();
    }
    return {medianOf(measuredRuns), medianOf(yardstickRuns)};
}

} // namespace ProcessRuns
