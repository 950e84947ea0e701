#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject::EraseSphere::EraseSphere1 {

// One sphere of the stage: body, face and shadow; a tap calls its action.
class Sphere final : public Sorvel::CacheableBehaviour, public Platform::IPointerClickHandler {
public:
    void Setup(const Platform::Color& color, const Platform::Color& shadowColor, std::function<void()> onClick);
    void SetAlpha(float alpha);
    // Body, face and shadow fade in while the body bounces down from moveInEndValue above its place.
    Platform::Sequence PlayInTween(float fadeInDuration, float moveInEndValue, float moveInDuration);
    int SortingOrder() const { return m_sortingGroup ? m_sortingGroup->sortingOrder() : 0; }
    void SetSortingOrder(int order) {
        if (m_sortingGroup) m_sortingGroup->SetSortingOrder(order);
    }

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnDestroy() override;

    // The cell the sphere stands on; it grows by the column count when the sphere drops a row.
    int Index = 0;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_faceSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_shadowSpriteRenderer;
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    PLATFORM_FIELDS(Sphere, m_spriteRenderer, m_faceSpriteRenderer, m_shadowSpriteRenderer, m_sortingGroup)

private:
    std::function<void()> m_onClick;
    Platform::Sequence m_sequence;
};

}  // namespace MyProject::EraseSphere::EraseSphere1
