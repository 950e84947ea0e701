#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {

class IWorkMixScene;
class WorkOnomatopoeia1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;

namespace OnomatopoeiaSortPuzzle::OnomatopoeiaSortPuzzle1 {

// A picture and the hiragana of its sound word on cards in a shuffled row; the child slides the cards
// until they spell the word. A wrong order is no miss: the child goes on sliding.
class OnomatopoeiaSortPuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the task of the first row with no sound words, an id
    // without a row, or a word the card row cannot take: one with no order but its own (one character,
    // or one character repeated: the cards would start spelling it) or longer than longest cards.
    static void Validate(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& tableName,
                         const MasterTableObject<WorkOnomatopoeia1PatternMaster>& patterns, size_t longest);
    // The most cards the template has a scale and a colour for.
    size_t LongestWord() const;

    // Whether the cards, read left to right, spell word; equal characters stand for each other.
    static bool Spells(const std::vector<std::string>& word, const std::vector<SortPuzzle::NumberCard*>& cards,
                       const std::vector<SortPuzzle::NumberCard*>& row);

    const WorkOnomatopoeia1PatternMaster* Pattern() const { return m_patternMaster; }
    const std::vector<SortPuzzle::NumberCard*>& Cards() const { return m_numberCards; }
    const std::vector<Platform::SpriteRenderer*>& Arrows() const { return m_arrows; }

    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<SortPuzzle::NumberCard> m_numberCardSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<Platform::Node> m_scaleBase;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 0.0f;
    float m_correctLayoutSpacing = 0.0f;
    std::vector<float> m_scales;  // by card count - 1
    std::vector<CommonSpriteColorType> m_colorTypes;

private:
    Platform::Task<> AnswerAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const WorkOnomatopoeia1PatternMaster* m_patternMaster = nullptr;
    std::vector<std::string> m_characters;
    std::vector<SortPuzzle::NumberCard*> m_numberCards;  // card k carries character k of the word
    std::vector<Platform::SpriteRenderer*> m_arrows;
    std::vector<glm::vec3> m_layoutPositions;

public:
    PLATFORM_FIELDS(OnomatopoeiaSortPuzzle1Controller, m_spriteButton, m_spriteRenderer, m_numberCardSource, m_arrowSpriteRendererSource, m_tweenCheckmark,
                    m_scaleBase, m_dragTutorial, m_layoutSpacing, m_correctLayoutSpacing, m_scales, m_colorTypes)
};

}  // namespace OnomatopoeiaSortPuzzle::OnomatopoeiaSortPuzzle1
}  // namespace MyProject
