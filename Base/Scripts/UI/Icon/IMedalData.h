#pragma once
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"

namespace MyProject {

// What the medal of a work is drawn from.
class IMedalData {
public:
    virtual ~IMedalData() = default;
    virtual int WorkLevel() const = 0;
    virtual MyProject::WorkType WorkType() const = 0;
    virtual bool IsCompleted() const = 0;
};

}  // namespace MyProject
