#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

// A folder of its own for one test, removed with everything in it when the object goes. mkdtemp makes the name
// and the folder in one step, so no two test processes running side by side can ever get the same one. The parent
// is HALVORK_TEST_TMP (the build's tests/tmp, set by CTest), else TMPDIR, else /tmp. Plain C++ on purpose: the
// end-to-end rig, which does not link JUCE, uses it too.
class UniqueTemporaryFolder
{
public:
    explicit UniqueTemporaryFolder(const std::string& prefix = "halvork")
    {
        namespace fs = std::filesystem;
        const fs::path parent = fs::absolute(parentFolder());
        std::error_code ec;
        fs::create_directories(parent, ec); // another process may be making it at the same moment
        std::string pattern = (parent / (prefix + "-XXXXXX")).string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder in " + parent.string());
        path = name.data();
    }

    ~UniqueTemporaryFolder()
    {
        std::error_code ec;
        if (! kept)
            std::filesystem::remove_all(path, ec);
    }

    UniqueTemporaryFolder(const UniqueTemporaryFolder&) = delete;
    UniqueTemporaryFolder& operator=(const UniqueTemporaryFolder&) = delete;

    // Absolute.
    const std::string& getPath() const { return path; }
    // The folder's own name (the prefix and a random part): a start for other names that must not clash.
    std::string getUniqueName() const { return std::filesystem::path(path).filename().string(); }
    // Leaves the folder and all in it when the object goes: for a log that a person should read after a failure.
    void keep() { kept = true; }

private:
    static std::string parentFolder()
    {
        for (const char* variable : { "HALVORK_TEST_TMP", "TMPDIR" })
            if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
                return value;
        return "/tmp";
    }

    std::string path;
    bool kept = false;
};
