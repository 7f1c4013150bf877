#pragma once

#include <JuceHeader.h>

#include "ParameterListener.h"
#include "SkinComp.h"

class Parameter;

// A comp of the product's skin, bound by its id to the element's parameter of that name: it shows the
// parameter's value, and its control is the program's parameter control laid invisibly over it. Unbound (or
// once its parameter has gone) it shows its own value and has no control.
class ZOLTSkinComp : public SkinComp, public ParameterListener
{
public:
    explicit ZOLTSkinComp(Skin* owner);
    ~ZOLTSkinComp() override;

    // Listens to the parameter and exchanges texts with it: the comp's help becomes its description, the
    // comp's title (when there is one) its label, and its title (when not empty) the comp's title.
    void bind(Parameter* parameter);
    Parameter* getParameter() const;

    double getValue() override;
    // Writes the bound parameter without undo, then the comp's own value.
    void setValue(double newValue) override;
    double getDefaultValue() override;
    juce::Component* createControl() override;
    bool isControlCurrent(juce::Component* control) override;
    void parameterChanged(Parameter* changed, ZOLTHistory* history) override;

private:
    void unbind();

    juce::WeakReference<Parameter> parameter;

    JUCE_DECLARE_NON_COPYABLE(ZOLTSkinComp)
};
