#include "ParameterAnalyzer.h"

#include "DocTool.h"
#include "Parameter.h"
#include "ParameterSlider.h"
#include "PimseyLook.h"

namespace
{
constexpr int sliderColumns = 3;
const char* const shortenedDescription = "...";

// The font the row's texts are measured and drawn in: the look's font for a row.
juce::Font rowFont()
{
    return PimseyLook::getInstance()->getFontForBox(0.0f, 0.0f);
}
}

ParameterAnalyzer::ParameterAnalyzer(Parameter* parameterToShow)
{
    iconButton.setInterceptsMouseClicks(false, false);
    for (auto* label : { &titleLabel, &descriptionLabel })
    {
        label->setJustificationType(juce::Justification::centred);
        label->setFont(rowFont());
    }
    setParameter(parameterToShow);
    addAndMakeVisible(iconButton);
    addAndMakeVisible(titleLabel);
    if (slider != nullptr)
        addAndMakeVisible(*slider);
    addAndMakeVisible(descriptionLabel);
}

ParameterAnalyzer::~ParameterAnalyzer()
{
    slider.reset();
    parameter = nullptr;
}

void ParameterAnalyzer::setParameter(Parameter* parameterToShow)
{
    parameter = parameterToShow;
    auto* p = parameter.get();
    if (p == nullptr)
        return;

    slider = std::make_unique<ParameterSlider>(p, juce::String(), true);
    slider->setPopupsEnabled(false);
    const auto icon = p->getIconName();
    iconButton.setIcon(icon.isNotEmpty() ? icon : juce::String("star"));

    auto* docs = DocTool::getInstance();
    const auto key = p->getDocKey();
    titleLabel.setText(docs->getTitle(key), juce::dontSendNotification);
    description = p->getDescription();
    if (description.isEmpty())
        description = docs->getText(key);
    // The help file ends a text with a line break; the row shows one line.
    description = description.trim();
    // The label has no width before the row is laid out; the description is fitted when it is.
    fitDescription();
}

void ParameterAnalyzer::fitDescription()
{
    // The look draws a label's text 2 pixels inside its box, in as many lines as rows fit its height.
    const int innerWidth = juce::jmax(0, descriptionLabel.getWidth() - 4);
    const int lines = juce::jmax(1, juce::roundToInt((descriptionLabel.getHeight() - 4) / (float) PimseyLook::rowSize));
    const bool fits = rowFont().getStringWidthFloat(description) <= (float) (innerWidth * lines);
    descriptionLabel.setText(fits ? description : juce::String(shortenedDescription), juce::dontSendNotification);
}

void ParameterAnalyzer::resized()
{
    if (slider == nullptr)
        return;
    const int w = getWidth();
    const int h = getHeight();
    const int r = PimseyLook::rowSize;
    const int sliderWidth = sliderColumns * PimseyLook::columnUnit;

    iconButton.setBounds(0, 0, h, h);
    slider->setBounds(w - sliderWidth, 0, sliderWidth, h);
    const int textWidth = juce::jmax(0, slider->getX() - iconButton.getRight());
    if (h > 2 * r)
    {
        // Two rows: the title keeps one row, the description takes the rest below it, both beside the slider.
        titleLabel.setBounds(iconButton.getRight(), 0, textWidth, r);
        descriptionLabel.setBounds(iconButton.getRight(), titleLabel.getBottom(), textWidth, h - titleLabel.getBottom());
    }
    else
    {
        titleLabel.setBounds(iconButton.getRight(), 0, sliderWidth, h);
        descriptionLabel.setBounds(titleLabel.getRight(), 0, juce::jmax(0, slider->getX() - titleLabel.getRight()), h);
    }
    fitDescription();
}
