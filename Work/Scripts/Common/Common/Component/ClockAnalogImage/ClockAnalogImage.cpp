/*
 * Builds an analog clock from UI nodes: face picture, two hands and a ring of numbers. DoSetup
 * passes the time to the parts; the angles come from the world clock's hand classes, and the
 * number positions and marked slots from ClockNumberRing, so both kinds of clock show a time
 * alike. Pictures are set through the sprite marker on each node. Play swaps the marked numbers to
 * the red pictures, and they stay red until the next Setup.
 */
#include "Work/Scripts/Common/Common/Component/ClockAnalogImage/ClockAnalogImage.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockHands.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockAnalogImageLongHand, ClockAnalogImageLongHand);
PLATFORM_REGISTER_COMPONENT(ClockAnalogImageShortHand, ClockAnalogImageShortHand);
PLATFORM_REGISTER_COMPONENT(ClockAnalogImageNumbers, ClockAnalogImageNumbers);
PLATFORM_REGISTER_COMPONENT(ClockAnalogImage, ClockAnalogImage);

namespace ClockImageSprite {
void Set(Platform::Node* node, const std::shared_ptr<Platform::Sprite>& sprite) {
    if (!node) throw Platform::NullReferenceException();
    auto* marker = node->GetComponent<SetSpriteComponent>();
    // Checked apart from the null node so that the message can name the node lacking its marker.
    if (!marker) throw Platform::NullReferenceException("no sprite marker on '" + node->Name() + "'");
    SetSpriteComponentExtensionMethods::SetSprite2(marker, sprite);
}
}  // namespace ClockImageSprite

void ClockAnalogImageLongHand::Setup(float minute) { ClockHand::Turn(transform(), ClockLongHand::GetEulerAngleZ(minute)); }

// Both overloads agree on the same time: 1:30 gives -30 - 15 = -45 degrees, and 90 total minutes
// give -45 as well.
void ClockAnalogImageShortHand::Setup(int hour, int minute) { ClockHand::Turn(transform(), ClockShortHand::GetEulerAngleZ(hour, minute)); }
void ClockAnalogImageShortHand::Setup(float totalMinutes) { ClockHand::Turn(transform(), ClockShortHand::GetEulerAngleZ(totalMinutes)); }

void ClockAnalogImageNumbers::Setup(std::span<const int> numbers) {
    const int count = static_cast<int>(m_hourTransforms.size());
    // Tested before the loop, so a list that is too short changes no slot. Numbers beyond the last
    // slot are ignored.
    if (numbers.size() < m_hourTransforms.size()) throw Platform::IndexOutOfRangeException();
    for (int i = 0; i < count; ++i) {
        Platform::Node* node = m_hourTransforms[static_cast<size_t>(i)].Get();
        ClockImageSprite::Set(node, m_clockNumberSpriteSetting.GetSprite(numbers[static_cast<size_t>(i)]));
        const glm::vec2 at = ClockNumberRing::Position(i, count, DISTANCE);
        node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
    }
}

void ClockAnalogImageNumbers::Play(const ClockMaster& clockMaster) {
    for (auto [slot, number] : ClockNumberRing::Marks(clockMaster)) {
        // Slots are computed for a ring of twelve, so a shorter ring can be asked for a slot it
        // lacks. Marks set before the exception stay red.
        if (slot < 0 || static_cast<size_t>(slot) >= m_hourTransforms.size()) throw Platform::IndexOutOfRangeException();
        ClockImageSprite::Set(m_hourTransforms[static_cast<size_t>(slot)].Get(), m_clockNumberSpriteRedSetting.GetSprite(number));
    }
}

void ClockAnalogImage::DoSetup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster) {
    ClockImageSprite::Set(m_baseTransform.Get(), sprite);
    m_longHand->Setup(static_cast<float>(clockMaster.Minute()));
    m_shortHand->Setup(clockMaster.Hour(), clockMaster.Minute());
    // Puts 1 to 12 back in their normal pictures, which also clears the marks of an earlier Play;
    // Play therefore has to come after this setup.
    m_clockNumbers->Setup();
}

}  // namespace MyProject
