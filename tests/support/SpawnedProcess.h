#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Starting and stopping the helper programs of tests (X and JACK servers, the program itself). Each child runs
// in a process group of its own, so that stopping it stops whatever it started too.
class SpawnedProcess
{
public:
    // Starts args[0] (searched on PATH) with the current environment plus `env`, stdin from /dev/null and
    // stdout and stderr into `logFile`; `fdForChild3`, when given, becomes the child's descriptor 3.
    // Answers the child's id, or -1 when it could not be started.
    static pid_t spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                       const std::string& logFile, int fdForChild3 = -1);

    // Stops the child's process group (SIGTERM, SIGKILL when it has not ended after the grace time) and reaps
    // it; `pid` becomes -1.
    static void terminate(pid_t& pid, double graceSeconds = 5.0);

    // Whether the child has ended (reaping it); its wait status goes into `status` when it just ended.
    static bool hasExited(pid_t pid, int* status = nullptr);

    // Polls the condition every 50 ms until it holds or `seconds` have passed; answers the last result.
    static bool waitFor(double seconds, const std::function<bool()>& condition);

    // Whether an executable of that name is on PATH.
    static bool isOnPath(const std::string& program);
};
