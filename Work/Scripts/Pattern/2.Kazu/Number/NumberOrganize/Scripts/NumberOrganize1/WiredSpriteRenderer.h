/*
 * Declares a graph cell built from three serialized references: a filled renderer, an outlined
 * renderer and a touch component. Setup hands the picture to both renderers and the enter callback
 * to the touch part; SetIsOn afterwards drives only the filled renderer's scale. The cell keeps
 * its current tween so that a later toggle or its destruction can stop it.
 */
#pragma once
#include <functional>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareComponent.h"

namespace Platform {
class Material;
class Sprite;
}  // namespace Platform

namespace MyProject::NumberOrganize::NumberOrganize1 {

// One cell of the graph: the shape's outline always, its filled picture scaled in when coloured.
class WiredSpriteRenderer final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, std::shared_ptr<Platform::Material> material, std::function<void()> onEnter);
    void SetIsOn(bool isOn);

    Platform::SpriteRenderer* Normal() const { return m_normalSpriteRenderer.Get(); }
    Platform::SpriteRenderer* Wired() const { return m_wiredSpriteRenderer.Get(); }
    DrawSquareComponent* Touch() const { return m_drawSquareComponent.Get(); }

protected:
    void OnDestroy() override;

private:
    Platform::Ref<Platform::SpriteRenderer> m_normalSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_wiredSpriteRenderer;
    Platform::Ref<DrawSquareComponent> m_drawSquareComponent;
    float m_scaleDuration = 0.15f;
    // OutBack runs a little past the target before settling, so the fill pops slightly beyond full
    // size when switched on.
    Platform::Ease m_scaleEase = Platform::Ease::OutBack;
    // Runtime state, left out of the field list below; replaced by each SetIsOn.
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(WiredSpriteRenderer, m_normalSpriteRenderer, m_wiredSpriteRenderer, m_drawSquareComponent, m_scaleDuration, m_scaleEase)
};

}  // namespace MyProject::NumberOrganize::NumberOrganize1
