#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {

class IWorkMixScene;
class KanjiRubyData;
class KanjiWordMaster;
class WorkKanjiWordSortPuzzle1Master;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;

namespace KanjiWordSortPuzzle1 {

// The face of a card: one character of the word with its reading above it.
class DragCard final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const KanjiRubyData& piece);

    Platform::Ref<Platform::TextBase> m_rubyText;
    Platform::Ref<Platform::TextBase> m_characterText;

    PLATFORM_FIELDS(DragCard, m_rubyText, m_characterText)
};

}  // namespace KanjiWordSortPuzzle1

// A picture and the characters of its kanji word on cards in a scrambled row; the child slides the
// cards until they read as the word. A wrong order is no miss: the child goes on sorting.
class KanjiWordSortPuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkKanjiWordSortPuzzle1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks"; checked as the row's is.
    void SetMasterTable(std::shared_ptr<const Table> table);

    const KanjiWordMaster* Word() const { return m_word; }
    // Card i carries piece i of the word.
    const std::vector<SortPuzzle::NumberCard*>& Cards() const { return m_numberCards; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<SortPuzzle::NumberCard> m_numberCardSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<Platform::Node> m_scaleBase;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 2.6f;
    float m_correctLayoutSpacing = 2.3f;
    std::vector<float> m_scales;  // by card count - 1
    std::vector<CommonSpriteColorType> m_colorTypes;

private:
    Platform::Task<> AnswerAsync();

    std::shared_ptr<const Table> m_table;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const KanjiWordMaster* m_word = nullptr;
    std::vector<SortPuzzle::NumberCard*> m_numberCards;
    std::vector<Platform::SpriteRenderer*> m_arrows;
    std::vector<glm::vec3> m_layoutPositions;

public:
    PLATFORM_FIELDS(KanjiWordSortPuzzle1Controller, m_spriteRenderer, m_numberCardSource, m_arrowSpriteRendererSource, m_tweenCheckmark, m_scaleBase,
                    m_dragTutorial, m_layoutSpacing, m_correctLayoutSpacing, m_scales, m_colorTypes)
};

}  // namespace MyProject
