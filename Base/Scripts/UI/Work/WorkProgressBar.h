#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// A work's progress as a bar in its type's colour, filled by missions done out of ten.
class WorkProgressBar final : public Sorvel::CacheableBehaviour {
public:
    template <class T>
    void Setup(const T& workData) { Setup(workData.ProgressAmount(), workData.WorkTypeColor()); }
    void Setup(float progressAmount, const Platform::Color& workTypeColor);
};

}  // namespace MyProject
