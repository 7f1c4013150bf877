/*
 * Starts child programs with posix_spawnp and ends them by signalling their process group. spawn
 * makes each child the leader of a new group, which is what lets terminate address the group by
 * the negated id. hasExited reaps the child without blocking, and terminate polls it through
 * waitFor before turning to SIGKILL.
 */
#include "SpawnedProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

pid_t SpawnedProcess::spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                            const std::string& logFile, int fdForChild3)
{
    // Keyed by name, so an entry of `env` replaces the inherited one instead of standing beside
    // it.
    std::map<std::string, std::string> merged;
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string kv = *e;
        const auto eq = kv.find('=');
        // Splits at the first '=': "A=b=c" gives the name "A" and the value "b=c".
        if (eq != std::string::npos)
            merged[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (auto& [k, v] : env)
        merged[k] = v;

    std::vector<std::string> envStrings;
    for (auto& [k, v] : merged)
        envStrings.push_back(k + "=" + v);
    // These point into envStrings and argsCopy, which must neither grow nor go away before the
    // spawn call.
    std::vector<char*> envp, argv;
    for (auto& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argsCopy = args;
    for (auto& a : argsCopy)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order added: descriptor 1 must already be the log when 2 is made a
    // copy of it.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (fdForChild3 >= 0)
        posix_spawn_file_actions_adddup2(&actions, fdForChild3, 3);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose id is the child's own.
    posix_spawnattr_setpgroup(&attr, 0);

    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return pid;
}

void SpawnedProcess::terminate(pid_t& pid, double graceSeconds)
{
    if (pid <= 0)
        return;
    if (! hasExited(pid))
    {
        kill(-pid, SIGTERM);
        if (! waitFor(graceSeconds, [&] { return hasExited(pid); }))
        {
            kill(-pid, SIGKILL);
            // Blocks until the killed child is reaped, so no zombie is left.
            waitpid(pid, nullptr, 0);
        }
    }
    pid = -1;
}

bool SpawnedProcess::hasExited(pid_t pid, int* status)
{
    int st = 0;
    const pid_t r = waitpid(pid, &st, WNOHANG);
    if (r == pid && status != nullptr)
        *status = st;
    // waitpid answers 0 while the child runs and -1 when there is no such child to wait for, for
    // example one already reaped. The latter counts as ended, but leaves `status` untouched.
    return r == pid || r < 0;
}

bool SpawnedProcess::waitFor(double seconds, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A last look after the deadline; with 0 seconds this is the one time the condition is asked.
    return condition();
}

bool SpawnedProcess::isOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return false;
    const std::string paths = path;
    size_t start = 0;
    while (start <= paths.size())
    {
        const auto end = paths.find(':', start);
        // For "/usr/bin:/bin" the first colon is at 8, giving "/usr/bin"; the next search starts
        // at 9, finds none and takes the rest. Empty entries are skipped.
        const auto dir = paths.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (! dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}
