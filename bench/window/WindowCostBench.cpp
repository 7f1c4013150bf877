// The window's cost, measured on the real standalone program: its own X server and JACK server (the live
// rig's), per-thread CPU from the kernel's scheduler statistics and paints counted with the X Damage extension.
// Scenarios: the window idle, audio playing (both meters moving, the strip reducing gain), a knob dragged by
// synthetic input; at scale 1 and 2. Given a second build, the same scenarios run on both, interleaved, and
// the medians of the rounds are printed side by side with their ratios. The load scenario counts xruns at
// 128 frames with one busy loop per core, the window shown against unmapped.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BusyLoad.h"
#include "DamageCounter.h"
#include "ThreadCpu.h"
#include "WindowMapping.h"
#include "XrunCounter.h"
#include "e2e/DefaultState.h"
#include "e2e/JackPlayer.h"
#include "e2e/LiveRig.h"
#include "e2e/KnobCentre.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr int rate = 48000;

// The defaults of a run. The first program is the build under test; a baseline is appended behind
// it, and the tables rely on that order.
struct Options
{
    std::vector<std::string> programs { HALVORK_STANDALONE_PATH };
    int rounds = 3;
    double seconds = 10.0;
    std::vector<std::string> scenarios { "idle", "audio", "drag" };
    std::vector<double> scales { 1.0, 2.0 };
    int period = 256;
    double loadMinutes = 0.0;
    unsigned loadThreads = std::thread::hardware_concurrency();
};

// One measurement, or the medians of several: the first four are CPU milliseconds per second of
// wall time, the last two are rates per second.
struct Figures
{
    double message = 0, audio = 0, timer = 0, total = 0, paints = 0, megapixels = 0;
};

void usage()
{
    std::cout << "halvork_window_bench [--baseline PATH] [--program PATH] [--rounds N] [--seconds S]\n"
                 "                     [--scenarios idle,audio,drag] [--scales 1,2] [--period FRAMES]\n"
                 "                     [--load MINUTES [--load-threads N]] [--smoke]\n"
                 "  --baseline PATH  another build of the standalone: both run, interleaved, with ratios\n"
                 "  --load MINUTES   only the load scenario: xruns a minute at 128 frames under one busy loop\n"
                 "                   per core, the window shown and unmapped, MINUTES each\n"
                 "  --smoke          one short idle scenario at scale 1 (what CI runs)\n";
}

// Empty parts are dropped: "idle,,drag" gives two entries and an empty text gives none.
std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (! part.empty())
            parts.push_back(part);
    return parts;
}

// Options apply in the order given, so --smoke replaces what stands before it and can itself be
// adjusted by what follows. False makes main() exit with 2.
bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        // Steps past the value it returns. At the end of the line it returns an empty string,
        // which the number options read as 0 and then raise to their minimum where they have one:
        // --rounds without a value means 1.
        const auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--baseline")
            o.programs.push_back(next());
        else if (a == "--program")
            o.programs[0] = next();
        else if (a == "--rounds")
            o.rounds = std::max(1, std::atoi(next().c_str()));
        else if (a == "--seconds")
            o.seconds = std::max(1.0, std::atof(next().c_str()));
        else if (a == "--scenarios")
            o.scenarios = splitList(next());
        else if (a == "--scales")
        {
            o.scales.clear();
            for (auto& s : splitList(next()))
                o.scales.push_back(std::atof(s.c_str()));
        }
        else if (a == "--period")
            o.period = std::max(16, std::atoi(next().c_str()));
        else if (a == "--load")
            o.loadMinutes = std::atof(next().c_str());
        else if (a == "--load-threads")
            o.loadThreads = (unsigned) std::max(1, std::atoi(next().c_str()));
        else if (a == "--smoke")
        {
            o.rounds = 1;
            o.seconds = 2.0;
            o.scenarios = { "idle" };
            o.scales = { 1.0 };
        }
        else
        {
            usage();
            return false;
        }
    }
    // Checked before any server is started, so a wrong path ends the run at once and not in the
    // middle of the rounds.
    for (auto& p : o.programs)
        if (! std::filesystem::is_regular_file(p))
        {
            std::cerr << "no program at " << p << "\n";
            return false;
        }
    return true;
}

// Both lanes of the input move (their levels swing out of step between -40 and -6 dBFS) and, with the
// threshold at -20 dB, so does the gain reduction of both.
std::vector<float> movingTone(double seconds, double phase)
{
    std::vector<float> wave((size_t) (seconds * rate));
    for (size_t n = 0; n < wave.size(); ++n)
    {
        const double t = (double) n / rate;
        // The level completes 0.7 swings a second, one in about 1.4 s. The phase shifts only this
        // swing; the 220 Hz tone under it is the same for both lanes.
        const double db = -23.0 + 17.0 * std::sin(2.0 * M_PI * 0.7 * t + phase);
        wave[n] = (float) (std::pow(10.0, db / 20.0) * std::sin(2.0 * M_PI * 220.0 * t));
    }
    return wave;
}

// The skin's scale is part of the stored state the program starts with.
bool setStoredScale(const std::string& home, double scale, std::string& error)
{
    // The file must exist already: start() has the default state written first, and this changes
    // one attribute in it. The text is read whole and the input closed before the same path is
    // opened for writing.
    const auto file = std::filesystem::path(home) / ".config" / "ZOLT" / "Halvork" / "default.xml";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    const std::regex entry("uiscale=\"[^\"]*\"");
    std::string xml = text.str();
    // Without this test a missing entry would leave the text unchanged, and the run would be
    // measured at another scale than its row says.
    if (! std::regex_search(xml, entry))
    {
        error = "the stored state has no scale";
        return false;
    }
    xml = std::regex_replace(xml, entry, "uiscale=\"" + std::to_string(scale) + "\"");
    std::ofstream out(file);
    out << xml;
    return bool(out);
}

// One run of the program: started with the strip compressing, at a scale, and measured scenario by scenario.
class Session
{
public:
    // Only stores the settings; servers and program are launched in start(), which can report an
    // error.
    Session(const std::string& program, double scale, int period)
    {
        rig.programPath = program;
        rig.framesPerPeriod = period;
        rig.screen = "2400x1800x24";
        this->scale = scale;
    }

    // The order matters: the servers come first, then the stored state, then the scale inside that
    // state, and the program last, because it reads the state as it starts. The chain stops at the
    // first step that fails, with the reason in error.
    bool start(std::string& error)
    {
        if (! rig.startServers(error)
            || ! writeDefaultState(rig.getHome(), { { "threshold", "-20.0" }, { "ratio", "0.75" } }, error)
            || ! setStoredScale(rig.getHome(), scale, error) || ! rig.startProgram(error))
            return false;
        // The player can connect only now, since the ports it looks for belong to the running
        // program.
        player = std::make_unique<JackPlayer>(rig.getServerName());
        if (! player->isOpen() || ! player->connectTo(LiveRig::programName()))
        {
            error = "cannot connect to the program's JACK ports";
            return false;
        }
        WindowGeometry geometry;
        if (! rig.findWindow(geometry))
        {
            error = "no window";
            return false;
        }
        window = geometry.id;
        if (! damage.start(rig.getDisplay(), window, error))
            return false;
        // The skin's pictures load in the background after the window shows.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        // measure() needs this size to find the knob, and main() prints it.
        rig.editorSize(editorWidth, editorHeight);
        return true;
    }

    // Runs one scenario between two CPU samples and returns rates. The session stays up
    // afterwards, so several scenarios can be measured one after another on the same window.
    Figures measure(const std::string& scenario, double seconds)
    {
        // Discards the paints counted since the last call, such as those of start-up or of the
        // previous scenario.
        damage.take();
        const auto before = ThreadCpuSample::take(rig.getProgramPid());
        const auto t0 = Clock::now();
        // A name that is neither audio nor drag falls through to the plain wait and is measured as
        // an idle window.
        if (scenario == "audio")
            player->playAndRecord(movingTone(seconds, 0.0), movingTone(seconds, 2.0), seconds + 60.0);
        else if (scenario == "drag")
        {
            int x = 0, y = 0;
            livetone::knobCentre("threshold", editorWidth, editorHeight, x, y);
            // The direction flips each time, so the knob keeps moving to and fro. The clock is
            // checked only between drags, so the last one can run past the requested time.
            for (bool up = true; std::chrono::duration<double>(Clock::now() - t0).count() < seconds; up = ! up)
                rig.drag(x, y, 0, up ? -60 : 60);
        }
        else
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        // The rates are divided by the time really taken, not the time asked for: 600 paints in
        // 10.2 s are 58.8 a second, not 60.
        const double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
        const auto after = ThreadCpuSample::take(rig.getProgramPid());
        const auto counts = damage.take();
        const auto use = ThreadCpuUse::between(rig.getProgramPid(), before, after, elapsed);
        return { use.message, use.audio, use.timer, use.total, (double) counts.paints / elapsed,
                 (double) counts.pixels / elapsed / 1.0e6 };
    }

    // Xruns a minute while the signal plays for `minutes`, the window shown or unmapped.
    double xrunsPerMinute(bool shown, double minutes)
    {
        setWindowMapped(rig.getDisplay(), window, shown);
        XrunCounter xruns(rig.getServerName());
        const double seconds = minutes * 60.0;
        // Drops what was counted before the signal starts, so the figure covers the playing time
        // alone.
        xruns.take();
        const auto t0 = Clock::now();
        // The signal is played in whole stretches of 30 s until the time is up, so the last can
        // end after it.
        for (double done = 0; done < seconds; done = std::chrono::duration<double>(Clock::now() - t0).count())
            player->playAndRecord(movingTone(30.0, 0.0), movingTone(30.0, 2.0), 120.0);
        const double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
        // Scaled by the elapsed time: 3 xruns in 45 s give 4 a minute.
        return (double) xruns.take() / (elapsed / 60.0);
    }

    // Zero until start() has succeeded.
    int editorWidth = 0, editorHeight = 0;

private:
    // Members are destroyed in reverse order, so the damage counter and the player are gone before
    // the rig they are connected through. Keep the rig declared first.
    LiveRig rig;
    std::unique_ptr<JackPlayer> player;
    DamageCounter damage;
    unsigned long window = 0;
    double scale = 1.0;
};

// Takes a copy because it sorts. {3, 1, 2} gives 2, {4, 1, 3, 2} gives 2.5, and no values give 0.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

std::string format(double v, int decimals = 1)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// Each build gets a session of its own at scale 1 and 128 frames. Returns the exit code: 1 as soon
// as a session fails to start, otherwise 0.
int runLoad(const Options& o)
{
    std::cout << "load: " << o.loadThreads << " busy loops, 128 frames at 48 kHz, " << o.loadMinutes
              << " min shown and unmapped each, in turns of half a minute\n";
    for (size_t b = 0; b < o.programs.size(); ++b)
    {
        Session session(o.programs[b], 1.0, 128);
        std::string error;
        if (! session.start(error))
        {
            std::cerr << error << "\n";
            return 1;
        }
        // Created once the session is up, so the start-up waits do not run under load. Being
        // declared after the session it is also destroyed first, which ends the loops before the
        // session is taken down.
        BusyLoad load(o.loadThreads);
        std::vector<double> shown, unmapped;
        // Shown and unmapped alternate, so a slow drift of the machine touches both alike. The
        // time is rounded up to whole turns: 2 minutes make four pairs, 0.7 minutes make two.
        for (double done = 0; done < o.loadMinutes; done += 0.5)
        {
            shown.push_back(session.xrunsPerMinute(true, 0.5));
            unmapped.push_back(session.xrunsPerMinute(false, 0.5));
        }
        // The turns are about equally long, so a plain mean of their rates serves as the rate over
        // all of them.
        const auto mean = [](const std::vector<double>& v) {
            double s = 0;
            for (double x : v)
                s += x;
            return v.empty() ? 0.0 : s / (double) v.size();
        };
        std::cout << (b == 0 ? "program " : "baseline ") << o.programs[b] << "\n  xruns/min shown "
                  << format(mean(shown), 2) << ", unmapped " << format(mean(unmapped), 2) << "\n";
    }
    return 0;
}
} // namespace

// Exits with 0 when the measurements are done, 1 when a session could not start and 2 on bad
// arguments. A load time above zero replaces the scenarios altogether.
int main(int argc, char** argv)
{
    Options o;
    if (! parse(argc, argv, o))
        return 2;
    // Comes before the first X connection of this process is opened.
    XvfbServer::ignoreErrorsInThisProcess();
    if (o.loadMinutes > 0)
        return runLoad(o);

    // results[scale][scenario][build] = one Figures per round
    std::map<double, std::map<std::string, std::vector<std::vector<Figures>>>> results;
    std::map<double, std::vector<std::string>> sizes;
    for (int round = 0; round < o.rounds; ++round)
        for (double scale : o.scales)
            for (size_t k = 0; k < o.programs.size(); ++k)
            {
                // Builds take turns in both orders, so neither always runs first.
                const size_t b = round % 2 == 0 ? k : o.programs.size() - 1 - k;
                // Lives for one pass of the loop, so one build's session has ended before the next
                // one starts and the two never compete for the CPU.
                Session session(o.programs[b], scale, o.period);
                std::string error;
                if (! session.start(error))
                {
                    std::cerr << "round " << round + 1 << ", " << o.programs[b] << ": " << error << "\n";
                    return 1;
                }
                // Round 0 goes through the builds in list order, so the sizes are stored program
                // first, baseline second.
                if (round == 0)
                    sizes[scale].push_back(std::to_string(session.editorWidth) + "x" + std::to_string(session.editorHeight));
                for (auto& scenario : o.scenarios)
                {
                    // Indexed by the build, not by its turn, so the reversed rounds land in the
                    // right column. The resize makes the slots on first use and changes nothing
                    // later.
                    auto& runs = results[scale][scenario];
                    runs.resize(o.programs.size());
                    runs[b].push_back(session.measure(scenario, o.seconds));
                    const auto& f = runs[b].back();
                    // Progress goes to stderr, which leaves stdout to the final table.
                    std::cerr << "round " << round + 1 << " scale " << scale << " " << scenario << " build " << b
                              << ": message " << format(f.message) << " ms/s, paints " << format(f.paints) << "/s\n";
                }
            }

    std::cout << "CPU in ms per second (message, audio, JUCE timer, whole process) and paints per second;\n"
              << "medians of " << o.rounds << " rounds of " << o.seconds << " s, JACK dummy driver at 48 kHz / "
              << o.period << "\n";
    for (size_t b = 0; b < o.programs.size(); ++b)
        std::cout << (b == 0 ? "A (program)  " : "B (baseline) ") << o.programs[b] << "\n";
    std::cout << "\nscale scenario build  message   audio   timer   total  paints/s  Mpx/s\n";
    for (auto& [scale, byScenario] : results)
        for (auto& scenario : o.scenarios)
        {
            // Goes by the option list rather than the map, so rows keep the order the user asked
            // for.
            const auto& runs = byScenario[scenario];
            std::vector<Figures> medians;
            for (size_t b = 0; b < runs.size(); ++b)
            {
                // Takes the median of each field by itself, so a row can mix rounds, and its total
                // need not belong to the same round as its message figure.
                const auto pick = [&](double Figures::*field) {
                    std::vector<double> v;
                    for (auto& f : runs[b])
                        v.push_back(f.*field);
                    return median(v);
                };
                medians.push_back({ pick(&Figures::message), pick(&Figures::audio), pick(&Figures::timer),
                                    pick(&Figures::total), pick(&Figures::paints), pick(&Figures::megapixels) });
                const auto& m = medians.back();
                std::printf("%-5s %-8s %-5s %8.1f %7.1f %7.1f %7.1f %9.1f %6.2f\n", format(scale, 1).c_str(),
                            scenario.c_str(), b == 0 ? "A" : "B", m.message, m.audio, m.timer, m.total, m.paints,
                            m.megapixels);
            }
            // The ratio row is printed only for exactly two builds.
            if (medians.size() == 2)
            {
                // Program over baseline: 30 against 20 ms/s prints 1.50, so above 1 the program
                // costs more. A baseline of zero prints 0.00 instead of dividing by it.
                const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
                std::printf("%-5s %-8s %-5s %8.2f %7.2f %7.2f %7.2f %9.2f %6.2f\n", format(scale, 1).c_str(),
                            scenario.c_str(), "A/B", ratio(medians[0].message, medians[1].message),
                            ratio(medians[0].audio, medians[1].audio), ratio(medians[0].timer, medians[1].timer),
                            ratio(medians[0].total, medians[1].total), ratio(medians[0].paints, medians[1].paints),
                            ratio(medians[0].megapixels, medians[1].megapixels));
            }
        }
    // Paints and pixels of two builds compare like with like only if their editors have the same
    // size, which this list shows.
    for (auto& [scale, list] : sizes)
    {
        std::cout << "editor at scale " << scale << ":";
        for (auto& s : list)
            std::cout << " " << s;
        std::cout << "\n";
    }
    return 0;
}
