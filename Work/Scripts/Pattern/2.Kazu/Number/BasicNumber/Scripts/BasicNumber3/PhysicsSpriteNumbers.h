#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"

namespace MyProject::BasicNumber3 {

class PhysicsSprite;

// The number riding on one object of the box once the count is reached.
class PhysicsSpriteNumber final : public Sorvel::CacheableBehaviour {
public:
    // Hidden, given the number and put on the object.
    void Setup(int number, PhysicsSprite* physicsSprite);
    // The number fades in and hops.
    Platform::Task<> Play();
    CorrectNumberEffect* NumberEffect() const { return m_correctNumberEffect.Get(); }

protected:
    // After the physics of the frame, so the number stays on the tumbling object.
    void LateUpdate() override;

private:
    Platform::Ref<CorrectNumberEffect> m_correctNumberEffect;
    Platform::Ref<PhysicsSprite> m_physicsSprite;
    PLATFORM_FIELDS(PhysicsSpriteNumber, m_correctNumberEffect)
};

// Numbers the objects left to right as they lie, one every 0.125 s with a sound each.
class PhysicsSpriteNumbers final : public Sorvel::CacheableBehaviour {
public:
    static constexpr double kIntervalSeconds = 0.125;

    Platform::Task<> PlayAsync(std::vector<PhysicsSprite*> physicsSprites);
    const std::vector<PhysicsSpriteNumber*>& Numbers() const { return m_physicsSpriteNumbers; }

private:
    Platform::Ref<PhysicsSpriteNumber> m_physicsSpriteNumberSource;
    std::vector<PhysicsSpriteNumber*> m_physicsSpriteNumbers;
    PLATFORM_FIELDS(PhysicsSpriteNumbers, m_physicsSpriteNumberSource)
};

}  // namespace MyProject::BasicNumber3
