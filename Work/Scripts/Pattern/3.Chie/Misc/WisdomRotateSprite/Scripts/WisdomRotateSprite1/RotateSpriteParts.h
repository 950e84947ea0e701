#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class DraggableSpriteCard;
}

// The pieces of the rolling picture screen. The animation's short name is other screens' too, so it is
// registered with the work's prefix (WisdomRotateSprite1TweenCorrect).
namespace MyProject::WisdomRotateSprite1 {

// One panel of the row: the picture at its angle, or, on the empty panel, the place a card is dropped.
class RotateSpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite, float angle, bool isHide, bool isLast);
    float Angle() const { return m_angle; }
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }
    DropComponent* Drop() const { return m_dropComponent.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<DropComponent> m_dropComponent;
    // The arrow to the next panel.
    Platform::Ref<Platform::SpriteRenderer> m_arrow;
    PLATFORM_FIELDS(RotateSpritePanel, m_spriteRenderer, m_dropComponent, m_arrow)

private:
    float m_angle = 0.0f;
};

// The picture rolling along the row once the right card is in: panel by panel, a quarter turn each.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    // The first time only: the rolling picture is hidden until it rolls.
    void Initialize();
    Platform::Task<> PlayAsync(int correctAngleIndex, std::shared_ptr<Platform::Sprite> sprite, DraggableSpriteCard* card,
                               std::vector<RotateSpritePanel*> panels);

    Platform::Ref<Platform::Node> m_rotateSpritePanelParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::SpriteRenderer> m_correctSprite;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    float m_moveDuration = 0.6f;
    Platform::Ease m_moveEase = Platform::Ease::InOutQuad;
    Platform::Ease m_rotateEase = Platform::Ease::InOutQuad;
    PLATFORM_FIELDS(TweenCorrect, m_rotateSpritePanelParent, m_tweenSpriteCorrect, m_correctSprite, m_tweenFadeInOneShot, m_moveDuration,
                    m_moveEase, m_rotateEase)

protected:
    void Awake() override { Initialize(); }

private:
    bool m_isInitialized = false;
};

}  // namespace MyProject::WisdomRotateSprite1
