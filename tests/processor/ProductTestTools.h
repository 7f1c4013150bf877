#pragma once

#include <JuceHeader.h>

#include "MultiFXChainElementFactory.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "SimpleParameter.h"
#include "support/TemporaryDataFolders.h"

// A small element for the product's tests: five parameters, two of them display-only meters, and a block
// processing that multiplies by "makeup".
namespace producttest
{
class TestStrip : public MultiFXChainElement
{
public:
    TestStrip() : MultiFXChainElement(1)
    {
        inMeter.setDisplayOnly(true);
        grMeter.setDisplayOnly(true);
        parameters.add(&threshold);
        parameters.add(&inMeter);
        parameters.add(&ratio);
        parameters.add(&grMeter);
        parameters.add(&makeup);
    }
    ~TestStrip() override { parameters.clearQuick(); }

    void processOversampled(StereoFrameBuffer& block, StereoFrame*) override
    {
        const double g = makeup.getValue();
        for (int k = 0; k < block.size(); ++k)
            block[k] = block[k] * g;
    }

    SimpleParameter threshold { "threshold", -60.0, 0.0, -20.0 };
    SimpleParameter inMeter { "input level", -100.0, 0.0, -100.0 };
    SimpleParameter ratio { "ratio", 1.0, 20.0, 4.0 };
    SimpleParameter grMeter { "gain reduction", -40.0, 0.0, 0.0 };
    SimpleParameter makeup { "makeup", 0.0, 4.0, 1.0 };
};

class TestStripFactory : public MultiFXChainElementFactory
{
public:
    juce::String getName() override { return "Testvork"; }
    std::unique_ptr<XmlAbleFactoryProduct> createObject(const juce::XmlElement*) override
    {
        return std::make_unique<TestStrip>();
    }
};

// A product whose overwrite question the test answers, counting how often it is asked.
template <class ProductClass>
class Answering : public ProductClass
{
public:
    using ProductClass::ProductClass;
    bool confirmOverwriteDefault() override
    {
        ++questions;
        return answer;
    }
    int questions = 0;
    bool answer = true;
};

using AnsweringProduct = Answering<MultiFxProduct>;

// A frame with the test product, built the way the plug-in entry builds the real one.
struct ProductRig
{
    ProductRig() : frame(std::make_unique<MultiFxFrame>())
    {
        product = new AnsweringProduct(frame.get(), new TestStripFactory());
        strip = dynamic_cast<TestStrip*>(product->getElement());
    }

    std::unique_ptr<MultiFxFrame> frame;
    AnsweringProduct* product = nullptr;
    TestStrip* strip = nullptr;
};

// A skin folder under the product's data folder with a skin file of the given size and a comp per id.
inline juce::File writeSkin(const juce::File& common, const juce::String& productName, const juce::String& skinName,
                            int width, int height, const juce::StringArray& compIds = {})
{
    auto file = common.getChildFile(productName).getChildFile("skins").getChildFile(skinName).getChildFile("skin.zoltskin");
    file.getParentDirectory().createDirectory();
    juce::XmlElement root("skin");
    root.setAttribute("name", skinName);
    root.setAttribute("bounds", "0 0 " + juce::String(width) + " " + juce::String(height));
    auto* comps = root.createNewChildElement("comps");
    for (auto& id : compIds)
        comps->createNewChildElement("comp")->setAttribute("id", id);
    root.writeTo(file);
    return file;
}
} // namespace producttest
