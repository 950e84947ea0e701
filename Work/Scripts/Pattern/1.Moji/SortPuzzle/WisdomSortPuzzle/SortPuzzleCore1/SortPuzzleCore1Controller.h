#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SortPuzzle {

// One place of the word: it takes one card while its drop target is on.
class CharacterPanel final : public Sorvel::CacheableBehaviour {
public:
    DropComponent* GetDropComponent() const { return m_dropComponent.Get(); }

    Platform::Ref<DropComponent> m_dropComponent;
    PLATFORM_FIELDS(CharacterPanel, m_dropComponent)
};

// The word's picture, invisible until the word is built.
class CorrectSprite final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite);
    Platform::Task<> PlayAsync();
    Platform::SpriteRenderer* Renderer() const { return m_spriteRenderer.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    PLATFORM_FIELDS(CorrectSprite, m_spriteRenderer, m_tweenFadeInOneShot, m_tweenSpriteCorrect)
};

// Closes the built word's cards up around the middle of their row.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    // Ends once every move has started.
    Platform::Task<> PlayAsync(const std::vector<DraggableTextCard*>& characterCards);

    float m_moveEndValue = -0.75f;
    float m_moveDuration = 0.5f;
    float m_tweenCorrectDelay = 0.5f;
    PLATFORM_FIELDS(TweenCorrect, m_moveEndValue, m_moveDuration, m_tweenCorrectDelay)
};

}  // namespace MyProject::SortPuzzle

namespace MyProject::SortPuzzle::SortPuzzleCore1 {

// A word's kana on shuffled cards beside one empty place per kana. The child drags cards into the
// places; once the places spell the word its picture fades in, the cards close up and hop while the
// word is read, and the host is answered. A full but wrong row only sounds the placement: there is
// no miss.
class SortPuzzleCore1Controller final : public Sorvel::CacheableBehaviour {
public:
    // Every card draws at this order while one is picked up, the held one just above.
    static constexpr int CARD_SORTING_ORDER = 5;

    // All of the screen is built before it returns. text: the word as it must be built.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::string& text, std::shared_ptr<Platform::Sprite> sprite,
                                const std::string& voiceFileName, bool isDragTutorial);

    // Whether a word can be dealt: one character at least, and from three on a second order.
    static bool IsSortable(const std::vector<std::string>& characters);
    // The characters the places show, in word order; empty text for an empty place.
    std::vector<std::string> PlacedCharacters() const;

    const std::vector<std::string>& CorrectName() const { return m_correctName; }
    const std::vector<std::string>& SortedName() const { return m_sortedName; }
    const std::vector<CharacterPanel*>& Panels() const { return m_characterPanels; }
    const std::vector<DraggableTextCard*>& Cards() const { return m_characterCards; }
    bool IsAnswer() const { return m_isAnswer; }

    Platform::Ref<CharacterPanel> m_characterPanelSource;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    Platform::Ref<CorrectSprite> m_correctSprite;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    Platform::Ref<TweenFadeOutOneShot> m_characterCardBase;
    std::string m_audioClip;
    float m_iconLayoutSpacing = 2.0f;
    float m_cardLayoutSpacing = 2.25f;

private:
    void OnBeginDrag(DraggableTextCard* card);
    Platform::Task<> AnswerAsync(DraggableTextCard* card, DropComponent* drop);
    int PanelOf(const DropComponent* drop) const;
    void PlayPlacement() const;

    IWorkMixScene* m_workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_voiceFileName;
    std::vector<std::string> m_correctName;
    std::vector<std::string> m_sortedName;
    std::vector<CharacterPanel*> m_characterPanels;
    std::vector<DraggableTextCard*> m_characterCards;
    // Place i: the card in it, or none.
    std::vector<DraggableTextCard*> m_droppedCharacterCards;
    bool m_isAnswer = false;

public:
    PLATFORM_FIELDS(SortPuzzleCore1Controller, m_characterPanelSource, m_characterCardSource, m_correctSprite, m_dragTutorial, m_tweenCorrect,
                    m_characterCardBase, m_audioClip, m_iconLayoutSpacing, m_cardLayoutSpacing)
};

}  // namespace MyProject::SortPuzzle::SortPuzzleCore1
