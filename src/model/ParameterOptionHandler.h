#pragma once

class Parameter;
class ParameterOption;

// Takes over the pick of an option from a parameter's options menu.
class ParameterOptionHandler
{
public:
    virtual ~ParameterOptionHandler() = default;

    // True when the pick was handled here; the parameter's value is then not set.
    virtual bool optionPicked(Parameter* parameter, ParameterOption* option) = 0;
};
