#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Base/Scripts/UI/Common/TextComponentCache.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

// A work card's number label for development.
class WorkNumberText final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int workNumber);

private:
    TextComponentCache m_textCache;
};

}  // namespace MyProject
