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
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkCharacterNameSortPuzzle1Master;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;

// A picture and its name's kana on cards in a scrambled row; the child slides the cards until they
// spell the name. A wrong order is no miss: the child goes on sorting.
class CharacterNameSortPuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterNameSortPuzzle1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks"; checked as the row's is.
    void SetMasterTable(std::shared_ptr<const Table> table);
    // InvalidOperationException naming the table and the first row out of the card row's limits or
    // without a picture to draw.
    static void Validate(const Table& table, const std::string& tableName);

    const CommonSpriteMaster* Picture() const { return m_commonSpriteMaster; }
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
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::vector<std::string> m_name;
    std::vector<SortPuzzle::NumberCard*> m_numberCards;  // card i carries kana i of the name
    std::vector<Platform::SpriteRenderer*> m_arrows;
    std::vector<glm::vec3> m_layoutPositions;

public:
    PLATFORM_FIELDS(CharacterNameSortPuzzle1Controller, m_spriteRenderer, m_numberCardSource, m_arrowSpriteRendererSource, m_tweenCheckmark, m_scaleBase,
                    m_dragTutorial, m_layoutSpacing, m_correctLayoutSpacing, m_scales, m_colorTypes)
};

}  // namespace MyProject
