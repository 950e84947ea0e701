#pragma once
#include <functional>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/EventInterfaces.h"
#include "Work/Scripts/Common/Common/Utils/SquareSpriteSetting.h"

namespace MyProject::DieCutting::DieCutting2 {

// One block of the heap: its template is shaped like the block, its anchor cell at the node's origin and
// one unit a cell, and the picture is the block's own shape in the task's colour. A click calls the
// block's action (none while taps are blocked app-wide).
class Square final : public Sorvel::CacheableBehaviour, public Platform::IPointerClickHandler {
public:
    // The picture of colorType (RED to PINK; any other: ArgumentOutOfRangeException) and the click action.
    void Setup(CommonSpriteColorType colorType, std::function<void()> onClick);
    void SetAlpha(float alpha);
    // Fades the picture in while it drops from moveInEndValue above its place with a bounce.
    Platform::Sequence PlayInTween(float fadeInDuration, float moveInEndValue, float moveInDuration);

    int Number() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    int SortingOrder() const;
    void SetSortingOrder(int order);
    Platform::SpriteRenderer* Picture() const { return m_spriteRenderer.Get(); }

    void OnPointerClick(Platform::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    SquareSpriteSetting m_spriteSetting;

public:
    PLATFORM_FIELDS(Square, m_spriteRenderer, m_spriteSetting)

private:
    std::function<void()> m_onClick;
    Platform::Sequence m_playIn;
    int m_number = 0;
};

}  // namespace MyProject::DieCutting::DieCutting2
