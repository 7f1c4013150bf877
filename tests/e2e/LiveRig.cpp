#include "LiveRig.h"

#include <jack/jack.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "WindowCloser.h"
#include "support/SpawnedProcess.h"

namespace fs = std::filesystem;

namespace
{
std::string outputDir()
{
    return HALVORK_E2E_OUTPUT_DIR;
}

bool jackReady(const std::string& server)
{
    jack_status_t status {};
    jack_client_t* c = jack_client_open("halvork_probe", (jack_options_t) (JackNoStartServer | JackServerName),
                                        &status, server.c_str());
    if (c == nullptr)
        return false;
    jack_client_close(c);
    return true;
}

bool jackPortExists(const std::string& server, const std::string& port)
{
    jack_status_t status {};
    jack_client_t* c = jack_client_open("halvork_probe", (jack_options_t) (JackNoStartServer | JackServerName),
                                        &status, server.c_str());
    if (c == nullptr)
        return false;
    const bool found = jack_port_by_name(c, port.c_str()) != nullptr;
    jack_client_close(c);
    return found;
}
}

LiveRig::LiveRig()
{
    // JACK server names are shared by every process of the user: the folder's unique name and the process id
    // keep this one apart from any other rig, in this build or another.
    serverName = "halvork_" + std::to_string(getpid()) + "_" + folder.getUniqueName();
    home = folder.getPath() + "/home";
    fs::create_directories(home + "/.config");
    jack_set_error_function([](const char*) {});
    jack_set_info_function([](const char*) {});
}

LiveRig::~LiveRig()
{
    stop();
}

bool LiveRig::startServers(std::string& error)
{
    jackd = SpawnedProcess::spawn({ "jackd", "--no-realtime", "-S", "-t", "10000", "-n", serverName, "-d", "dummy",
                                    "-r", "48000", "-p", "1024" },
                                  {}, outputDir() + "/jackd.log");
    if (jackd <= 0 || ! SpawnedProcess::waitFor(20.0, [&] {
            return ! SpawnedProcess::hasExited(jackd) && jackReady(serverName);
        }))
    {
        error = "jackd did not start (see " + outputDir() + "/jackd.log)";
        return false;
    }

    if (! xvfb.start(outputDir() + "/xvfb.log", error))
        return false;
    display = xvfb.getDisplay();
    return true;
}

bool LiveRig::writeSettings(std::string& error) const
{
    std::ofstream out(settingsFile());
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n"
        << "  <VALUE name=\"audioSetup\">\n"
        << "    <DEVICESETUP deviceType=\"JACK\" audioOutputDeviceName=\"system\" audioInputDeviceName=\"system\""
        << " audioDeviceRate=\"48000.0\" audioDeviceBufferSize=\"1024\"/>\n"
        << "  </VALUE>\n"
        << "  <VALUE name=\"shouldMuteInput\" val=\"0\"/>\n";
    for (auto& [name, value] : extraSettings)
    {
        if (! value.empty() && value[0] == '<')
            out << "  <VALUE name=\"" << name << "\">" << value << "</VALUE>\n";
        else
            out << "  <VALUE name=\"" << name << "\" val=\"" << value << "\"/>\n";
    }
    out << "</PROPERTIES>\n";
    if (! out)
        error = "could not write " + settingsFile();
    return bool(out);
}

bool LiveRig::startProgram(std::string& error)
{
    if (! writeSettings(error))
        return false;
    program = SpawnedProcess::spawn({ HALVORK_STANDALONE_PATH },
                                    { { "HOME", home }, { "DISPLAY", display }, { "JACK_DEFAULT_SERVER", serverName },
                                      { "ZOLT_DATA_DIR", home + "/zoltdata" } },
                                    outputDir() + "/standalone.log");
    const std::string port = std::string(programName()) + ":out_2";
    if (program <= 0
        || ! SpawnedProcess::waitFor(60.0, [&] {
               return SpawnedProcess::hasExited(program)
                      || (jackPortExists(serverName, port) && windowExists(display, programName()));
           }))
    {
        error = "the program did not come up (JACK port " + std::string(jackPortExists(serverName, port) ? "found" : "missing")
                + ", window " + (windowExists(display, programName()) ? "found" : "missing") + " on " + display
                + "; see " + outputDir() + "/standalone.log)";
        return false;
    }
    if (SpawnedProcess::hasExited(program))
    {
        program = -1;
        error = "the program ended at start-up (see " + outputDir() + "/standalone.log)";
        return false;
    }
    return true;
}

int LiveRig::closeProgram(double timeoutSeconds)
{
    return endProgram(timeoutSeconds, [this] { requestWindowClose(display, programName()); });
}

int LiveRig::quitWithKeys(const std::string& keys, double timeoutSeconds)
{
    return endProgram(timeoutSeconds, [this, keys] {
        // Focus first: no window manager runs on the rig's display. XTest input, as a keyboard gives it.
        const std::string cmd = "DISPLAY=" + display + " xdotool search --name '^" + programName()
                                + "$' windowfocus key " + keys + " >/dev/null 2>&1";
        [[maybe_unused]] const int result = std::system(cmd.c_str());
    });
}

int LiveRig::endProgram(double timeoutSeconds, const std::function<void()>& ask)
{
    if (program <= 0)
        return -1;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    bool ended = false;
    while (! ended && std::chrono::steady_clock::now() < deadline)
    {
        ask();
        ended = SpawnedProcess::waitFor(3.0, [&] { return SpawnedProcess::hasExited(program, &status); });
    }
    if (! ended)
    {
        SpawnedProcess::terminate(program);
        return -1;
    }
    program = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool LiveRig::saveScreenshot(const std::string& path) const
{
    if (display.empty())
        return false;
    const std::string cmd = "import -display " + display + " -window root '" + path + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

void LiveRig::stop()
{
    SpawnedProcess::terminate(program);
    xvfb.stop();
    SpawnedProcess::terminate(jackd);
}

int findOffset(const std::vector<float>& played, const std::vector<float>& recorded, int start, int window,
               int maxOffset)
{
    double energy = 0.0;
    for (int n = start; n < start + window; ++n)
        energy += (double) played[(size_t) n] * played[(size_t) n];
    int best = -1;
    double bestScore = -1.0;
    for (int d = 0; d <= maxOffset; ++d)
    {
        if ((size_t) (start + window + d) > recorded.size())
            break;
        double dot = 0.0, recEnergy = 0.0;
        for (int n = start; n < start + window; ++n)
        {
            const double r = recorded[(size_t) (n + d)];
            dot += played[(size_t) n] * r;
            recEnergy += r * r;
        }
        const double score = recEnergy > 0.0 ? dot / std::sqrt(energy * recEnergy) : 0.0;
        if (score > bestScore)
        {
            bestScore = score;
            best = d;
        }
    }
    return best;
}

std::vector<float> testSignal(size_t frames, size_t leadIn, size_t length, uint32_t seed)
{
    std::vector<float> s(frames, 0.0f);
    uint32_t x = seed;
    for (size_t n = leadIn; n < leadIn + length && n < frames; ++n)
    {
        x = x * 1664525u + 1013904223u;
        s[n] = 0.25f * ((float) (x >> 8) / (float) (1u << 24) * 2.0f - 1.0f);
    }
    return s;
}
