/*
 * Prepares the six-place board and watches for the moment it is solved. SetupAsync sets which
 * colliders ignore each other, gives blocks, markers and sample cells their labels and colours,
 * collects the active ones and readies the colliders over two frames. From then on LateUpdate asks
 * IsSolved each frame and hands over to the solved callback. m_isSetup and m_onCleared together
 * act as the gate for that test.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/SlidePuzzle1/SlidePuzzle1Core.h"

#include <glm/geometric.hpp>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskNextFrameExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::SlidePuzzle::SlidePuzzle1 {

PLATFORM_REGISTER_COMPONENT(SlidePuzzle1Core, SlidePuzzle1Core);

Platform::Task<> SlidePuzzle1Core::SetupAsync(std::span<const int> startCells, std::span<const int> correctCells,
                                              std::vector<CommonSpriteColorType> colorTypes, std::function<void()> onBeginDrag,
                                              std::function<void()> onCleared) {
    auto block = TapBlocker::Block("SlidePuzzle1Core.Setup");
    // Checked before anything on the board changes. The parts must be exactly six, while cells
    // beyond the sixth are ignored.
    if (m_blocks.size() != 6 || m_blockPoints.size() != 6 || m_sampleBlocks.size() != 6 || startCells.size() < 6 || correctCells.size() < 6)
        throw Platform::InvalidOperationException("the slide board needs six blocks, markers and sample cells, and six cells of each arrangement");
    // Label 0 marks an empty place and is sorted out before this is called. With three colours,
    // label 3 gives entry 2 and label 4 throws.
    const auto colorOf = [&colorTypes](int label) {
        if (label < 1 || label > static_cast<int>(colorTypes.size()))
            throw Platform::InvalidOperationException("the slide board has no colour for label " + std::to_string(label));
        return colorTypes[static_cast<size_t>(label - 1)];
    };
    for (Platform::SpriteRenderer* renderer : GetNode()->GetComponentsInChildren<Platform::SpriteRenderer>(true))
        renderer->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
    m_onCleared = std::move(onCleared);
    Wall* wall = m_wall.Get();
    for (const auto& ref : m_blocks) {
        Block* b = ref.Get();
        // The block's body collider passes through the walls and, below, through the block's own
        // wall collider, which would otherwise push against it. Only a block's own pair is
        // excluded here, not the wall colliders of other blocks.
        if (wall && wall->CompositeCollider2D() && b->Collider2DForBlock())
            Platform::Physics2D::IgnoreCollision(*wall->CompositeCollider2D(), *b->Collider2DForBlock(), true);
        if (b->Collider2DForBlock() && b->Collider2DForWall()) Platform::Physics2D::IgnoreCollision(*b->Collider2DForBlock(), *b->Collider2DForWall(), true);
    }
    for (size_t i = 0; i < 6; ++i) {
        // Start and goal are independent: with start 0 and goal 2, the place has no block but
        // shows a marker and a sample cell of label 2.
        const int goal = correctCells[i], start = startCells[i];
        m_sampleBlocks[i]->GetNode()->SetActive(goal != 0);
        if (goal != 0) m_sampleBlocks[i]->Setup(colorOf(goal));
        m_blocks[i]->GetNode()->SetActive(start != 0);
        // onBeginDrag is copied for each block; moving it would leave the later ones without a
        // callback.
        if (start != 0) m_blocks[i]->Setup(start, colorOf(start), onBeginDrag);
        m_blockPoints[i]->GetNode()->SetActive(goal != 0);
        if (goal != 0) m_blockPoints[i]->Setup(goal, CommonSpriteColorTypeExtensionMethods::GetColor(colorOf(goal)));
    }
    // Collected only after the loop above has switched the places on or off, since the test reads
    // that state.
    m_activeBlocks.clear();
    m_activeBlockPoints.clear();
    for (const auto& b : m_blocks)
        if (b->IsActiveAndEnabled()) m_activeBlocks.push_back(b.Get());
    for (const auto& p : m_blockPoints)
        if (p->IsActiveAndEnabled()) m_activeBlockPoints.push_back(p.Get());
    for (Block* b : m_activeBlocks) b->SetOthers(m_activeBlocks);

    const Platform::Ref<Platform::Component> alive(this);
    co_await Sorvel::TaskNextFrameExtensionMethods::NextFrame(this);
    if (!alive) co_return;
    for (const auto& b : m_blocks) b->ReadyCollider2D();
    if (wall) wall->ReadyCollider2D();
    co_await Sorvel::TaskNextFrameExtensionMethods::NextFrame(this);
    if (!alive) co_return;
    // Until this is set LateUpdate tests nothing, so a board cannot count as solved during the
    // waits.
    m_isSetup = true;
}

bool SlidePuzzle1Core::IsSolved() const {
    for (const Block* b : m_activeBlocks)
        if (b->IsDrag()) return false;
    for (Block* b : m_activeBlocks) {
        const glm::vec3 at = b->GetNode()->LocalPosition();
        const BlockPoint* nearest = nullptr;
        // Starting at the limit makes it exclusive: a marker at exactly 0.125 does not count, and
        // of two at 0.1 and 0.05 the second wins. Local positions are compared without z, so
        // blocks and markers need parents that share the same coordinates.
        float nearestDistance = kPlacedDistance;
        for (BlockPoint* p : m_activeBlockPoints) {
            const glm::vec3 there = p->GetNode()->LocalPosition();
            const float d = glm::distance(glm::vec2(at), glm::vec2(there));
            if (d < nearestDistance) {
                nearest = p;
                nearestDistance = d;
            }
        }
        // Labels are compared, not places, so two blocks with the same label may swap markers.
        if (!nearest || nearest->Cell() != b->Cell()) return false;
    }
    return true;
}

void SlidePuzzle1Core::LateUpdate() {
    if (!m_isSetup || !m_onCleared) return;
    if (!IsSolved()) return;
    // Emptied before the call, so the callback cannot run again from a later frame. The explicit
    // null is needed because a moved-from std::function is not guaranteed to be empty.
    auto onCleared = std::move(m_onCleared);
    m_onCleared = nullptr;
    onCleared();
}

}  // namespace MyProject::SlidePuzzle::SlidePuzzle1
