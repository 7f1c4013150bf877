#include "ParameterTextInput.h"

#include "Parameter.h"
#include "Utf8Text.h"

double ParameterTextInput::read(Parameter& parameter, const juce::String& text)
{
    auto* reader = parameter.getTextReader();
    if (reader == nullptr || ! Utf8Text::isValid(text))
        return parameter.getValue();
    return reader->textToValue(&parameter, text);
}
