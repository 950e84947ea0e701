#pragma once
#include <string>
#include "Base/Scripts/UI/Common/TextComponentCache.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

// A child's display name ("はなちゃん"), on one line or with a break before the honorific.
class PlayerNameText final : public Sorvel::CacheableBehaviour {
public:
    // A child (GetDisplayName gives the formatted name).
    template <class T>
    void Setup(const T& playerData, bool isNewLine) { Setup(std::string(playerData.GetDisplayName(isNewLine))); }
    void Setup(const std::string& text);

private:
    TextComponentCache m_textCache;
};

}  // namespace MyProject
