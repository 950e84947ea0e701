#pragma once
#include <array>
#include <span>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

class ClockMaster;

// The pictures of the numbers 1 to 12, in order (one setting in black, one in red).
struct ClockNumberSpriteSetting {
    std::vector<Platform::AssetRef<Platform::Sprite>> m_sprites;

    // IndexOutOfRangeException for a number without a picture.
    const std::shared_ptr<Platform::Sprite>& GetSprite(int number) const;

    PLATFORM_RECORD(ClockNumberSpriteSetting, m_sprites)
};

// Where the twelve numbers of a dial go and which of them a time marks; shared by the world and UI builds.
namespace ClockNumberRing {
inline constexpr std::array<int, 12> DefaultNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// Slot 0 at one o'clock, running clockwise.
glm::vec2 Position(int slot, int slotCount, float distance);
// (slot, number) pairs to show in red: the hour, the 6 of a half hour, and the minute unless only
// the hour is asked (the 12 for minute 0).
std::vector<std::pair<int, int>> Marks(const ClockMaster& clockMaster);
}  // namespace ClockNumberRing

// The ring of hour numbers of a world clock, with the asked time marked red.
class ClockNumbers final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float DISTANCE = 2.625f;

    void Setup() { Setup(ClockNumberRing::DefaultNumbers); }
    // One number per slot; fewer numbers than slots throws IndexOutOfRangeException.
    void Setup(std::span<const int> numbers);
    // Nothing is reset: a later Setup restores the normal pictures.
    void Play(const ClockMaster& clockMaster);

    const std::vector<Platform::Ref<Platform::SpriteRenderer>>& HourSpriteRenderers() const { return m_hourSpriteRenderers; }
    const ClockNumberSpriteSetting& NumberSpriteSetting() const { return m_clockNumberSpriteSetting; }
    const ClockNumberSpriteSetting& NumberSpriteRedSetting() const { return m_clockNumberSpriteRedSetting; }

private:
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_hourSpriteRenderers;
    ClockNumberSpriteSetting m_clockNumberSpriteSetting;
    ClockNumberSpriteSetting m_clockNumberSpriteRedSetting;
    PLATFORM_FIELDS(ClockNumbers, m_hourSpriteRenderers, m_clockNumberSpriteSetting, m_clockNumberSpriteRedSetting)
};

}  // namespace MyProject
