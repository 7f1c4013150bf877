#include "XmlAbleFactoryManager.h"

XmlAbleFactoryManager::~XmlAbleFactoryManager()
{
    // OwnedArray deletes from the last element to the first.
    groups.clear();
    factories.clear();
}
