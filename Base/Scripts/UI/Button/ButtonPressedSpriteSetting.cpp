/*
 * Finds the pressed picture for a default picture by name. Each row derives the default name from
 * its pressed picture on first need, and the table scans its rows once per name, then answers from
 * a dictionary. That dictionary holds pointers into the row vector, so the rows must not be moved
 * or replaced without clearing it.
 */
#include "Base/Scripts/UI/Button/ButtonPressedSpriteSetting.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ButtonPressedSpriteSetting, ButtonPressedSpriteSetting);

namespace {
constexpr std::string_view kPressed = "-pressed";
}

ButtonPressedSpriteSettingData::ButtonPressedSpriteSettingData(std::shared_ptr<Platform::Sprite> pressedSprite, float offset)
    : m_offset(offset) {
    // The name is copied first because the move below empties the pointer.
    const std::string name = pressedSprite ? pressedSprite->Name() : std::string();
    m_pressedSprite.Set(name, std::move(pressedSprite));
}

const std::string& ButtonPressedSpriteSettingData::DefaultSpriteName() const {
    // An empty cache means "not computed yet"; a picture named "ok-pressed" fills it with "ok".
    if (m_defaultSpriteNameCache.empty() && m_pressedSprite) {
        std::string name = m_pressedSprite->Name();
        for (size_t at; (at = name.find(kPressed)) != std::string::npos;) name.erase(at, kPressed.size());
        m_defaultSpriteNameCache = std::move(name);
    }
    return m_defaultSpriteNameCache;
}

const ButtonPressedSpriteSettingData* ButtonPressedSpriteSetting::Get(const Platform::Sprite* defaultSprite) {
    if (!defaultSprite) return nullptr;
    const std::string& name = defaultSprite->Name();
    if (auto it = m_dictionary.find(name); it != m_dictionary.end()) return it->second;
    // Counts table scans, not calls: a name already in the dictionary returns above.
    ++m_lookupCount;
    const ButtonPressedSpriteSettingData* found = nullptr;
    // With two rows for one name, the earlier one wins.
    for (const auto& row : m_datas)
        if (row.DefaultSpriteName() == name) {
            found = &row;
            break;
        }
    m_dictionary.emplace(name, found);
    return found;
}

}  // namespace MyProject
