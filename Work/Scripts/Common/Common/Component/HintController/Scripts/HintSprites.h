#pragma once
#include <string_view>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"

namespace MyProject::Work::Machigaisagashi2Controller {

// The highlights of a spot-the-difference picture, one per part where the difference can lie.
class HintSprites final : public Sorvel::CacheableBehaviour {
public:
    enum class CorrectPositionType { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, CENTER = 4, NONE = 5 };

    // The position a text names exactly; NONE for any other text.
    static CorrectPositionType ParseCorrectPositionType(std::string_view text);

    // Only the highlight of that part shows, fading in.
    void Setup(CorrectPositionType correctPositionType);

private:
    std::vector<Platform::Ref<Platform::Node>> m_hintObjects;
    float m_endValue = 0.5f;
    float m_duration = 0.375f;
    Platform::Ease m_ease = Platform::Ease::OutSine;
    PLATFORM_FIELDS(HintSprites, m_hintObjects, m_endValue, m_duration, m_ease)
};

}  // namespace MyProject::Work::Machigaisagashi2Controller
