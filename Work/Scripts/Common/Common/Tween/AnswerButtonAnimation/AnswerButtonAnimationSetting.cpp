/*
 * Chooses a button's picture by two flags, pressed and correct, from four sprites that come from
 * the serialized fields or from SetSprites.
 */
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimationSetting.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AnswerButtonAnimationSetting, AnswerButtonAnimationSetting);

const std::shared_ptr<Platform::Sprite>& AnswerButtonAnimationSetting::GetSprite(bool isDown, bool isCorrect) const {
    // On is the pressed picture and Off the released one: pressing a button marked correct gives
    // m_correctSpriteOn, letting go m_correctSpriteOff.
    if (isDown) return isCorrect ? m_correctSpriteOn.Shared() : m_defaultSpriteOn.Shared();
    return isCorrect ? m_correctSpriteOff.Shared() : m_defaultSpriteOff.Shared();
}

void AnswerButtonAnimationSetting::SetSprites(std::shared_ptr<Platform::Sprite> defaultOff, std::shared_ptr<Platform::Sprite> defaultOn,
                                              std::shared_ptr<Platform::Sprite> correctOff, std::shared_ptr<Platform::Sprite> correctOn) {
    // The sink distance is left as it is; only the pictures are replaced.
    m_defaultSpriteOff.Set({}, std::move(defaultOff));
    m_defaultSpriteOn.Set({}, std::move(defaultOn));
    m_correctSpriteOff.Set({}, std::move(correctOff));
    m_correctSpriteOn.Set({}, std::move(correctOn));
}

}  // namespace MyProject
