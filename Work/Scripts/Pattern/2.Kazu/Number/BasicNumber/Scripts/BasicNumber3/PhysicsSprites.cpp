/*
 * Fills the box with copies of one object kind and takes them out again. Initialize must run
 * first, since it picks the kind that Add copies. Add asks FreeSpot for a place, puts a copy there
 * and lets Play toss it; Remove undoes the latest addition.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/PhysicsSprites.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/Physics2D.h"

namespace MyProject::BasicNumber3 {

PLATFORM_REGISTER_COMPONENT(PhysicsSprite, PhysicsSprite);
PLATFORM_REGISTER_COMPONENT(PhysicsSprites, PhysicsSprites);

glm::vec2 PhysicsSprite::Size() const { return glm::vec2(m_spriteRenderer->bounds().size()); }

void PhysicsSprite::Play() {
    m_rigidbody2D->SetSimulated(true);
    const float angle = glm::radians(m_minAngle + (m_maxAngle - m_minAngle) * Sorvel::RandomUtils::Between0And1());
    // The angle is measured from straight up, hence sine for x and cosine for y: force 3 at 30
    // degrees pushes by about (1.5, 2.6).
    m_rigidbody2D->AddForce({m_force * std::sin(angle), m_force * std::cos(angle)}, Platform::ForceMode2D::Impulse);
    GetNode()->SetLocalEulerAngles({0.0f, 0.0f, Sorvel::RandomUtils::Between0And360()});
}

const std::string& PhysicsSprites::Initialize() {
    if (m_physicsSpriteSources.empty()) throw Platform::InvalidOperationException("PhysicsSprites: no object kind in the template");
    m_physicsSpriteSource = Sorvel::EnumerableExtensionMethods::ElementAtRandom(m_physicsSpriteSources).Get();
    return m_physicsSpriteSource->CommonSpriteId();
}

glm::vec2 PhysicsSprites::FreeSpot(const PhysicsSprite& kind, const Padding& margins) const {
    const Platform::Bounds box = m_backgroundSpriteRenderer->bounds();
    const glm::vec2 half{kind.WidthHalf(), kind.HeightHalf()};
    // The spot is the object's centre, so half its size comes off each side too. A box from -4 to
    // 4 with an object 1 wide and margins of 0.5 leaves -3 to 3.
    const float left = box.min().x + half.x + margins.m_left, right = box.max().x - half.x - margins.m_right;
    const float bottom = box.min().y + half.y + margins.m_bottom, top = box.max().y - half.y - margins.m_top;
    glm::vec2 spot{};
    for (int draw = 0; draw < kSpotDraws; ++draw) {
        spot = {Sorvel::RandomUtils::Range(left, right), Sorvel::RandomUtils::Range(bottom, top)};
        bool taken = false;
        // Only colliders on a node with a PhysicsSprite count, so other colliders in the circle do
        // not block a spot.
        for (Platform::Collider2D* collider : Platform::Physics2D::OverlapCircleAll(spot, kTakenRadius))
            taken = taken || (collider && collider->GetNode()->GetComponent<PhysicsSprite>());
        if (!taken) break;
    }
    return spot;
}

void PhysicsSprites::Add(int addCount, const Padding& margins) {
    if (!m_physicsSpriteSource) throw Platform::InvalidOperationException("PhysicsSprites: Add before Initialize");
    for (int i = 0; i < addCount; ++i) {
        // Drawn before the copy exists, so the new object cannot block its own spot.
        const glm::vec2 spot = FreeSpot(*m_physicsSpriteSource, margins);
        PhysicsSprite* copy = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_physicsSpriteSource);
        m_physicsSprites.push_back(copy);
        const glm::vec3 at = copy->GetNode()->Position();
        // Only x and y change; the copy keeps its own depth.
        copy->GetNode()->SetPosition({spot.x, spot.y, at.z});
        copy->Play();
    }
}

void PhysicsSprites::Remove() {
    if (m_physicsSprites.empty()) return;
    PhysicsSprite* last = m_physicsSprites.back();
    // Dropped from the list before its node is destroyed, so List() does not hand out the removed
    // object.
    m_physicsSprites.pop_back();
    Platform::Destroy(last->GetNode());
}

}  // namespace MyProject::BasicNumber3
