/*
 * Places the numbers of a dial in a circle and works out which of them a time marks. The
 * ClockNumberRing functions hold the geometry and the marking rule without touching a node, so the
 * UI clock uses them too. Setup gives each slot its normal picture and position, and Play then
 * puts red pictures on the marked slots.
 */
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockNumbers.h"
#include <cmath>
#include <numbers>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockNumbers, ClockNumbers);

const std::shared_ptr<Platform::Sprite>& ClockNumberSpriteSetting::GetSprite(int number) const {
    // Numbers count from 1 and the list from 0, so 12 reads entry 11 and 0 is refused.
    if (number < 1 || static_cast<size_t>(number) > m_sprites.size()) throw Platform::IndexOutOfRangeException();
    return m_sprites[static_cast<size_t>(number - 1)].Shared();
}

namespace ClockNumberRing {

glm::vec2 Position(int slot, int slotCount, float distance) {
    // The + 1 puts slot 0 one step past the top, and sine for x with cosine for y makes the angle
    // run clockwise from 12. With 12 slots and distance 2.625, slot 2 is at 90 degrees, about
    // (2.625, 0).
    const double theta = (360.0 / slotCount) * (slot + 1) * std::numbers::pi / 180.0;
    return {static_cast<float>(distance * std::sin(theta)), static_cast<float>(distance * std::cos(theta))};
}

std::vector<std::pair<int, int>> Marks(const ClockMaster& clockMaster) {
    std::vector<std::pair<int, int>> marks{{clockMaster.Hour() - 1, clockMaster.Hour()}};
    // At half past, the minute mark below can add this same pair again; setting the same picture
    // twice changes nothing.
    if (clockMaster.IsHalfHour()) marks.emplace_back(5, 6);
    if (!clockMaster.IsOnlyHour()) {
        const int minute = clockMaster.Minute();
        // Minute 45 gives slot 8, the number 9. Minute 0 needs its own case because 0 / 5 - 1
        // would be -1, while the 12 sits in slot 11.
        const int slot = minute == 0 ? 11 : minute / 5 - 1;
        marks.emplace_back(slot, slot + 1);
    }
    return marks;
}

}  // namespace ClockNumberRing

void ClockNumbers::Setup(std::span<const int> numbers) {
    const int count = static_cast<int>(m_hourSpriteRenderers.size());
    if (numbers.size() < m_hourSpriteRenderers.size()) throw Platform::IndexOutOfRangeException();
    for (int i = 0; i < count; ++i) {
        Platform::SpriteRenderer* renderer = m_hourSpriteRenderers[static_cast<size_t>(i)].Get();
        if (!renderer) throw Platform::NullReferenceException();
        renderer->SetSprite(m_clockNumberSpriteSetting.GetSprite(numbers[static_cast<size_t>(i)]));
        Platform::Node* node = renderer->GetNode();
        const glm::vec2 at = ClockNumberRing::Position(i, count, DISTANCE);
        // Only x and y follow the ring; z keeps the depth the node already had.
        node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
    }
}

void ClockNumbers::Play(const ClockMaster& clockMaster) {
    for (auto [slot, number] : ClockNumberRing::Marks(clockMaster)) {
        if (slot < 0 || static_cast<size_t>(slot) >= m_hourSpriteRenderers.size()) throw Platform::IndexOutOfRangeException();
        m_hourSpriteRenderers[static_cast<size_t>(slot)]->SetSprite(m_clockNumberSpriteRedSetting.GetSprite(number));
    }
}

}  // namespace MyProject
