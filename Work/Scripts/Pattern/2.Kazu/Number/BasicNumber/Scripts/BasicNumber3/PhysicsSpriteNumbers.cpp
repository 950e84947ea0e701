/*
 * Labels the objects of the box 1, 2, 3 and so on from left to right. PlayAsync sorts the objects,
 * binds a fresh label to each, then starts the labels one after another. From its Setup on, a
 * label copies its object's position in LateUpdate, so it follows an object that still moves.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/PhysicsSpriteNumbers.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/PhysicsSprites.h"

namespace MyProject::BasicNumber3 {

PLATFORM_REGISTER_COMPONENT(PhysicsSpriteNumber, PhysicsSpriteNumber);
PLATFORM_REGISTER_COMPONENT(PhysicsSpriteNumbers, PhysicsSpriteNumbers);

void PhysicsSpriteNumber::Setup(int number, PhysicsSprite* physicsSprite) {
    m_physicsSprite = physicsSprite;
    m_correctNumberEffect->Ready();
    m_correctNumberEffect->Setup(number);
    // Called by hand so the label is on its object at once, without waiting for the next frame
    // update.
    LateUpdate();
}

Platform::Task<> PhysicsSpriteNumber::Play() { return m_correctNumberEffect->PlayAllAsync(); }

void PhysicsSpriteNumber::LateUpdate() {
    if (PhysicsSprite* sprite = m_physicsSprite.Get()) GetNode()->SetPosition(sprite->GetNode()->Position());
}

Platform::Task<> PhysicsSpriteNumbers::PlayAsync(std::vector<PhysicsSprite*> physicsSprites) {
    const Platform::Ref<Platform::Component> alive(this);
    // Sorts its own copy, so the caller's order stays. Objects at x 2.0, -1.0 and 0.5 get 3, 1 and
    // 2.
    std::stable_sort(physicsSprites.begin(), physicsSprites.end(),
                     [](PhysicsSprite* a, PhysicsSprite* b) { return a->GetNode()->Position().x < b->GetNode()->Position().x; });
    m_physicsSpriteNumbers.clear();
    for (size_t i = 0; i < physicsSprites.size(); ++i) {
        PhysicsSpriteNumber* label = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_physicsSpriteNumberSource.Get());
        label->Setup(static_cast<int>(i) + 1, physicsSprites[i]);
        m_physicsSpriteNumbers.push_back(label);
    }
    for (PhysicsSpriteNumber* label : m_physicsSpriteNumbers) {
        // Not awaited, so effects may overlap; the pause also follows the last label, so four take
        // 0.5 s.
        label->Play().Forget();
        SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR);
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kIntervalSeconds);
        if (!alive) co_return;
    }
}

}  // namespace MyProject::BasicNumber3
