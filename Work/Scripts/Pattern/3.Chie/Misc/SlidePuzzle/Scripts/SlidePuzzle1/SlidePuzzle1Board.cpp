/*
 * Moves the blocks of the slide puzzle along tracks. SplineContainerManager turns the splines into
 * a list of points once, and this must happen before a drag, since FindNearest picks from that
 * list. The pointer handlers of Block only record the drag flag and the pointer's world position;
 * FixedUpdate does the moving. It snaps the pointer to the track, eases towards it, snaps again,
 * stops short of other blocks and then moves the rigidbody.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/SlidePuzzle1/SlidePuzzle1Board.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Physics2D.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"

namespace MyProject::SlidePuzzle::SlidePuzzle1 {

PLATFORM_REGISTER_COMPONENT_SCOPED(BlockSetting, SlideBlockSetting, "SlidePuzzle1::BlockSetting");
PLATFORM_REGISTER_COMPONENT_SCOPED(BlockSpriteRenderer, SlideBlockSpriteRenderer, "SlidePuzzle1::BlockSpriteRenderer");
PLATFORM_REGISTER_COMPONENT_SCOPED(SampleBlock, SlideSampleBlock, "SlidePuzzle1::SampleBlock");
PLATFORM_REGISTER_COMPONENT_SCOPED(BlockPoint, SlideBlockPoint, "SlidePuzzle1::BlockPoint");
PLATFORM_REGISTER_COMPONENT_SCOPED(Wall, SlideWall, "SlidePuzzle1::Wall");
PLATFORM_REGISTER_COMPONENT_SCOPED(SplineContainerManager, SlideSplineContainerManager, "SlidePuzzle1::SplineContainerManager");
PLATFORM_REGISTER_COMPONENT_SCOPED(Block, SlideBlock, "SlidePuzzle1::Block");

// Sprites are indexed by colour value less one, so value 3 takes m_sprites[2]. Value 0 wraps to
// the largest size_t and fails the bound test like any value past the end; the sprite then stays
// and only the colour changes.
void BlockSpriteRenderer::Setup(CommonSpriteColorType colorType) {
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    if (!renderer) return;
    const size_t k = static_cast<size_t>(colorType) - 1;
    if (k < m_sprites.size() && m_sprites[k]) renderer->SetSprite(m_sprites[k].Shared());
    renderer->SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(colorType));
}

// With a base of 10, a parent at y -1.5 gets order 25 and one at y 2 gets -10. The cast drops
// fractions, so heights less than 0.1 apart can share an order.
void BlockSpriteRenderer::LateUpdate() {
    // Lower blocks are drawn over higher ones.
    if (Platform::Node* parent = m_parent.Get(); parent && m_spriteRenderer)
        m_spriteRenderer->SetSortingOrder(m_baseSortingOrder + static_cast<int>(parent->LocalPosition().y * -10.0f));
}

void SampleBlock::Setup(CommonSpriteColorType colorType) {
    if (BlockSpriteRenderer* renderer = m_blockSpriteRenderer.Get()) renderer->Setup(colorType);
}

void BlockPoint::Setup(int cell, const Platform::Color& color) {
    m_cell = cell;
    if (Platform::SpriteRenderer* renderer = m_spriteRenderer.Get()) renderer->SetColor(color);
}

void Wall::ReadyCollider2D() {
    for (const auto& collider : m_childCollider2Ds)
        if (collider) collider->SetEnabled(true);
    // The composite gathers its pieces' shapes when the world next brings itself up to date.
    Platform::Physics2D::SyncTransforms();
}

// Samples every spline at even steps of its parameter, both ends included. Later calls do nothing,
// so a track changed afterwards is not picked up.
void SplineContainerManager::Initialize() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    m_localPoints.clear();
    Platform::Node* self = GetNode();
    // InverseTransformPoint divides by this node's own scale, and multiplying by it below undoes
    // that. At scale 2, a point 3 parent units to the right comes back as 1.5 and is stored as 3,
    // the unit block positions are compared in.
    const glm::vec3 scale = self->LocalScale();
    for (const auto& ref : m_splineContainers) {
        const Platform::SplineContainer* container = ref.Get();
        if (!container) continue;
        for (int s = 0; s < static_cast<int>(container->Splines().size()); ++s) {
            // A length of 2.5 with segments of 1 gives 3 steps and so 4 points. The minimum of 1
            // keeps the division below from being 0 / 0 on a spline without length.
            const int count = std::max(1, static_cast<int>(std::ceil(container->CalculateLength(s) / m_segmentLength)));
            for (int j = 0; j <= count; ++j) {
                const glm::vec3 world = container->EvaluatePosition(s, static_cast<float>(j) / static_cast<float>(count));
                const glm::vec3 local = self->InverseTransformPoint(world);
                m_localPoints.emplace_back(local.x * scale.x, local.y * scale.y);
            }
        }
    }
}

// Returns one of the sampled points, never a place between two. On a tie the earlier point wins;
// with no points the result is (0, 0).
glm::vec2 SplineContainerManager::FindNearest(const glm::vec2& localPoint) const {
    glm::vec2 best{0.0f};
    float bestDistance = 0.0f;
    bool found = false;
    for (const glm::vec2& p : m_localPoints) {
        const float d = glm::distance(p, localPoint);
        if (!found || d < bestDistance) {
            best = p;
            bestDistance = d;
            found = true;
        }
    }
    return best;
}

void Block::Setup(int cell, CommonSpriteColorType colorType, std::function<void()> onBeginDrag) {
    m_cell = cell;
    m_onBeginDrag = std::move(onBeginDrag);
    if (BlockSpriteRenderer* renderer = m_blockSpriteRenderer.Get()) renderer->Setup(colorType);
}

void Block::ReadyCollider2D() {
    if (m_collider2DForBlock) m_collider2DForBlock->SetEnabled(true);
    if (m_collider2DForWall) m_collider2DForWall->SetEnabled(true);
}

// While the block is held, its wall collider ignores the wall, as FixedUpdate keeps the block on
// the track; OnPointerUp turns the collision back on. The target is set here too, so the first
// step does not head for the point of an earlier drag.
void Block::OnPointerDown(Platform::PointerEventData& eventData) {
    if (TapBlocker::IsBlock()) return;
    m_isDrag = true;
    if (Wall* wall = m_wall.Get(); wall && wall->CompositeCollider2D() && m_collider2DForWall)
        Platform::Physics2D::IgnoreCollision(*wall->CompositeCollider2D(), *m_collider2DForWall, true);
    m_targetWorldPoint = PointerEventDataExtensionMethods::GetWorldPosition(eventData);
    if (m_onBeginDrag) m_onBeginDrag();
}

// Only notes the pointer; the block follows at the next FixedUpdate.
void Block::OnDrag(Platform::PointerEventData& eventData) {
    if (TapBlocker::IsBlock()) return;
    m_targetWorldPoint = PointerEventDataExtensionMethods::GetWorldPosition(eventData);
}

void Block::OnPointerUp(Platform::PointerEventData&) {
    if (TapBlocker::IsBlock()) return;
    m_isDrag = false;
    if (Wall* wall = m_wall.Get(); wall && wall->CompositeCollider2D() && m_collider2DForWall)
        Platform::Physics2D::IgnoreCollision(*wall->CompositeCollider2D(), *m_collider2DForWall, false);
}

// Eases like a damped spring. The caller must keep velocity between steps, as it carries the
// motion on. From rest at distance 1, with smoothTime 0.1, maxSpeed 10 and a step of 0.02, omega
// is 20, x is 0.4, exp about 0.67, and the distance left is about 0.94.
glm::vec2 Block::SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x by a polynomial, close for the small x of a short step.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec2 change = current - target;
    const glm::vec2 originalTarget = target;
    // The step may not go further than the top speed allows.
    const float maxChange = maxSpeed * smoothTime;
    if (const float length = glm::length(change); length > maxChange && length > 0.0f) change *= maxChange / length;
    // Aims at the shortened distance: a target 5 away with maxChange 1 is treated as one 1 away.
    // originalTarget keeps the real one for the overshoot test.
    target = current - change;
    const glm::vec2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    glm::vec2 output = target + (change + temp) * exp;
    // No overshoot past the target.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        // Lands exactly on the target; output now equals it, so the velocity below comes to zero.
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

// Works in the parent's local space, where the block's position and the track points are compared,
// and goes back to world space only for the body.
void Block::FixedUpdate() {
    if (!m_isDrag) return;
    Platform::Node* parent = m_parent.Get();
    SplineContainerManager* tracks = m_splineContainerManager.Get();
    Platform::Rigidbody2D* body = m_rigidbody2D.Get();
    if (!parent || !tracks || !body) return;
    const glm::vec3 pointer = parent->InverseTransformPoint(glm::vec3(m_targetWorldPoint, 0.0f));
    const glm::vec2 target = tracks->FindNearest({pointer.x, pointer.y});
    const glm::vec3 here = GetNode()->LocalPosition();
    const float smoothTime = m_setting ? m_setting->SmoothTime() : 0.1f;
    const float maxSpeed = m_setting ? m_setting->MaxSpeed() : 10.0f;
    const glm::vec2 current = SmoothDamp({here.x, here.y}, target, m_currentVelocity, smoothTime, maxSpeed, Platform::Time::deltaTime());
    // The eased point lies on a straight line and may cut a corner of the track, so it is snapped
    // back. The spacing of the samples therefore sets how finely a block can move.
    glm::vec2 onTrack = tracks->FindNearest(current);
    // The move sets the body where it is sent, whatever it meets: into a block pressed against a wall
    // it would go on until that block squeezed out past it. It stops short instead.
    const float reach = m_collider2DForBlock ? m_collider2DForBlock->bounds().extents.x : 0.0f;
    for (Block* other : m_others) {
        // The list may hold this block itself, which would otherwise stand in its own way.
        if (other == this || !other->IsActiveAndEnabled() || !other->Collider2DForBlock()) continue;
        const glm::vec2 there(other->GetNode()->LocalPosition());
        const float touch = reach + other->Collider2DForBlock()->bounds().extents.x;
        const float next = glm::distance(onTrack, there);
        // Both tests are needed: the step must bring the blocks closer and end in too deep an
        // overlap. Two blocks with extents of 0.5 touch at 1.0, so only a distance below 1.0 -
        // kMaxOverlap counts. A step that leads away is let through, so overlapping blocks can
        // part.
        if (next < glm::distance(glm::vec2(here), there) && next < touch - kMaxOverlap) {
            // Held where it stands, on the track.
            onTrack = tracks->FindNearest(glm::vec2(here));
            // Otherwise the speed gathered against the other block would carry over into the next
            // step.
            m_currentVelocity = glm::vec2(0.0f);
            break;
        }
    }
    const glm::vec3 world = parent->TransformPoint(glm::vec3(onTrack, here.z));
    body->MovePosition({world.x, world.y});
}

}  // namespace MyProject::SlidePuzzle::SlidePuzzle1
