/*
 * Turns a layout into a skin folder: one background picture, one strip of frames per control, and
 * an XML file that describes the controls. The painter renders the background once, and that same
 * image is passed to each strip. Pictures and XML go through one checked file writer, and the
 * first failure is what the caller gets back. The XML is written last, after the pictures have
 * succeeded.
 */
#include "DefaultSkinWriter.h"

#include "DefaultSkinFonts.h"
#include "DefaultSkinLayout.h"
#include "DefaultSkinPainter.h"

namespace
{
juce::String rectangleText(juce::Rectangle<int> r)
{
    // Single blanks: the skin reader takes every separator as the end of a field.
    return juce::String(r.getX()) + " " + juce::String(r.getY()) + " " + juce::String(r.getWidth()) + " "
           + juce::String(r.getHeight());
}

// Writes through a stream whose every write and the flush are checked.
juce::Result writeFile(const juce::File& file, const std::function<bool(juce::OutputStream&)>& content)
{
    // FileOutputStream opens an existing file at its end, so without this the new content would be
    // appended to the old.
    file.deleteFile();
    bool ok = false;
    {
        // The inner scope closes the stream before the failure path below deletes the partial
        // file; Windows refuses to delete a file that is still open.
        juce::FileOutputStream out(file);
        ok = out.openedOk() && content(out);
        out.flush();
        ok = ok && out.getStatus().wasOk();
    }
    if (ok)
        return juce::Result::ok();
    file.deleteFile();
    return juce::Result::fail("could not write " + file.getFullPathName());
}

juce::Result writeJpeg(const juce::File& file, const juce::Image& image)
{
    return writeFile(file, [&image](juce::OutputStream& out) {
        juce::JPEGImageFormat jpeg;
        jpeg.setQuality(DefaultSkinWriter::jpegQuality);
        return jpeg.writeImageToStream(image, out);
    });
}
} // namespace

std::unique_ptr<juce::XmlElement> DefaultSkinWriter::createSkinXml(const DefaultSkinLayout& layout)
{
    auto root = std::make_unique<juce::XmlElement>("skin");
    root->setAttribute("name", "default");
    root->setAttribute("screenRatio", 0.5);
    root->setAttribute("bounds", rectangleText({ 0, 0, DefaultSkinLayout::width, DefaultSkinLayout::height }));
    auto* comps = root->createNewChildElement("comps");
    for (auto& c : layout.getControls())
    {
        auto* e = comps->createNewChildElement("comp");
        e->setAttribute("id", c.id);
        e->setAttribute("type", c.getType());
        e->setAttribute("clip", c.getClip());
        e->setAttribute("graphicarea", rectangleText(c.area));
        e->setAttribute("usecontrollarea", 0);
        e->setAttribute("interpolation", 0);
        // A knob crosses its range in a comfortable hand movement; the selector's four steps in less.
        e->setAttribute("sensitivity", c.kind == DefaultSkinControl::Kind::selector ? 120 : 250);
        e->setAttribute("gradient", 0);
        e->setAttribute("start", 0);
        // Index of the last frame, counted from 0: a strip of 64 frames gives 63.
        e->setAttribute("end", c.getNumFrames() - 1);
        e->setAttribute("title", c.title);
        e->setAttribute("help", c.help);
    }
    return root;
}

juce::Result DefaultSkinWriter::write(const juce::File& folder, const DefaultSkinLayout& layout, const DefaultSkinFonts& fonts)
{
    if (! folder.createDirectory())
        return juce::Result::fail("could not create " + folder.getFullPathName());
    folder.getChildFile("skin.zoltskin").deleteFile();
    for (auto& old : folder.findChildFiles(juce::File::findFiles, false, "*.jpg"))
        old.deleteFile();

    const DefaultSkinPainter painter(layout, fonts);
    const auto background = painter.paintBackground();
    auto result = writeJpeg(folder.getChildFile("background.jpg"), background);
    // After a failure the remaining controls are skipped, which keeps the first error message.
    // Each strip is named after the control's id, the same id the XML carries.
    for (auto& c : layout.getControls())
        if (result.wasOk())
            result = writeJpeg(folder.getChildFile(c.id + ".jpg"), painter.paintStrip(c, background));
    if (result.failed())
        return result;

    const auto xml = createSkinXml(layout);
    return writeFile(folder.getChildFile("skin.zoltskin"), [&xml](juce::OutputStream& out) {
        // writeTo returns nothing, so the lambda reports true and a failed write shows up in the
        // stream status that writeFile checks.
        xml->writeTo(out);
        return true;
    });
}
