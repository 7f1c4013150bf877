#include "ParameterPopup.h"

void ParameterPopup::showFor(Parameter*, ParameterSlider*, bool) {}
