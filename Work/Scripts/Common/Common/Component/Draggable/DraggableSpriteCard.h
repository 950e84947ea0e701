/*
 * Declares a picture card with two ways to set it up and a group of small setters for its look and
 * drag behaviour. The plain Setup takes delegates that receive the drop component itself; the
 * template one wraps owner-based callbacks and forwards to it, so both end in the same arming
 * step. The setters act at once on the parts they reach and store nothing in the card.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadow.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"

namespace MyProject {

// A card that shows a picture (and maybe a label) with its shadow.
class DraggableSpriteCard final : public DraggableCardBase {
public:
    // onEndDrag comes before onCorrect here, while the text card's Setup takes it last. All three
    // drop callbacks share one type, so a swapped pair still compiles.
    void Setup(std::shared_ptr<Platform::Sprite> sprite, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag = {},
               DropDelegate onEndDrag = {}, DropDelegate onCorrect = {}, DropDelegate onIncorrect = {});

    // The work's callbacks see the drop target as its owner in `components` and that owner's index.
    template <class TOwner>
    void Setup(const std::vector<TOwner*>& components, std::shared_ptr<Platform::Sprite> sprite,
               typename DraggableDataCallbacks<TOwner>::IsCorrect onIsCorrect, std::function<void()> onBeginDrag,
               typename DraggableDataCallbacks<TOwner>::Action onEndDrag, typename DraggableDataCallbacks<TOwner>::Action onCorrect,
               typename DraggableDataCallbacks<TOwner>::Action onIncorrect = {}) {
        using C = DraggableDataCallbacks<TOwner>;
        // The sprite as first argument selects the plain overload, so this call does not recurse
        // into the template.
        Setup(std::move(sprite), C::WrapIsCorrect(components, std::move(onIsCorrect)), std::move(onBeginDrag),
              C::WrapAction(components, std::move(onEndDrag)), C::WrapAction(components, std::move(onCorrect)),
              C::WrapAction(components, std::move(onIncorrect)));
    }

    // World size of the drawn picture.
    glm::vec2 SpriteRendererBoundsSize() const;
    // Has no effect on a card without a drag component, and the value is not kept for later.
    void SetDefaultLocalPosition(glm::vec2 position);
    void SetOnGetCorrectPosition(std::function<glm::vec2(DropComponent*)> onGetCorrectPosition);
    void SetIsKeepOffset(bool isKeepOffset);
    float SpriteLocalEulerAnglesZ() const;
    void SetShadowSprite(std::shared_ptr<Platform::Sprite> sprite);
    void SetFlipX(bool flipX);
    void SetBoxCollider2DSize(glm::vec2 size);
    // World rotation of picture and shadow.
    void SetAngle(float angle);
    void SetShadowActive(bool isActive);
    void SetText(const std::string& text);
    void SetSpriteLocalScale(float scale);
    void SetShadowLocalScale(float scale);
    void SetSpriteLocalEulerAngleZ(float angle);
    void SetSpriteAndShadowLocalEulerAngleZ(float angle);

private:
    Platform::SpriteRenderer& Sprite() const;

    // The one part the card cannot do without; the three references below may be empty.
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_text;
    Platform::Ref<Platform::BoxCollider2D> m_boxCollider2D;
    Platform::Ref<DragShadow> m_dragShadow;
    // No method of this class assigns these references; this list makes them known to the
    // platform's field handling.
    PLATFORM_FIELDS_BASE(DraggableSpriteCard, DraggableCardBase, m_spriteRenderer, m_text, m_boxCollider2D, m_dragShadow)
};

}  // namespace MyProject
