#pragma once
#include "Base/Scripts/UI/Common/TextComponentCache.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// "4/10": missions done of a work, in the type's colour once any is done, grey before.
class WorkProgressText final : public Sorvel::CacheableBehaviour {
public:
    template <class T>
    void Setup(const T& workData) { Setup(workData.Progress(), workData.WorkTypeColor()); }
    void Setup(int progress, const Platform::Color& workTypeColor);

private:
    TextComponentCache m_textCache;
};

}  // namespace MyProject
