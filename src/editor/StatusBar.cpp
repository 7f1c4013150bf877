/*
 * Gives the help bar its component ID on construction.
 */
#include "StatusBar.h"

StatusBar::StatusBar()
{
    setComponentID("InlineHelpBar");
}
