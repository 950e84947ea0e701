/*
 * Fills an answer button in a fixed order: label, clock face, then click. One Setup overload reads
 * text and time from a ClockMaster, the other takes them as arguments along with the ring's
 * numbers. Play goes straight on to the face.
 */
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockWithNumberButton, ClockWithNumberButton);

void ClockWithNumberButton::Setup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster, std::function<void()> onClick) {
    // A button may go without a label; the face and the click part must be set.
    if (auto* text = m_nameText.Get()) text->SetText(clockMaster.FullWidthText());
    // No numbers are passed, so the ring gets ClockNumberRing::DefaultNumbers.
    m_spriteRenderer->Setup(sprite, clockMaster.Hour(), clockMaster.Minute());
    m_button->SetOnClick(std::move(onClick));
}

void ClockWithNumberButton::Setup(const std::shared_ptr<Platform::Sprite>& sprite, const std::string& text, int hour, int minute,
                                  std::span<const int> numbers, std::function<void()> onClick) {
    if (auto* name = m_nameText.Get()) name->SetText(text);
    m_spriteRenderer->Setup(sprite, hour, minute, numbers);
    m_button->SetOnClick(std::move(onClick));
}

void ClockWithNumberButton::Play(const ClockMaster& clockMaster) { m_spriteRenderer->Play(clockMaster); }

}  // namespace MyProject
