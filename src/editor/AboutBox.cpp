/*
 * Builds the about panel and decides whether it may offer a web link. The constructor reads the
 * address once and checks it, and the outcome shows or hides the link button, which in turn
 * decides where the narrow layout puts the logo mark. A click on the link checks the kept address
 * again before a browser opens; a click on the close button hides the parent component.
 */
#include "AboutBox.h"

#include "PimseyLook.h"
#include "Product.h"
#include "Translate.h"
#include "ZOLTFrame.h"

namespace
{
bool isHostCharacter(juce::juce_wchar c)
{
    return juce::CharacterFunctions::isLetterOrDigit(c) && c < 128;
}

// The link's widest face, in columns.
constexpr int linkColumns = 12;
} // namespace

AboutBox::AboutBox(Product& p) : product(&p), aboutText(p)
{
    setAlpha(0.8f);
    svgLogo = std::make_unique<SVGComp>("logo3");
    addAndMakeVisible(*svgLogo);
    closeButton.setConnectedEdges(-1);
    addAndMakeVisible(closeButton);
    closeButton.setComponentID("CloseAbout");
    addAndMakeVisible(aboutText);
    addAndMakeVisible(linkButton);

    address = Translate::getInstance()->getPlainText("shared", "11");
    const bool linked = isSafeWebAddress(address);
    // An https address loses its scheme in the label, an http one keeps it. The label shows the
    // plain product name, while the page URL escapes it.
    if (linked)
        linkButton.setButtonText(juce::URL(address).toString(false).replace("https://", "") + "/products/"
                                 + product->getName());
    linkButton.setVisible(linked);

    linkButton.addListener(this);
    closeButton.addListener(this);
}

AboutBox::~AboutBox()
{
    linkButton.removeListener(this);
    closeButton.removeListener(this);
}

bool AboutBox::isSafeWebAddress(const juce::String& text)
{
    juce::String rest;
    if (text.startsWith("https://"))
        rest = text.substring(8);
    else if (text.startsWith("http://"))
        rest = text.substring(7);
    else
        return false;

    for (auto c : text)
        if (c <= ' ' || c >= 127 || juce::String("\"'`$\\<>").containsChar(c))
            return false;

    // host[:port], then nothing or a path, query or fragment.
    const int end = rest.indexOfAnyOf("/?#");
    // For name:8080/x after the scheme this leaves name:8080, which splits into the host name and
    // the port 8080.
    const auto hostAndPort = end < 0 ? rest : rest.substring(0, end);
    const auto host = hostAndPort.upToFirstOccurrenceOf(":", false, false);
    if (hostAndPort.containsChar(':'))
    {
        // Cutting at the first colon turns name:80:90 into the port 80:90, which the digit test
        // refuses.
        const auto port = hostAndPort.fromFirstOccurrenceOf(":", false, false);
        if (port.isEmpty() || ! port.containsOnly("0123456789") || port.length() > 5)
            return false;
    }
    if (host.isEmpty() || host.startsWithChar('.') || host.endsWithChar('.') || host.startsWithChar('-')
        || host.contains(".."))
        return false;
    for (auto c : host)
        if (! isHostCharacter(c) && c != '.' && c != '-')
            return false;
    return true;
}

juce::URL AboutBox::getProductPageUrl() const
{
    if (! isSafeWebAddress(address))
        return {};
    // A product called A B ends the URL as A%20B.
    return juce::URL(juce::URL(address).toString(false) + "/products/"
                     + juce::URL::addEscapeChars(product->getName(), false));
}

void AboutBox::buttonClicked(juce::Button* b)
{
    if (b == &linkButton)
    {
        const auto page = getProductPageUrl();
        if (! page.isEmpty())
            page.launchInDefaultBrowser();
    }
    else if (b == &closeButton)
    {
        if (auto* frame = product->getFrame())
            frame->setAboutRequested(false);
        // In AboutScreen the parent is the screen itself, so the whole overlay goes, even when the
        // product has no frame.
        if (auto* overlay = getParentComponent())
            overlay->setVisible(false);
    }
}

void AboutBox::paint(juce::Graphics& g)
{
    // A frame 5 pixels wide round the panel (a stroke from corner to corner would cross out the text).
    g.setColour(PimseyLook::getInstance()->baseColour);
    g.drawRect(getLocalBounds(), 5);
}

void AboutBox::resized()
{
    const int w = getWidth(), h = getHeight();
    if (w == 0)
        return;
    const int a = (int) (w * 0.047619047619047616);
    const int r = PimseyLook::rowSize, e = 2 * r;
    const int linkWidth = juce::jmin(linkColumns * PimseyLook::columnUnit, w - 2 * a);

    // The wide layout stacks three equal parts. At 800 by 600 the inner area is 720 by 540 from
    // (40, 30), so the text starts at y 30, the logo at 210, and the button and link share the
    // part from 390.
    if (w > 0.6 * h)
    {
        const int cw = (int) (0.9 * w), ch = (int) (0.9 * h);
        const int x0 = (w - cw) / 2, y0 = (h - ch) / 2, m = ch / 3;
        aboutText.setBounds(x0, y0, cw, m);
        svgLogo->setBounds(x0, y0 + m, cw, m);
        closeButton.setBounds(x0 + (cw - e) / 2, y0 + 2 * m + (m - e - ch / 6) / 2, e, e);
        // The link sits under the close button, inside the lowest third where it can.
        const int linkY = juce::jmin(closeButton.getBottom() + r / 2, juce::jmax(0, y0 + 3 * m - r));
        linkButton.setBounds((w - linkWidth) / 2, linkY, linkWidth, r);
        return;
    }

    aboutText.setBounds(a, 0, w - 2 * a, h / 2 - r);
    closeButton.setBounds((w - e) / 2, aboutText.getBottom(), e, e);
    // Below the close button: the link, then the logo mark, no taller than a fifth of the box, in the middle
    // of what is left above the bottom row.
    linkButton.setBounds((w - linkWidth) / 2, closeButton.getBottom() + r / 2, linkWidth, r);
    // A hidden link takes no room here, so its visibility has to be set before the layout runs, as
    // the constructor does.
    const int logoTop = (linkButton.isVisible() ? linkButton.getBottom() : closeButton.getBottom()) + r / 2;
    const int space = juce::jmax(0, h - r - logoTop);
    // With 100 pixels left in a box 400 high, the mark gets 80 and has 10 free above and below.
    const int logoHeight = juce::jmin(space, h / 5);
    svgLogo->setBounds(a, logoTop + (space - logoHeight) / 2, w - 2 * a, logoHeight);
}
