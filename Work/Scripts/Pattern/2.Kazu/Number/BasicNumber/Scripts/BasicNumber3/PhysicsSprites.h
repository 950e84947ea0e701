#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::BasicNumber3 {

// Margins inside the box, in world units.
struct Padding {
    float m_left = 0.0f;
    float m_right = 0.0f;
    float m_bottom = 0.0f;
    float m_top = 0.0f;
    PLATFORM_RECORD(Padding, m_left, m_right, m_bottom, m_top)
};

// One tumbling object of the box: its body sleeps until Play tosses it in.
class PhysicsSprite final : public Sorvel::CacheableBehaviour {
public:
    // Switches the body on, gives it a push (m_force) at an angle between m_minAngle and m_maxAngle
    // from straight up (positive leans right) and a random turn.
    void Play();

    const std::string& CommonSpriteId() const { return m_commonSpriteId; }
    // The drawn picture's width and height, and half of them.
    glm::vec2 Size() const;
    float WidthHalf() const { return Size().x / 2.0f; }
    float HeightHalf() const { return Size().y / 2.0f; }
    Platform::Rigidbody2D* Rigidbody() const { return m_rigidbody2D.Get(); }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::Rigidbody2D> m_rigidbody2D;
    std::string m_commonSpriteId;
    float m_minAngle = -30.0f;
    float m_maxAngle = 30.0f;
    float m_force = 3.0f;
    PLATFORM_FIELDS(PhysicsSprite, m_spriteRenderer, m_rigidbody2D, m_commonSpriteId, m_minAngle, m_maxAngle, m_force)
};

// The objects of the box, all copies of one kind chosen per task, in the order added.
class PhysicsSprites final : public Sorvel::CacheableBehaviour {
public:
    // The radius around a spot in which another object makes it taken, and the draws per object.
    static constexpr float kTakenRadius = 1.125f;
    static constexpr int kSpotDraws = 11;

    // Chooses the kind at random; its catalogue id.
    const std::string& Initialize();
    // addCount copies of the kind, each at a free spot of the box inside the margins (after 11 taken
    // spots the last is used), tossed in.
    void Add(int addCount, const Padding& margins);
    // Destroys the object added last; nothing when there is none.
    void Remove();

    const std::vector<PhysicsSprite*>& List() const { return m_physicsSprites; }

private:
    glm::vec2 FreeSpot(const PhysicsSprite& kind, const Padding& margins) const;

    Platform::Ref<Platform::SpriteRenderer> m_backgroundSpriteRenderer;
    std::vector<Platform::Ref<PhysicsSprite>> m_physicsSpriteSources;
    PhysicsSprite* m_physicsSpriteSource = nullptr;
    std::vector<PhysicsSprite*> m_physicsSprites;
    PLATFORM_FIELDS(PhysicsSprites, m_backgroundSpriteRenderer, m_physicsSpriteSources)
};

}  // namespace MyProject::BasicNumber3
