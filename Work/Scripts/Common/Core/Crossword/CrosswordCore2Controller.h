#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordArrow.h"
#include "Work/Scripts/Common/Core/Crossword/TweenEmptyCharacterPanel.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class WorkMixPatternSetupData;
class WorkVoicePlayer;

namespace Crossword2 {

// One cell of the written crossword; the empty one keeps its character hidden and its border blinking.
class CharacterPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isHide, const std::string& character);
    void Stop() { m_tweenEmptyCharacterPanel->Stop(); }
    bool IsHidden() const;

    Platform::Ref<Platform::TextMesh> m_characterText;
    Platform::Ref<TweenEmptyCharacterPanel> m_tweenEmptyCharacterPanel;
    PLATFORM_FIELDS(CharacterPanel, m_characterText, m_tweenEmptyCharacterPanel)
};

}  // namespace Crossword2

// Two words crossing in a grid with their shared cell empty, their pictures as buttons, and the
// handwriting canvas: the child writes the missing character. The caller sets the title; the canvas
// judges the writing among the candidates and answers the host after the core's right-answer look.
// The setup is done when the canvas is ready.
class CrosswordCore2Controller final : public Sorvel::CacheableBehaviour {
public:
    using OnPlayVoice = std::function<void(const std::string&)>;

    // incorrectCharacters compete with the answer in the recognition (none: the answer alone);
    // layoutPositionId names the layout row (none matching: the template's places stay).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int emptyIndex, std::string textTable, int layoutPositionId,
                                std::vector<std::string> incorrectCharacters, bool isKatakana, bool isKanji, std::vector<std::string> names,
                                std::vector<std::shared_ptr<Platform::Sprite>> sprites, std::vector<std::string> voiceFileNames,
                                OnPlayVoice onPlayVoice);

    // The candidates of the recognition: the wrong characters then the answer, each once.
    static std::vector<std::string> Candidates(const std::vector<std::string>& incorrectCharacters, const std::string& correctCharacter);

    const std::string& CorrectCharacter() const { return m_correctCharacter; }
    const std::vector<Crossword2::CharacterPanel*>& Panels() const { return m_panels; }
    Crossword2::CharacterPanel* EmptyPanel() const { return m_emptyPanel; }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    Platform::Ref<Platform::Node> m_characterPanelParent;
    Platform::Ref<Crossword2::CharacterPanel> m_characterPanelSource;
    std::vector<Platform::Ref<CrosswordArrow>> m_arrows;
    Platform::Ref<Platform::TextMesh> m_correctText;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;
    std::string m_layoutPositionMasterTable;
    float m_layoutSpacing = 1.4f;
    float m_arrowPositionOffset = 1.5f;
    float m_arrowScaleOffset = 2.0f;

private:
    Platform::Task<> PlayCorrectAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_correctCharacter;
    std::vector<Crossword2::CharacterPanel*> m_panels;
    Crossword2::CharacterPanel* m_emptyPanel = nullptr;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    OnPlayVoice m_onPlayVoice;

public:
    PLATFORM_FIELDS(CrosswordCore2Controller, m_drawCharacterComponent, m_spriteButtons, m_characterPanelParent, m_characterPanelSource, m_arrows,
                    m_correctText, m_tweenScaleOneShot2, m_layoutPositionMasterTable, m_layoutSpacing, m_arrowPositionOffset, m_arrowScaleOffset)
};

}  // namespace MyProject
