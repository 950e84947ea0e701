#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

// One pressed picture; its name is the default picture's name followed by "-pressed".
class ButtonPressedSpriteSettingData final {
public:
    ButtonPressedSpriteSettingData() = default;
    ButtonPressedSpriteSettingData(std::shared_ptr<Platform::Sprite> pressedSprite, float offset);

    // The pressed picture's name with every "-pressed" removed; computed once.
    const std::string& DefaultSpriteName() const;
    Platform::Sprite* PressedSprite() const { return m_pressedSprite.Get(); }
    const std::shared_ptr<Platform::Sprite>& PressedSpriteShared() const { return m_pressedSprite.Shared(); }
    // How far the label moves down while pressed.
    float Offset() const { return m_offset; }

private:
    Platform::AssetRef<Platform::Sprite> m_pressedSprite;
    float m_offset = 0.0f;
    mutable std::string m_defaultSpriteNameCache;
    PLATFORM_RECORD(ButtonPressedSpriteSettingData, m_pressedSprite, m_offset)
};

// The pressed-picture table shared by the buttons that reference it.
class ButtonPressedSpriteSetting final : public Platform::Component {
public:
    // The row of the picture's name, or nullptr; misses are remembered too.
    const ButtonPressedSpriteSettingData* Get(const Platform::Sprite* defaultSprite);
    void SetDatas(std::vector<ButtonPressedSpriteSettingData> datas) {
        m_datas = std::move(datas);
        m_dictionary.clear();
    }
    int LookupCount() const { return m_lookupCount; }

private:
    std::vector<ButtonPressedSpriteSettingData> m_datas;
    std::map<std::string, const ButtonPressedSpriteSettingData*, std::less<>> m_dictionary;
    int m_lookupCount = 0;
    PLATFORM_FIELDS(ButtonPressedSpriteSetting, m_datas)
};

}  // namespace MyProject
