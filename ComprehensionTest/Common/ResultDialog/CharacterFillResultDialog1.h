#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class CommonSpriteMaster;

// A kana question shown again: its pictures in a row with their full names below, the hidden kana in red.
// A tap on a picture speaks its name while the name hops. Runs on its own until the child closes it.
class CharacterFillResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    void Open(const SpritePtr& sprite, const CommonSpriteMaster& commonSpriteMaster, int hideIndex, bool isKatakana);
    // One entry per picture in every list; a hidden position of -1 marks nothing.
    void Open(std::vector<SpritePtr> sprites, std::vector<const CommonSpriteMaster*> commonSpriteMasters, std::vector<int> hideIndexes, bool isKatakana);
    // The same, awaited until the dialog is gone; a failure while it was built is raised after the close.
    Platform::Task<> OpenAsync(std::vector<SpritePtr> sprites, std::vector<const CommonSpriteMaster*> commonSpriteMasters, std::vector<int> hideIndexes,
                               bool isKatakana);

    const std::vector<Platform::Text*>& NameTexts() const { return m_nameTexts; }
    const std::vector<Platform::UI::Image*>& SpriteImages() const { return m_spriteImages; }

private:
    void Build(const std::vector<SpritePtr>& sprites, const std::vector<const CommonSpriteMaster*>& commonSpriteMasters, const std::vector<int>& hideIndexes,
               bool isKatakana);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 360.0f;
    std::vector<Platform::Text*> m_nameTexts;
    std::vector<Platform::UI::Image*> m_spriteImages;

public:
    PLATFORM_FIELDS(CharacterFillResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_spriteImageSource, m_nameTextSource, m_layoutSpacing)
};

}  // namespace MyProject
