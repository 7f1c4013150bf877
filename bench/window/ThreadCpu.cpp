/*
 * Reads each thread's accumulated CPU time from /proc and turns two such readings, matched by
 * thread id, into milliseconds per second of wall time. Threads gone by the second reading are not
 * counted.
 */
#include "ThreadCpu.h"

#include <dirent.h>

#include <fstream>

ThreadCpuSample ThreadCpuSample::take(pid_t pid)
{
    ThreadCpuSample sample;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    // A process that no longer exists gives an empty sample.
    if (dir == nullptr)
        return sample;
    while (auto* entry = readdir(dir))
    {
        if (entry->d_name[0] == '.')
            continue;
        const pid_t tid = (pid_t) std::stol(entry->d_name);
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        Thread thread;
        // A thread can end between the listing and this read; it is then left out.
        if (! (stat >> thread.nanoseconds))
            continue;
        std::ifstream comm(tasks + "/" + entry->d_name + "/comm");
        std::getline(comm, thread.name);
        sample.threads[tid] = thread;
    }
    closedir(dir);
    return sample;
}

ThreadCpuUse ThreadCpuUse::between(pid_t pid, const ThreadCpuSample& before, const ThreadCpuSample& after,
                                   double seconds)
{
    ThreadCpuUse use;
    if (seconds <= 0)
        return use;
    // On Linux a new thread inherits its creator's name, so one that was never named can carry the
    // main thread's.
    const auto mainName = after.threads.count(pid) != 0 ? after.threads.at(pid).name : std::string();
    const auto msPerSecond = [seconds](unsigned long long ns) { return (double) ns / 1.0e6 / seconds; };
    double busiestUnnamed = 0;
    for (auto& [tid, thread] : after.threads)
    {
        // A thread that started in between counts from its start.
        const auto found = before.threads.find(tid);
        const unsigned long long start = found != before.threads.end() ? found->second.nanoseconds : 0;
        // From 500 ms to 2000 ms of CPU over 10 s gives 150. The comparison keeps the unsigned
        // difference from wrapping.
        const double ms = msPerSecond(thread.nanoseconds >= start ? thread.nanoseconds - start : 0);
        use.total += ms;
        if (tid == pid)
            use.message = ms;
        else if (thread.name == "JUCE Timer")
            use.timer += ms;
        else if (thread.name == mainName && ms > busiestUnnamed)
            busiestUnnamed = ms;
    }
    use.audio = busiestUnnamed;
    return use;
}
