#include "DocTool.h"

#include "BoundedJson.h"
#include "CheckedFileWriter.h"
#include "DataFolders.h"
#include "DocToolWindow.h"
#include "PimseyLook.h"
#include "Product.h"
#include "StoredText.h"

#include <cstring>
#include <string>

JUCE_IMPLEMENT_SINGLETON(DocTool)

namespace
{
const juce::String exportVariable = "HALVORK_DOC_EXPORT";
const juce::String helpFileName = "help.txt";

// The makers' help editor window. It goes at shut-down before the desktop does, whenever it was opened.
class DocToolDialog : public juce::DialogWindow, public juce::DeletedAtShutdown
{
public:
    DocToolDialog(juce::Component* target, DocTool& tool)
        : juce::DialogWindow("DocTool", PimseyLook::getInstance()->darkColour, false, true)
    {
        setContentOwned(new DocToolWindow(target, tool), true);
        setResizable(true, true);
        setVisible(true);
    }
};

// A key or title as the header line can hold it: without "#" (dropped when read) or "/" (a field break).
juce::String headerField(const juce::String& s)
{
    return s.removeCharacters("#\r\n").replaceCharacter('/', '-');
}

// A text line that begins with "#" would read back as a header or be taken for a reference: one leading
// space keeps it a text line.
juce::String escapeText(const juce::String& text)
{
    auto lines = DocTool::splitLines(text);
    for (auto& line : lines)
        if (line.startsWithChar('#'))
            line = " " + line;
    return lines.joinIntoString("\n");
}

juce::var boundsRecord(const juce::Rectangle<int>& r)
{
    auto* bounds = new juce::DynamicObject();
    bounds->setProperty("x", r.getX());
    bounds->setProperty("y", r.getY());
    bounds->setProperty("w", r.getWidth());
    bounds->setProperty("h", r.getHeight());
    return juce::var(bounds);
}

bool samePixels(const juce::Image& a, const juce::Image& b)
{
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight() || a.getFormat() != b.getFormat())
        return false;
    const juce::Image::BitmapData da(a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData db(b, juce::Image::BitmapData::readOnly);
    const auto lineBytes = (size_t) (a.getWidth() * da.pixelStride);
    for (int y = 0; y < a.getHeight(); ++y)
        if (std::memcmp(da.getLinePointer(y), db.getLinePointer(y), lineBytes) != 0)
            return false;
    return true;
}

// A name for a file the export writes: separators, '%' and what file systems refuse become "%XX" (the UTF-8
// bytes in hex), so the name stays one plain name inside the folder and different names stay different.
juce::String plainFileName(const juce::String& name)
{
    juce::MemoryOutputStream out;
    for (auto p = name.getCharPointer(); ! p.isEmpty();)
    {
        const auto start = p;
        const auto c = p.getAndAdvance();
        if (c >= 0x20 && c != 0x7f && juce::String("/\\%\"*:<>?|").indexOfChar(c) < 0)
        {
            out.write(start.getAddress(), (size_t) (p.getAddress() - start.getAddress()));
            continue;
        }
        for (auto b = start.getAddress(); b != p.getAddress(); ++b)
            out << "%" << juce::String::toHexString((int) (unsigned char) *b).paddedLeft('0', 2).toUpperCase();
    }
    return out.toUTF8();
}

// UTF-8 text cut after at most DocTool::maximumTextBytes bytes, at the start of a character, the cut marked.
juce::String withinTextBound(std::string text)
{
    if (text.size() > DocTool::maximumTextBytes)
    {
        auto end = DocTool::maximumTextBytes;
        while (end > 0 && ((unsigned char) text[end] & 0xc0) == 0x80)
            --end;
        text.resize(end);
        text += "...";
    }
    return juce::String::fromUTF8(text.data(), (int) text.size());
}

// An entry's title as shown: a title is one header line, but a damaged file may make it as long as the file.
juce::String titleOf(const juce::DynamicObject& entry)
{
    const auto title = entry.getProperty("title").toString();
    return title.getNumBytesAsUTF8() <= DocTool::maximumTextBytes ? title : withinTextBound(title.toStdString());
}

// Through the program's one check of outside text: a plain file of bounded size holding valid UTF-8.
juce::String readBounded(const juce::File& file)
{
    static_assert(DocTool::maximumFileSize == StoredText::maximumFileSize, "help files are bounded as stored text is");
    juce::String text;
    StoredText::readFile(file, text);
    return text;
}
} // namespace

DocTool::DocTool() = default;

DocTool::~DocTool()
{
    delete window.getComponent();
    clearSingletonInstance();
}

Product* DocTool::getProduct() const
{
    return product.get();
}

juce::String DocTool::getProductName() const
{
    auto* p = product.get();
    return p != nullptr ? p->getName() : juce::String();
}

void DocTool::setProduct(Product* newProduct)
{
    product = newProduct;
    clearDatabase();
    exportFolder = findExportFolder();
    screenshotFolder = manualFile = dataFolder = helpFile = juce::File();
    if (newProduct == nullptr)
        return;

    dataFolder = newProduct->getDataFolder();
    helpFile = dataFolder.getChildFile(helpFileName);
    if (isExportEnabled())
    {
        // Nothing is created here: the folders come into being with the first file written into them.
        screenshotFolder = exportFolder.getChildFile("images");
        manualFile = exportFolder.getChildFile(plainFileName(getProductName()) + ".js");
    }

    loadHelpFile(dataFolder.getParentDirectory().getChildFile(helpFileName));
    loadHelpFile(helpFile);
    mergeVariationsFromManual();
}

void DocTool::clearDatabase()
{
    databaseKeys = HelpKeyIndex();
    entries.clear();
}

juce::StringArray DocTool::splitLines(const juce::String& text)
{
    juce::StringArray lines;
    lines.addLines(text);
    if (text.endsWithChar('\n') || text.endsWithChar('\r'))
        lines.remove(lines.size() - 1);
    return lines;
}

void DocTool::loadHelpFile(const juce::File& file)
{
    const auto lines = splitLines(readBounded(file));
    juce::DynamicObject::Ptr current;
    // The text grows in a stream, so that a long entry is built in time linear in its length.
    juce::MemoryOutputStream body;
    auto finish = [&] {
        if (current != nullptr)
            current->setProperty("text", body.toUTF8());
        current = nullptr;
        body.reset();
    };

    for (const auto& line : lines)
    {
        if (! line.startsWithChar('#'))
        {
            if (current != nullptr)
                body << line << "\n";
            continue;
        }

        finish();
        const auto header = line.removeCharacters("#");
        const auto key = header.upToFirstOccurrenceOf("/", false, false).trim();
        const auto rest = header.fromFirstOccurrenceOf("/", false, false);
        const auto title = rest.upToFirstOccurrenceOf("/", false, false).trim();
        const auto optionsField =
            rest.fromFirstOccurrenceOf("/", false, false).upToFirstOccurrenceOf("/", false, false);
        // A header without key documents nothing; its lines are skipped.
        if (key.isEmpty())
            continue;

        current = new juce::DynamicObject();
        // Options nested too deeply to parse are none, as unparsable ones are; so are options longer than a
        // header's few flags need, since reading an object takes time growing with the square of its size.
        const auto options = optionsField.getNumBytesAsUTF8() <= maximumOptionsBytes ? BoundedJson::parse(optionsField)
                                                                                     : juce::var();
        current->setProperty("options", options);
        current->setProperty("source", file.getFullPathName());
        current->setProperty("key", key);
        current->setProperty("text", juce::String());
        current->setProperty("title", title.isNotEmpty() ? title : key);
        current->setProperty("multi", options.getProperty("multi", juce::var()));
        storeEntry(key, current);
        keys.add(key);
    }
    finish();
}

bool DocTool::isProductEntry(const juce::DynamicObject& entry) const
{
    const auto source = entry.getProperty("source").toString();
    return source.isNotEmpty() && (source == helpFile.getFullPathName() || source == getProductName());
}

juce::String DocTool::createHelpFileText() const
{
    juce::String out;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        auto* e = entries[i].get();
        if (! isProductEntry(*e))
            continue;
        out << "#" << headerField(databaseKeys.getKeys()[(int) i]) << "/" << headerField(e->getProperty("title").toString());
        const auto options = e->getProperty("options");
        if ((bool) options)
            out << "/" << juce::JSON::toString(options, true);
        out << "\n" << escapeText(e->getProperty("text").toString().trim()) << "\n\n";
    }
    return out;
}

bool DocTool::saveHelpFile()
{
    if (! isExportEnabled())
        return false;
    return exportFolder.createDirectory()
           && CheckedFileWriter::writeText(exportFolder.getChildFile(helpFileName), createHelpFileText());
}

juce::DynamicObject* DocTool::getEntry(const juce::String& key) const
{
    const auto index = key.isEmpty() ? -1 : databaseKeys.indexOf(key);
    return index >= 0 ? entries[(size_t) index].get() : nullptr;
}

void DocTool::storeEntry(const juce::String& key, juce::DynamicObject::Ptr entry)
{
    if (key.isEmpty() || entry == nullptr)
        return;
    // A replaced entry keeps its key's place in the order.
    if (databaseKeys.add(key))
        entries.push_back(entry);
    else
        entries[(size_t) databaseKeys.indexOf(key)] = entry;
}

juce::Component* DocTool::findDocumentedComponent(juce::Component* c, bool acceptFirst) const
{
    for (auto* p = c; p != nullptr; p = p->getParentComponent())
    {
        const auto id = p->getComponentID();
        if (id.isEmpty())
            continue;
        if ((acceptFirst && p == c) || getEntry(id) != nullptr)
            return p;
    }
    return nullptr;
}

juce::DynamicObject* DocTool::findEntryFor(juce::Component* c) const
{
    auto* d = findDocumentedComponent(c, false);
    return d != nullptr ? getEntry(d->getComponentID()) : nullptr;
}

juce::String DocTool::getTitle(const juce::String& key) const
{
    auto* e = getEntry(key);
    return e != nullptr ? titleOf(*e) : juce::String();
}

juce::String DocTool::replaceReferences(const juce::String& text) const
{
    // One pass over the text. Keys hold no "#" (it is dropped from headers), so a reference's key lies between
    // its run of "#" and the next "#"; of a longer run, the last three belong to the reference.
    const auto* s = text.toRawUTF8();
    const auto n = text.getNumBytesAsUTF8();
    std::string out;
    size_t i = 0;
    while (i < n && out.size() <= maximumTextBytes)
    {
        const auto* hash = static_cast<const char*>(std::memchr(s + i, '#', n - i));
        const auto plainEnd = hash != nullptr ? (size_t) (hash - s) : n;
        if (plainEnd > i)
        {
            out.append(s + i, std::min(plainEnd - i, maximumTextBytes + 1 - out.size()));
            i = plainEnd;
            continue;
        }
        auto keyStart = i;
        while (keyStart < n && s[keyStart] == '#')
            ++keyStart;
        const auto* next = static_cast<const char*>(std::memchr(s + keyStart, '#', n - keyStart));
        const auto keyReach = (next != nullptr ? (size_t) (next - s) : n) - keyStart;
        size_t keyLength = 0;
        const int found = keys.findFirstPrefix(s + keyStart, keyReach, keyLength);
        const auto run = keyStart - i;
        if (found < 0)
        {
            out.append(s + i, run);
        }
        else
        {
            out.append(s + i, run - std::min(run, (size_t) 3));
            out += getTitle(keys.getKeys()[found]).toStdString();
        }
        i = found < 0 ? keyStart : keyStart + keyLength;
    }
    return withinTextBound(std::move(out));
}

juce::String DocTool::getText(const juce::String& key) const
{
    auto* e = getEntry(key);
    return e != nullptr ? replaceReferences(e->getProperty("text").toString()) : juce::String();
}

juce::String DocTool::getTextFor(juce::Component& c) const
{
    return getText(c.getComponentID());
}

juce::AttributedString DocTool::createRichText(juce::Component* c) const
{
    juce::AttributedString rich;
    auto* e = findEntryFor(c);
    if (e == nullptr)
        return rich;

    const auto title = titleOf(*e);
    const juce::Font titleFont(16.0f, juce::Font::bold), headingFont(14.0f, juce::Font::bold), plainFont(12.0f);
    if (title.isNotEmpty())
        rich.append(title + "\n", titleFont);

    for (const auto& line : splitLines(replaceReferences(e->getProperty("text").toString())))
    {
        if (line.startsWithChar('+'))
        {
            rich.append("\n\n", headingFont);
            rich.append(line.removeCharacters("+").trim(), headingFont);
            rich.append("\n", headingFont);
            continue;
        }
        const auto& soFar = rich.getText();
        const bool flows = soFar.isNotEmpty() && ! juce::CharacterFunctions::isWhitespace(soFar.getLastCharacter());
        rich.append(flows ? " " + line : line, plainFont);
    }
    rich.setColour(PimseyLook::getInstance()->textColour);
    return rich;
}

juce::File DocTool::findExportFolder()
{
    const auto named = juce::SystemStats::getEnvironmentVariable(exportVariable, {});
    if (named.isEmpty())
        return {};
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile(named);
    // The export never writes into the shipped data or the user's own folder.
    for (const auto& kept : { getCommonDataFolder(), getUserDataFolder() })
        if (folder == kept || folder.isAChildOf(kept))
            return {};
    return folder;
}

bool DocTool::attachExportKeys(juce::Component& target)
{
    if (! isExportEnabled())
        return false;
    target.addKeyListener(this);
    return true;
}

void DocTool::detachExportKeys(juce::Component& target)
{
    target.removeKeyListener(this);
}

bool DocTool::keyPressed(const juce::KeyPress& key, juce::Component* originatingComponent)
{
    const auto mods = key.getModifiers();
    if (mods.isShiftDown() && mods.isCommandDown())
        performShortcut(key.getTextCharacter(), mods.isAltDown(), originatingComponent);
    // The shortcuts never take the key from the rest of the program.
    return false;
}

bool DocTool::performShortcut(juce::juce_wchar character, bool altDown, juce::Component* originatingComponent)
{
    if (! isExportEnabled() || originatingComponent == nullptr)
        return false;
    switch (character)
    {
        case '=':
            setProduct(product.get());
            if (getWindow() == nullptr)
                openWindow(originatingComponent);
            return true;
        case '#':
            saveScreenshot(*originatingComponent, altDown);
            return true;
        case '"':
            writeManual();
            return true;
        case '!':
            captureTree(*originatingComponent);
            return true;
        default:
            return false;
    }
}

void DocTool::openWindow(juce::Component* originatingComponent)
{
    if (getWindow() == nullptr && originatingComponent != nullptr)
        window = new DocToolDialog(originatingComponent->getTopLevelComponent(), *this);
}

juce::Component* DocTool::getWindow() const
{
    return window.getComponent();
}

bool DocTool::saveScreenshot(juce::Component& c, bool withTime)
{
    if (! isExportEnabled() || c.getWidth() <= 0 || c.getHeight() <= 0)
        return false;
    auto name = juce::String("screenshot");
    if (withTime)
        name << juce::Time::getCurrentTime().toISO8601(true).replaceCharacter(':', '_');
    const auto image = c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
    juce::MemoryOutputStream png;
    if (! juce::PNGImageFormat().writeImageToStream(image, png))
        return false;
    return exportFolder.createDirectory()
           && CheckedFileWriter::writeData(exportFolder.getChildFile(plainFileName(name) + ".png"), png.getMemoryBlock());
}

bool DocTool::isAlreadySaved(const juce::Image& image) const
{
    for (juce::HashMap<juce::String, juce::Image>::Iterator i(screenshots); i.next();)
        if (samePixels(i.getValue(), image))
            return true;
    return false;
}

bool DocTool::isFrontMost(juce::Component& c)
{
    auto* top = c.getTopLevelComponent();
    const auto centre = top->getLocalPoint(nullptr, c.getScreenBounds().getCentre());
    auto* found = top->getComponentAt(centre);
    if (found == nullptr)
        return false;
    if (found->getAlpha() == 0.0f && found != top)
    {
        // An invisible cover does not hide what lies under it.
        found->setVisible(false);
        const bool result = isFrontMost(c);
        found->setVisible(true);
        return result;
    }
    return found == &c || c.isParentOf(found);
}

juce::Array<juce::var> DocTool::findDocumentedChildren(juce::Component& root, juce::Component& parent) const
{
    juce::Array<juce::var> found;
    for (auto* p : parent.getChildren())
    {
        if (! isFrontMost(*p))
            continue;
        if (getEntry(p->getComponentID()) != nullptr)
        {
            auto* child = new juce::DynamicObject();
            child->setProperty("bounds", boundsRecord(p->getScreenBounds() - root.getScreenPosition()));
            child->setProperty("key", p->getComponentID());
            found.add(juce::var(child));
        }
        else
        {
            found.addArray(findDocumentedChildren(root, *p));
        }
    }
    return found;
}

bool DocTool::captureComponent(juce::Component& c)
{
    const auto key = c.getComponentID();
    auto* e = getEntry(key);
    if (! isExportEnabled() || e == nullptr || ! c.isVisible() || c.getWidth() <= 0 || c.getHeight() <= 0
        || ! c.isShowing() || ! isFrontMost(c))
        return false;

    auto variations = e->getProperty("variations");
    const int n = variations.isArray() ? variations.size() : 0;
    if (n > 0 && ! (bool) e->getProperty("multi"))
        return false;

    juce::Image image(juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    {
        juce::Graphics g(image);
        g.fillAll(PimseyLook::getInstance()->darkColour);
        c.paintEntireComponent(g, true);
    }
    if (! image.isValid() || isAlreadySaved(image))
        return false;

    const auto file = screenshotFolder.getChildFile(plainFileName(key + juce::String(n)) + ".png");
    juce::MemoryOutputStream png;
    if (! juce::PNGImageFormat().writeImageToStream(image, png) || ! screenshotFolder.createDirectory()
        || ! CheckedFileWriter::writeData(file, png.getMemoryBlock()))
        return false;
    screenshots.set(file.getFullPathName(), image);

    auto* record = new juce::DynamicObject();
    record->setProperty("bounds", boundsRecord(c.getScreenBounds()));
    record->setProperty("img", file.getFileName());
    record->setProperty("children", findDocumentedChildren(c, c));
    juce::Array<juce::var> list;
    if (auto* old = variations.getArray())
        list = *old;
    list.add(juce::var(record));
    e->setProperty("variations", list);
    return true;
}

void DocTool::captureTree(juce::Component& c)
{
    captureComponent(c);
    for (auto* child : c.getChildren())
        captureTree(*child);
}

juce::String DocTool::createManualText() const
{
    // The database object, one property per key, written entry by entry.
    juce::MemoryOutputStream out;
    out << "module.exports = {";
    for (size_t i = 0; i < entries.size(); ++i)
        out << (i > 0 ? ",\n" : "\n") << juce::JSON::toString(databaseKeys.getKeys()[(int) i]) << ": "
            << juce::JSON::toString(juce::var(entries[i].get()));
    out << "\n};";
    return out.toUTF8();
}

bool DocTool::writeManual()
{
    if (! isExportEnabled())
        return false;
    return manualFile.getParentDirectory().createDirectory()
           && CheckedFileWriter::writeText(manualFile, createManualText());
}

void DocTool::mergeVariationsFromManual()
{
    auto text = readBounded(manualFile).replace("module.exports = ", "").trim();
    if (text.endsWithChar(';'))
        text = text.dropLastCharacters(1);
    const auto parsed = BoundedJson::parse(text);
    auto* stored = parsed.getDynamicObject();
    if (stored == nullptr)
        return;
    for (const auto& property : stored->getProperties())
    {
        auto* e = getEntry(property.name.toString());
        if (e != nullptr && property.value.isObject())
            e->setProperty("variations", property.value.getProperty("variations", juce::var()));
    }
}
