#pragma once

#include <JuceHeader.h>

#include "AboutProductComp.h"
#include "IconButton.h"
#include "SVGComp.h"

class Product;

// The about screen's panel: the about text, the logo mark, the close button and, for a safe web address,
// the link to the product's page.
class AboutBox : public juce::Component, public juce::Button::Listener, public juce::ChangeListener
{
public:
    explicit AboutBox(Product& product);
    ~AboutBox() override;

    // An address the link may open: http or https, a well-formed host, and no quote, backtick, '$', '\\',
    // white space or control character anywhere.
    static bool isSafeWebAddress(const juce::String& address);
    // The product's page on the maker's web site; empty without a safe address.
    juce::URL getProductPageUrl() const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* b) override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override {}

    AboutProductComp& getAboutText() { return aboutText; }
    SVGComp& getLogoMark() { return *svgLogo; }
    juce::Button& getCloseButton() { return closeButton; }
    juce::TextButton& getLinkButton() { return linkButton; }

private:
    Product* product;
    AboutProductComp aboutText;
    std::unique_ptr<SVGComp> svgLogo;
    IconButton closeButton { "close" };
    juce::TextButton linkButton;
    juce::String address;

    JUCE_DECLARE_NON_COPYABLE(AboutBox)
};
