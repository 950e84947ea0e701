#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareStateComponent.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrganize/Scripts/NumberOrganize1/WiredSpriteRenderer.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberOrganize1Master;
class WorkNumberOrganize1PatternMaster;
class WorkWiredShapeSpritePatternMaster;
}  // namespace MyProject

namespace MyProject::NumberOrganize::NumberOrganize1 {

// Shapes of a few kinds lie scattered; a table holds one column of empty cells per kind. The child
// colours cells (touch or drag; a stroke begun on a coloured cell erases) until every column holds
// as many as there are shapes of its kind. Then the graph settles and every column is counted.
// Nothing counts as a miss.
class NumberOrganize1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int MAX_SHAPE_COUNT = 5;
    static constexpr int MAX_TOTAL_COUNT = 12;
    // The shape sets a task draws its kinds from (shape picture ids).
    static constexpr std::array<std::array<int, 5>, 4> SHAPE_SPRITE_IDS_ARRAY{
        {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {15, 17, 21, 30, 34}, {40, 45, 26, 31, 34}}};

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // MasterDataException naming the table and row for a task the board cannot show or finish: more
    // than five kinds or twelve shapes, no matching pattern, a pattern whose counts do not fit, a scatter
    // grid too small, or a shape of the sets without its picture row or wired-shape row.
    static void CheckRows(const std::string& table, const std::vector<WorkNumberOrganize1Master>& tasks, const std::string& patternTable,
                          const std::vector<WorkNumberOrganize1PatternMaster>& patterns, const std::string& wiredTable,
                          const std::vector<WorkWiredShapeSpritePatternMaster>& wired);
    // Whether every column holds exactly its count of coloured cells.
    static bool IsMatch(const std::vector<std::vector<bool>>& coloured, const std::vector<int>& counts);
    // The pattern's counts in the order a task shows them: as they are when all are equal, otherwise
    // shuffled until the order differs from the previous task's.
    static std::vector<int> OrderCounts(const std::vector<int>& counts, const std::vector<int>& previous);

protected:
    void OnDestroy() override;

private:
    void OnEnter(size_t column, size_t cell);
    Platform::Task<> AnswerAsync();

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::AssetRef<Platform::Material> m_materialSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_shapeSpriteRendererSource;
    Platform::Ref<WiredSpriteRenderer> m_wiredSpriteRendererSource;
    Platform::Ref<DrawSquareStateComponent> m_drawSquareStateComponent;
    std::vector<Platform::Ref<Platform::Node>> m_scaleTransforms;
    TweenJumpSetting m_tweenJumpSetting;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_shapeSpriteLayoutSpacing = 1.84f;
    float m_wiredSpriteLayoutSpacing = 1.84f;
    float m_tableLayoutSpacing = 1.84f;
    float m_correctLayoutSpacing = 1.84f;

    IWorkMixScene* m_scene = nullptr;
    std::vector<int> m_counts;
    std::vector<SpriteButtonWithNumberSimple*> m_shapes;
    std::vector<std::vector<WiredSpriteRenderer*>> m_columns;
    std::vector<std::vector<bool>> m_coloured;
    std::vector<std::shared_ptr<Platform::Material>> m_materials;
    bool m_isAnswered = false;

    static std::vector<int> s_oldCounts;

public:
    PLATFORM_FIELDS(NumberOrganize1Controller, m_workVoicePlayer, m_materialSource, m_shapeSpriteRendererSource, m_wiredSpriteRendererSource,
                    m_drawSquareStateComponent, m_scaleTransforms, m_tweenJumpSetting, m_tweenCheckmark, m_shapeSpriteLayoutSpacing,
                    m_wiredSpriteLayoutSpacing, m_tableLayoutSpacing, m_correctLayoutSpacing)
};

}  // namespace MyProject::NumberOrganize::NumberOrganize1
