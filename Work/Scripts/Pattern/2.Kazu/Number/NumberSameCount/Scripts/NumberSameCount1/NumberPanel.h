/*
 * Declares a panel that makes its buttons from one source button and offers them for answer
 * feedback and for a number sequence.
 */
#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSameCount1 {

// One group of identical pictures, counted by touch.
class NumberPanel final : public Sorvel::CacheableBehaviour, public IPlayableNumberSequenceEffects {
public:
    // number copies at the local positions; only an isPlaySe panel sounds its entrance.
    void Setup(int number, const std::shared_ptr<Platform::Sprite>& sprite, const std::vector<glm::vec2>& positions, IWorkMixScene* scene,
               bool isPlaySe);
    // Plays the correct or incorrect effect on all the buttons of the panel at once.
    void PlayAnswer(bool isAnswer);

    // Empty until Setup has run; the reference follows the member, so a later Setup changes what
    // it shows.
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }
    std::vector<IPlayableNumberSequenceEffect*> PlayableNumberSequenceEffects() const override;

    // The button that Setup copies; it must be assigned in the template.
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    PLATFORM_FIELDS(NumberPanel, m_spriteButtonSource)

private:
    // Plain pointers to the instantiated buttons; the vector does not delete them.
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberSameCount1
