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
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {

class IWorkMixScene;
class WorkColorSortPuzzle1Master;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;

namespace ColorSortPuzzle::ColorSortPuzzle1 {

// Three colour names in a row and three cards of things in those colours, two neighbours swapped; the
// child slides the cards until each stands under its colour's name. A wrong order is no miss.
class ColorSortPuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkColorSortPuzzle1Master>;
    static constexpr int kCount = 3;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // A table in place of the row's "tasks"; it is checked first.
    void SetMasterTable(std::shared_ptr<const Table> table);
    // InvalidOperationException naming the table and the first task whose colours a task could not lay
    // out: not exactly three different colours as they stand, fewer than three different ones to draw
    // from, or a colour the colour table lacks, without a name and voice, or without a picture.
    static void Validate(const Table& table, const std::string& tableName);
    // The task's colours, left to right.
    static std::vector<CommonSpriteColorType> DrawColors(const WorkColorSortPuzzle1Master& row);

    const std::vector<SortPuzzle::NumberCard*>& Cards() const { return m_numberCards; }

    Platform::Ref<Platform::TextMesh> m_colorTextSource;
    Platform::Ref<SortPuzzle::NumberCard> m_numberCardSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 4.0f;

private:
    Platform::Task<> AnswerAsync();

    std::shared_ptr<const Table> m_table;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<SortPuzzle::NumberCard*> m_numberCards;  // card k belongs to colour k
    std::vector<Platform::SpriteRenderer*> m_arrows;
    std::vector<glm::vec3> m_layoutPositions;

public:
    PLATFORM_FIELDS(ColorSortPuzzle1Controller, m_colorTextSource, m_numberCardSource, m_arrowSpriteRendererSource, m_tweenCheckmark, m_dragTutorial,
                    m_layoutSpacing)
};

}  // namespace ColorSortPuzzle::ColorSortPuzzle1
}  // namespace MyProject
