/*
 * Loads a character's stroke-order picture and puts it on a sprite renderer, then adjusts scale
 * and position. The setup waits for the load first and touches the renderer only afterwards. A
 * character without a picture deactivates the renderer's node instead.
 */
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteRenderer.h"

#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteLoader.h"
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(StrokeOrderSpriteRenderer, StrokeOrderSpriteRenderer);

// Looked up on first use and then kept; a failed lookup is not remembered, so the next call tries
// again.
Platform::SpriteRenderer* StrokeOrderSpriteRenderer::SpriteRenderer() {
    if (!m_spriteRenderer) m_spriteRenderer = GetNode()->GetComponent<Platform::SpriteRenderer>();
    return m_spriteRenderer;
}

void StrokeOrderSpriteRenderer::OnEnable() {
    if (m_isAutoScaling) SetLocalScale(glm::vec3(kScale, kScale, 1.0f));
}

// Works through the decimal text, so 7 shows the digit's picture, while 10 becomes "10", which has
// no table entry and hides the node.
Platform::Task<void> StrokeOrderSpriteRenderer::SetupAsync(int number) { return SetupAsync(std::to_string(number)); }

Platform::Task<void> StrokeOrderSpriteRenderer::SetupAsync(std::string character) {
    std::shared_ptr<Platform::Sprite> sprite = co_await StrokeOrderSpriteLoader::LoadAsync(this, character);
    m_isVisible = sprite != nullptr;
    Platform::SpriteRenderer* renderer = SpriteRenderer();
    if (!renderer) co_return;
    renderer->GetNode()->SetActive(m_isVisible);
    if (!m_isVisible) co_return;
    if (!m_isAutoScaling && DakutenHandakutenUtils::IsDakutenOrHandakuten(character)) SetLocalScale(kScale);
    renderer->SetSprite(std::move(sprite));
    if (const WorkStrokeOrderPatternMaster* row = WorkStrokeOrderPatternMasterTable::FindByCharacterCanBeNull(character)) {
        Platform::Node* node = renderer->GetNode();
        // The row sets only x and y; the node keeps its own z.
        node->SetLocalPosition(glm::vec3(row->OffsetX(), row->OffsetY(), node->LocalPosition().z));
    }
}

}  // namespace MyProject
