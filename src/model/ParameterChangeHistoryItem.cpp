#include "ParameterChangeHistoryItem.h"

#include "Parameter.h"

ParameterChangeHistoryItem::ParameterChangeHistoryItem(Parameter* p, double n)
    : oldNormalised(p != nullptr ? p->getSnapshotNormalised() : 0.0), newNormalised(n), parameter(p)
{
}

ParameterChangeHistoryItem::~ParameterChangeHistoryItem() = default;

bool ParameterChangeHistoryItem::perform()
{
    if (firstPerform)
    {
        firstPerform = false;
        return true;
    }
    auto* p = parameter.get();
    if (p == nullptr)
        return false;
    p->setNormalised(nullptr, true, newNormalised);
    return true;
}

bool ParameterChangeHistoryItem::undo()
{
    auto* p = parameter.get();
    if (p == nullptr)
        return false;
    p->setNormalised(nullptr, true, oldNormalised);
    return true;
}
