#pragma once

#include <sys/resource.h>

#include <csignal>

// Lowers this process's file-size limit for the life of the object, as a full disk would stop a write: a write
// past the limit is cut short or fails (SIGXFSZ, which would end the process, is ignored meanwhile). Both are
// restored afterwards. CTest runs each test in a process of its own, so nothing else is affected.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        auto lowered = oldLimit;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit oldLimit {};
    void (*oldHandler)(int) = SIG_DFL;
};
