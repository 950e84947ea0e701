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
class WorkTaskPatternMaster;
class WorkVerbPatternMaster;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;

namespace VerbSortPuzzle::VerbSortPuzzle1 {

// The picture of an action and the hiragana of its movement word on coloured cards in a shuffled row;
// the child slides the cards until they spell the word. A wrong order is no miss.
class VerbSortPuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the task of the first row without verbs, a verb id
    // the verb table lacks, or a verb the card row cannot take: one of a single character or one
    // character repeated (no order but its own), or longer than longest cards.
    static void Validate(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName, size_t longest);

    const WorkVerbPatternMaster* Verb() const { return m_verb; }
    // Card k carries character k of the verb.
    const std::vector<SortPuzzle::NumberCard*>& Cards() const { return m_numberCards; }
    const std::vector<Platform::SpriteRenderer*>& Arrows() const { return m_arrows; }

    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<SortPuzzle::NumberCard> m_numberCardSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 0.0f;
    float m_correctLayoutSpacing = 0.0f;
    // One per card, so the longest verb has as many characters as there are colours.
    std::vector<CommonSpriteColorType> m_colorTypes;

private:
    Platform::Task<> AnswerAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const WorkVerbPatternMaster* m_verb = nullptr;
    std::vector<std::string> m_characters;
    std::vector<SortPuzzle::NumberCard*> m_numberCards;
    std::vector<Platform::SpriteRenderer*> m_arrows;
    std::vector<glm::vec3> m_layoutPositions;

public:
    PLATFORM_FIELDS(VerbSortPuzzle1Controller, m_spriteButton, m_spriteRenderer, m_numberCardSource, m_arrowSpriteRendererSource, m_tweenCheckmark,
                    m_dragTutorial, m_layoutSpacing, m_correctLayoutSpacing, m_colorTypes)
};

}  // namespace VerbSortPuzzle::VerbSortPuzzle1
}  // namespace MyProject
