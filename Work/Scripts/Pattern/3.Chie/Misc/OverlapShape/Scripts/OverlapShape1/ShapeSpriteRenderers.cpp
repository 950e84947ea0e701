/*
 * Fills a fixed set of sprite slots, centres the visible ones and slides them together. Setup
 * decides which slots are active, and AdjustCenterX measures just those, so it has to run after
 * Setup.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Scripts/OverlapShape1/ShapeSpriteRenderers.h"
#include <algorithm>
#include <limits>
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"

namespace MyProject::OverlapShape::OverlapShape1 {

PLATFORM_REGISTER_COMPONENT(ShapeSpriteRenderers, ShapeSpriteRenderers);

void ShapeSpriteRenderers::Setup(const std::vector<const WorkOverlapShapeSpriteMaster*>& shapeDatas,
                                 const std::vector<std::shared_ptr<Platform::Sprite>>& shapeSprites) {
    // Goes over the slots, not the rows, so leftovers of an earlier, longer stack are hidden too.
    for (size_t i = 0; i < m_sampleShapeSpriteRenderers.size(); ++i) {
        Platform::SpriteRenderer* slot = m_sampleShapeSpriteRenderers[i].Get();
        if (!slot) continue;
        const bool shown = i < shapeDatas.size();
        slot->GetNode()->SetActive(shown);
        // A row without a picture at its index clears the slot's sprite instead of keeping the old
        // one.
        if (shown) slot->SetSprite(i < shapeSprites.size() ? shapeSprites[i] : nullptr);
    }
}

void ShapeSpriteRenderers::AdjustCenterX() {
    // The limits start crossed, so the first slot measured sets both.
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const auto& ref : m_sampleShapeSpriteRenderers) {
        const Platform::SpriteRenderer* slot = ref.Get();
        if (!slot || !slot->GetNode()->ActiveSelf()) continue;
        left = std::min(left, Sorvel::SpriteRendererExtensionMethods::GetLocalLeft(slot));
        right = std::max(right, Sorvel::SpriteRendererExtensionMethods::GetLocalRight(slot));
    }
    // Still crossed means no slot was visible, and the position stays as it is.
    if (left > right) return;
    // Slots reaching from -1 to 3 have their middle at 1, so the node moves to x = -1.
    SetLocalPositionX(-(left + right) / 2.0f);
}

Platform::Task<> ShapeSpriteRenderers::PlayCorrectAsync() {
    std::vector<Platform::Node*> nodes;
    // Hidden slots are moved as well; empty references are left out.
    for (const auto& ref : m_sampleShapeSpriteRenderers)
        if (Platform::SpriteRenderer* slot = ref.Get()) nodes.push_back(slot->GetNode());
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Zero spacing gives all nodes the same target, which turns the row into a stack.
    SequenceExtensionMethods::DOLayoutPositions(sequence, nodes, glm::vec2(0.0f));
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

}  // namespace MyProject::OverlapShape::OverlapShape1
