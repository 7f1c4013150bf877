#pragma once

#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "DocTool.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "support/TemporaryDataFolders.h"

#include <cstdlib>

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace helptest
{
// Sets an environment variable for the life of the object (unset when the value is empty).
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* variableName, const juce::String& value) : name(variableName)
    {
        const char* old = std::getenv(name);
        had = old != nullptr;
        if (had)
            previous = juce::String::fromUTF8(old);
        if (value.isEmpty())
            unsetenv(name);
        else
            setenv(name, value.toRawUTF8(), 1);
    }
    ~ScopedEnvironment()
    {
        if (had)
            setenv(name, previous.toRawUTF8(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    juce::String previous;
    bool had = false;
};

// The data the build copies next to the test program.
inline juce::File shippedData()
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile).getParentDirectory().getChildFile("ZOLT");
}

// The program over the shipped data, or over empty temporary folders, with a temporary HOME either way.
struct Program
{
    explicit Program(bool withShippedData)
        : data("ZOLT_DATA_DIR", withShippedData ? shippedData().getFullPathName() : folders.common.getFullPathName())
    {
        processor.reset(createPluginFilter());
        frame = dynamic_cast<MultiFxFrame*>(processor.get());
        product = frame->getMultiFxProduct();
    }

    TemporaryDataFolders folders;
    ScopedEnvironment data;
    std::unique_ptr<juce::AudioProcessor> processor;
    MultiFxFrame* frame = nullptr;
    MultiFxProduct* product = nullptr;
};

// The program in temporary data folders, with help files written where the product reads them and a help
// database of the test's own.
struct HelpFixture
{
    HelpFixture() { juce::File(folders.common).getChildFile("Halvork").createDirectory(); }

    juce::File sharedHelpFile() const { return folders.common.getChildFile("help.txt"); }
    juce::File productHelpFile() const { return folders.common.getChildFile("Halvork/help.txt"); }
    void write(const juce::File& file, const juce::String& text) const
    {
        EXPECT_TRUE(file.replaceWithText(text, false, false, "\n"));
    }

    // Makes the program and binds the test's database to its product.
    MultiFxProduct& start()
    {
        processor.reset(createPluginFilter());
        auto* product = dynamic_cast<MultiFxFrame&>(*processor).getMultiFxProduct();
        tool.setProduct(product);
        return *product;
    }

    TemporaryDataFolders folders;
    std::unique_ptr<juce::AudioProcessor> processor;
    DocTool tool;
};
} // namespace helptest
