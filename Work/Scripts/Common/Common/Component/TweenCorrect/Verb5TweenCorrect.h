#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/TweenCorrect/WordCloseUp.h"

namespace Platform {
class Text;
}

namespace MyProject::Verb5 {

// Closes up the characters of a word written as separate texts.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> PlayAsync(const std::vector<Platform::Text*>& characterTexts);
    // The same for texts of any kind (a word of world texts, some on cards).
    Platform::Task<> PlayAsync(const std::vector<Platform::Component*>& characterTexts);
    WordCloseUpSetting& Setting() { return m_setting; }

private:
    WordCloseUpSetting m_setting;
    PLATFORM_FIELDS(TweenCorrect, m_setting)
};

}  // namespace MyProject::Verb5
