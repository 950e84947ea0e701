#pragma once
#include <memory>
#include <span>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockNumbers.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/Internal/ClockSpriteRendererBase.h"

namespace MyProject {

// The minute hand of a UI clock: turns its own node.
class ClockAnalogImageLongHand final : public Sorvel::CacheableBehaviour {
public:
    void Setup(float minute);
};

// The hour hand of a UI clock: turns its own node.
class ClockAnalogImageShortHand final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int hour, int minute);
    void Setup(float totalMinutes);
};

// The ring of hour numbers of a UI clock; each slot node carries a sprite marker.
class ClockAnalogImageNumbers final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float DISTANCE = 262.5f;

    void Setup() { Setup(ClockNumberRing::DefaultNumbers); }
    void Setup(std::span<const int> numbers);
    void Play(const ClockMaster& clockMaster);

    const std::vector<Platform::Ref<Platform::Node>>& HourTransforms() const { return m_hourTransforms; }
    const ClockNumberSpriteSetting& NumberSpriteRedSetting() const { return m_clockNumberSpriteRedSetting; }

private:
    std::vector<Platform::Ref<Platform::Node>> m_hourTransforms;
    ClockNumberSpriteSetting m_clockNumberSpriteSetting;
    ClockNumberSpriteSetting m_clockNumberSpriteRedSetting;
    PLATFORM_FIELDS(ClockAnalogImageNumbers, m_hourTransforms, m_clockNumberSpriteSetting, m_clockNumberSpriteRedSetting)
};

// An analog clock of UI nodes (tests and panels).
class ClockAnalogImage final : public ClockSpriteRendererBase {
public:
    ClockAnalogImageNumbers* Numbers() const { return m_clockNumbers.Get(); }
    ClockAnalogImageLongHand* LongHand() const { return m_longHand.Get(); }
    ClockAnalogImageShortHand* ShortHand() const { return m_shortHand.Get(); }

protected:
    void DoSetup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster) override;

private:
    Platform::Ref<Platform::Node> m_baseTransform;
    Platform::Ref<ClockAnalogImageLongHand> m_longHand;
    Platform::Ref<ClockAnalogImageShortHand> m_shortHand;
    Platform::Ref<ClockAnalogImageNumbers> m_clockNumbers;
    PLATFORM_FIELDS(ClockAnalogImage, m_baseTransform, m_longHand, m_shortHand, m_clockNumbers)
};

namespace ClockImageSprite {
// The face picture through the node's sprite marker (NullReferenceException without one).
void Set(Platform::Node* node, const std::shared_ptr<Platform::Sprite>& sprite);
}  // namespace ClockImageSprite

}  // namespace MyProject
