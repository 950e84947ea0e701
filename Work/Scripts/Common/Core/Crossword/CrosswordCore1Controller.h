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
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordArrow.h"
#include "Work/Scripts/Common/Core/Crossword/TweenEmptyCharacterPanel.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

namespace Crossword1 {

// One filled cell of the drag crossword.
class CharacterPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::string& character) { m_characterText->SetText(character); }
    const std::string& Character() const { return m_characterText->text(); }

    Platform::Ref<Platform::TextMesh> m_characterText;
    PLATFORM_FIELDS(CharacterPanel, m_characterText)
};

}  // namespace Crossword1

// The empty cell of the drag crossword; the cards' drop target sits on it.
class EmptyCharacterPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup() { m_tweenEmptyCharacterPanel->Play(); }
    void Stop() { m_tweenEmptyCharacterPanel->Stop(); }

    Platform::Ref<TweenEmptyCharacterPanel> m_tweenEmptyCharacterPanel;
    PLATFORM_FIELDS(EmptyCharacterPanel, m_tweenEmptyCharacterPanel)
};

// Two words crossing in a grid with their shared cell empty, their pictures as buttons, and three
// character cards; the child drags the missing one onto the empty cell. The caller sets the title; the
// core does the rest and answers the host itself after the right drop (a wrong drop is a miss through
// the card). The setup is done when it returns.
class CrosswordCore1Controller final : public Sorvel::CacheableBehaviour {
public:
    using OnPlayVoice = std::function<void(const std::string&)>;

    // names and voiceFileNames may be empty or short; sprites holds one picture per button;
    // incorrectCharacters at least two characters other than the answer. onPlayVoice, when given,
    // hears a card's character as its drag starts.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int emptyIndex, std::string textTable, bool isKatakana,
                                std::vector<std::string> names, std::vector<std::shared_ptr<Platform::Sprite>> sprites,
                                std::vector<std::string> voiceFileNames, std::vector<std::string> incorrectCharacters, bool isDragTutorial,
                                OnPlayVoice onPlayVoice);

    const std::string& CorrectCharacter() const { return m_correctCharacter; }
    const std::vector<Crossword1::CharacterPanel*>& Panels() const { return m_panels; }
    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }
    EmptyCharacterPanel* EmptyPanel() const { return m_emptyCharacterPanel.Get(); }
    // Whether a picked card's character is heard (the caller gave a voice callback).
    bool SpeaksCharacters() const { return static_cast<bool>(m_onPlayVoice); }

    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    Platform::Ref<Crossword1::CharacterPanel> m_characterPanelSource;
    Platform::Ref<EmptyCharacterPanel> m_emptyCharacterPanel;
    std::vector<Platform::Ref<CrosswordArrow>> m_arrows;
    Platform::Ref<CrosswordArrow> m_rightArrow;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 1.6f;
    float m_cardLayoutSpacing = 2.0f;
    float m_arrowPositionOffset = 1.5f;
    float m_arrowScaleOffset = 2.0f;

private:
    Platform::Task<> AnswerAsync(DraggableTextCard* card);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::string m_correctCharacter;
    std::vector<Crossword1::CharacterPanel*> m_panels;
    std::vector<DraggableTextCard*> m_cards;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    OnPlayVoice m_onPlayVoice;

public:
    PLATFORM_FIELDS(CrosswordCore1Controller, m_spriteButtons, m_characterPanelSource, m_emptyCharacterPanel, m_arrows, m_rightArrow,
                    m_characterCardSource, m_dragTutorial, m_layoutSpacing, m_cardLayoutSpacing, m_arrowPositionOffset, m_arrowScaleOffset)
};

}  // namespace MyProject
