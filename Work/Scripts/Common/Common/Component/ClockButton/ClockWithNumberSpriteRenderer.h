/*
 * Combines an analog face and a number ring into one clock. Setup with a ClockMaster enters
 * through the base class, which calls DoSetup; that passes hour and minute to the overload below,
 * which adds the default numbers and calls the one doing the work. The using declaration keeps the
 * base overload visible, since the ones declared here would otherwise hide it.
 */
#pragma once
#include <memory>
#include <span>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockNumbers.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/Internal/ClockSpriteRendererBase.h"

namespace MyProject {

// A world analog clock with its ring of hour numbers.
class ClockWithNumberSpriteRenderer final : public ClockSpriteRendererBase {
public:
    using ClockSpriteRendererBase::Setup;
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, int hour, int minute) { Setup(sprite, hour, minute, ClockNumberRing::DefaultNumbers); }
    // The full form, which the other ways in end at.
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, int hour, int minute, std::span<const int> numbers);
    void Play(const ClockMaster& clockMaster);

    ClockSpriteRenderer* Clock() const { return m_clockSpriteRenderer.Get(); }
    ClockNumbers* Numbers() const { return m_clockNumbers.Get(); }

protected:
    void DoSetup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster) override;

private:
    Platform::Ref<ClockSpriteRenderer> m_clockSpriteRenderer;
    Platform::Ref<ClockNumbers> m_clockNumbers;
    PLATFORM_FIELDS(ClockWithNumberSpriteRenderer, m_clockSpriteRenderer, m_clockNumbers)
};

}  // namespace MyProject
