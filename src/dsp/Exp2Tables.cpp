#include "Exp2Tables.h"

#include <cmath>

float Exp2Tables::up[Exp2Tables::size];
float Exp2Tables::down[Exp2Tables::size];
bool Exp2Tables::filled = false;

void fillExp2Tables()
{
    if (Exp2Tables::filled)
        return;
    // The step is a float and the exponent is formed in float, as the tables have always been.
    const float step = 8.333333e-5f;
    for (int i = 0; i < Exp2Tables::size; ++i)
    {
        Exp2Tables::up[i] = (float) std::exp2((double) ((float) i * step));
        Exp2Tables::down[i] = (float) std::exp2((double) ((float) i * -step));
    }
    Exp2Tables::filled = true;
}
