#include "ContextEditorSource.h"

bool ContextEditorSource::withdrawFromScene()
{
    wasTop = false;
    return wasTop;
}

void ContextEditorSource::restoreToScene()
{
    wasTop = false;
}
