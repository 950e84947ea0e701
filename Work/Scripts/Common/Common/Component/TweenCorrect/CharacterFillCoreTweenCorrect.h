#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/TweenCorrect/WordCloseUp.h"

namespace MyProject {
class DraggableTextCard;
}

namespace MyProject::CharacterFillCore {

// Closes up the characters of a word filled in with text cards: each card's text slides, the plate stays.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> PlayAsync(const std::vector<DraggableTextCard*>& characterCards);
    WordCloseUpSetting& Setting() { return m_setting; }

private:
    WordCloseUpSetting m_setting;
    PLATFORM_FIELDS(TweenCorrect, m_setting)
};

}  // namespace MyProject::CharacterFillCore
