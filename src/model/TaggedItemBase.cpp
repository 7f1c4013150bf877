/*
 * Compares payloads through their virtual getters, so objects of different subclasses can match.
 */
#include "TaggedItemBase.h"

bool TaggedItemBase::matches(TaggedItemBase& other)
{
    return getTagValue() == other.getTagValue() && getTagType() == other.getTagType();
}
