#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTableUtils1.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class IWorkMixScene;
class ShapeSpriteMaster;
class WorkNumberTable1Master;
class WorkNumberTable1PatternMaster;
class WorkWiredShapeSpritePatternMaster;
}  // namespace MyProject

namespace MyProject::NumberTable {

// What the five shape-and-colour tables build alike: the task's total, count pattern, colours and shapes,
// the 2 x 2 count table with its headings, the field of coloured shapes, the reading of a cell and the
// counting of its shapes. A variant adds its question and answer handling.
class NumberTable1Base : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // What a variant asks of its rows, checked once a scene.
    struct Needs {
        bool hasField = false;
        // A count found once among the four (the count is the question).
        bool distinctCount = false;
        // The two columns' counts must tell the colours apart (the colours are the question).
        bool distinctColumns = false;
    };

    // MasterDataException naming the table and row: a task whose total has no pattern (or none the variant
    // can ask), a pattern whose counts do not add up or lie outside 1 to 9, a shape type without its picture
    // or the picture without its wired-shape row (the headings and the field are keyed through it).
    static void CheckRows(const std::string& taskTable, const std::vector<WorkNumberTable1Master>& tasks, const std::string& patternTable,
                          const std::vector<WorkNumberTable1PatternMaster>& patterns, const std::string& wiredTable,
                          const std::vector<WorkWiredShapeSpritePatternMaster>* wired, Needs needs);
    // Whether the pattern can be asked by a variant with these needs.
    static bool Fits(const WorkNumberTable1PatternMaster& pattern, Needs needs);
    // Column j holds cells j and j + 2; equal columns leave the colours nothing to tell them apart.
    static bool HasDistinctColumns(const std::vector<int>& counts);
    // A shuffled copy of counts with distinct columns, drawn among the orders that have them;
    // InvalidOperationException when none has (four equal counts).
    static std::vector<int> ShuffleDistinctColumns(const std::vector<int>& counts);
    // The first shape picture of the shape type; MasterDataException without one.
    static const ShapeSpriteMaster& ShapeRow(ShapeType shapeType);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::AssetRef<Platform::Material> m_materialSource;
    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRendererSource;
    Platform::Ref<SetSpriteComponent> m_commonSpriteRendererSource;
    Platform::Ref<SetTextComponent> m_countTextSource;
    Platform::Ref<Platform::SpriteRenderer> m_headerSpriteRendererSource;
    Platform::Ref<Platform::TextMesh> m_nameTextSource;
    TweenJumpSetting m_tweenJumpSetting;
    Platform::Ref<TweenJumpOneShot> m_dummyTransform;
    Platform::Ref<Platform::Node> m_scaleParent;
    Platform::Ref<Platform::Node> m_scaleTransform;
    glm::vec2 m_layoutSpacing{1.9375f, 1.4375f};
    float m_commonSpriteLayoutSpacing = 2.25f;
    glm::vec2 m_tableHeaderOffset{1.5625f, 1.1875f};
    std::vector<float> m_scales;

protected:
    void OnDestroy() override;

    // Task row, shape-field grid, count pattern, colours, shapes, column keys and shuffled counts.
    void Open(const WorkMixPatternSetupData& setupData, Needs needs);
    // Cell positions, count cells, heading positions and the row and column headings (the row headings
    // keyed whole through the wire material, in their template's colour).
    void BuildTable();
    // The shape list, shuffled.
    void BuildShapeList();
    // The shape nodes on shuffled places of the grid, with their picture rows, materials and colours.
    void BuildField();
    // The heading pictures, then (with a field) the shape pictures.
    Platform::Task<> LoadAsync();
    // Borders, heading pictures and names (in the colours' strong colours), every cell's count.
    void ShowTable();
    // Pictures, materials and colours on the shape nodes; their entrance.
    void ShowField();
    // The field's scale by its column count.
    void ScaleField();
    void MoveScaleParentChildren();

    // Colour, "の", shape, "は", each while its part hops.
    Platform::Task<> ReadCellAsync(int cell);
    // 1, 2, 3, ... over the cell's shapes from top-left to bottom-right; the last is read aloud.
    Platform::Task<> CountShapesAsync(int cell);
    // The positions in the shape list that hold the cell's shape and colour.
    std::vector<int> TargetIndexes(int cell) const;
    // The answer's sound and the hop or shake of each piece; a wrong answer also counts a miss.
    void PlayFeedback(bool isCorrect, const std::vector<const Platform::Component*>& pieces);
    // The last wait of a right answer, then the host's next task.
    Platform::Task<> AnswerAfterDelayAsync();

    ShapeType ShapeOf(int cell) const { return m_shapes[static_cast<size_t>(cell / 2)]; }
    CommonSpriteColorType ColorOf(int cell) const { return m_colors[static_cast<size_t>(cell % 2)]; }

    IWorkMixScene* m_scene = nullptr;
    int m_total = 0;
    std::pair<int, int> m_grid{2, 1};
    NumberTableUtils1::ColorPair m_colors{};
    NumberTableUtils1::ShapePair m_shapes{};
    std::vector<std::string> m_columnKeys;
    std::vector<int> m_counts;
    std::vector<NumberTableUtils1::CellData> m_shapeList;

    std::vector<glm::vec2> m_cellPositions;
    std::vector<SetTextComponent*> m_countCells;
    std::vector<glm::vec2> m_columnHeadingPositions;
    std::vector<Platform::SpriteRenderer*> m_rowHeadings;
    std::vector<Platform::TextMesh*> m_columnHeadings;
    std::vector<SetSpriteComponent*> m_shapeNodes;

private:
    // A copy of the source material keyed on the picture's fill, so the whole shape takes the renderer's colour.
    std::shared_ptr<Platform::Material> KeyedMaterial(const ShapeSpriteMaster& picture) const;

    const std::vector<WorkWiredShapeSpritePatternMaster>* m_wired = nullptr;
    std::string m_wiredPath;
    std::vector<const ShapeSpriteMaster*> m_headingRows;
    std::vector<const ShapeSpriteMaster*> m_shapeRows;
    std::vector<std::shared_ptr<Platform::Material>> m_materials;
    std::vector<Platform::Color> m_shapeColors;
    std::vector<std::shared_ptr<Platform::Sprite>> m_headingSprites;
    std::vector<std::shared_ptr<Platform::Sprite>> m_shapeSprites;

public:
    PLATFORM_FIELDS(NumberTable1Base, m_workVoicePlayer, m_materialSource, m_borderSpriteRendererSource, m_commonSpriteRendererSource,
                    m_countTextSource, m_headerSpriteRendererSource, m_nameTextSource, m_tweenJumpSetting, m_dummyTransform, m_scaleParent,
                    m_scaleTransform, m_layoutSpacing, m_commonSpriteLayoutSpacing, m_tableHeaderOffset, m_scales)
};

}  // namespace MyProject::NumberTable
