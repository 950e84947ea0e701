#pragma once
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Base/Scripts/UI/Common/TextComponentCache.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

class ButtonEvent;

// A work card's id label for development; tapping it copies the id.
class WorkIdText final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::string& workId);

private:
    ButtonEvent* ButtonEventCache();
    TextComponentCache m_textCache;
    Platform::Ref<ButtonEvent> m_buttonEventCache;
};

}  // namespace MyProject
