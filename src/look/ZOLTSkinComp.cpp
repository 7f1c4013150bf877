#include "ZOLTSkinComp.h"

#include "Parameter.h"

ZOLTSkinComp::ZOLTSkinComp(Skin* owner) : SkinComp(owner) {}

ZOLTSkinComp::~ZOLTSkinComp()
{
    // A parameter that outlives the comp must not call it any more.
    unbind();
}

void ZOLTSkinComp::unbind()
{
    if (auto* p = parameter.get())
        p->removeParameterListener(this);
    parameter = nullptr;
}

void ZOLTSkinComp::bind(Parameter* p)
{
    if (p != parameter.get())
    {
        unbind();
        parameter = p;
        if (p != nullptr)
            p->addParameterListener(this);
    }
    if (p != nullptr)
    {
        p->setDescription(getHelp());
        if (getTitle().isNotEmpty())
            p->setLabel(getTitle());
        const auto parameterTitle = p->getTitle();
        if (parameterTitle.isNotEmpty())
            setTitle(parameterTitle);
    }
    // Its view shows the parameter's value now, and its control host makes the parameter's control.
    sendChangeMessage();
}

Parameter* ZOLTSkinComp::getParameter() const
{
    return parameter.get();
}

double ZOLTSkinComp::getValue()
{
    if (auto* p = parameter.get())
        return p->getNormalised();
    return SkinComp::getValue();
}

void ZOLTSkinComp::setValue(double newValue)
{
    if (auto* p = parameter.get())
        p->setNormalised(nullptr, true, newValue);
    SkinComp::setValue(newValue);
    sendChangeMessage();
}

double ZOLTSkinComp::getDefaultValue()
{
    if (auto* p = parameter.get())
        return p->getNormalisedDefault();
    return getValue();
}

void ZOLTSkinComp::parameterChanged(Parameter*, ZOLTHistory*)
{
    // On the message thread (the meters' timer, the mouse, presets) the views follow at once: a message
    // through the queue for every meter tick costs more than the view's whole update. From elsewhere (a
    // host's automation) the message goes through the queue, so the views change on the message thread only.
    if (juce::MessageManager::existsAndIsCurrentThread())
        sendSynchronousChangeMessage();
    else
        sendChangeMessage();
}
