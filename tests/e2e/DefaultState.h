#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

// Writes the program's default state into a user folder: the shipped "init.xml" (which the program wrote
// itself) with the named parameters' stored values replaced. The program applies it as a whole state when it
// starts.
inline bool writeDefaultState(const std::string& home, const std::map<std::string, std::string>& values,
                              std::string& error)
{
    std::ifstream in(std::string(HALVORK_FACTORY_PRESETS) + "/init.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    if (xml.empty())
    {
        error = "cannot read " + std::string(HALVORK_FACTORY_PRESETS) + "/init.xml";
        return false;
    }
    for (auto& [name, value] : values)
    {
        const std::regex entry("(<parameter name=\"" + name + "\" value=\")[^\"]*(\")");
        if (! std::regex_search(xml, entry))
        {
            error = "init.xml has no parameter " + name;
            return false;
        }
        xml = std::regex_replace(xml, entry, "$01" + value + "$02");
    }
    const auto folder = std::filesystem::path(home) / ".config" / "ZOLT" / "Halvork";
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "default.xml");
    out << xml;
    out.close();
    if (! out)
        error = "cannot write " + (folder / "default.xml").string();
    return bool(out);
}
