#pragma once

class Parameter;
class ZOLTHistory;

// Called synchronously after every change of a parameter, with the history of the change (null for none).
class ParameterListener
{
public:
    virtual ~ParameterListener() = default;
    virtual void parameterChanged(Parameter* changed, ZOLTHistory* history) = 0;
};
