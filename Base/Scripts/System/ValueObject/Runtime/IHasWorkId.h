#pragma once
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

// A record that carries a work id.
class IHasWorkId {
public:
    virtual ~IHasWorkId() = default;
    virtual WorkId GetWorkId() const = 0;
};

}  // namespace MyProject
