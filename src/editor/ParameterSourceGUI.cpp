#include "ParameterSourceGUI.h"

#include "Product.h"

ParameterSourceGUI::ParameterSourceGUI(Product* p) : product(p) {}
