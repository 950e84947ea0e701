#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelect2 {

// One group of a picture with the drop place of its numeral card.
class NumberPanel final : public Sorvel::CacheableBehaviour, public IPlayableNumberSequenceEffects {
public:
    static constexpr int COLUMNS = 5;

    // number copies in rows of five from the top, counted by touch; only an isPlaySe panel sounds its entrance.
    void Setup(IWorkMixScene* scene, int number, const std::shared_ptr<Platform::Sprite>& sprite, float scale, float layoutSpacing, bool isPlaySe);
    void PlayAnswer(bool isAnswer);

    DropComponent* GetDropComponent() const { return m_dropComponent.Get(); }
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }
    std::vector<IPlayableNumberSequenceEffect*> PlayableNumberSequenceEffects() const override;

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_spriteParent;
    Platform::Ref<DropComponent> m_dropComponent;
    PLATFORM_FIELDS(NumberPanel, m_spriteButtonSource, m_spriteParent, m_dropComponent)

private:
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberSelect2
