#include "ZOLTFrameGUI.h"

#include "DocTool.h"
#include "PimseyLook.h"
#include "ZOLTFrame.h"

ZOLTFrameGUI::ZOLTFrameGUI(ZOLTFrame& frame) : juce::GenericAudioProcessorEditor(frame)
{
    // Every JUCE widget of the program, the shell's window and menus included, is drawn by the one look.
    juce::LookAndFeel::setDefaultLookAndFeel(PimseyLook::getInstance());
    // The documentation export's shortcuts, only when the export is turned on.
    DocTool::getInstance()->attachExportKeys(*this);
}

ZOLTFrameGUI::~ZOLTFrameGUI()
{
    if (auto* tool = DocTool::getInstanceWithoutCreating())
        tool->detachExportKeys(*this);
}
