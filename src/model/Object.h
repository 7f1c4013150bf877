#pragma once

// An empty polymorphic base.
class Object
{
public:
    virtual ~Object() = default;
};
