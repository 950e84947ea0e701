#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Master/CoordinateTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateUtils.h"

namespace Platform {
class Node;
}

namespace MyProject {
class IWorkMixScene;
class WorkNumberCoordinate1Master;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberCoordinate {

// A band over a whole column (or, m_isVertical, a whole row), invisible until played.
class HighlightSpriteRenderer final : public Sorvel::CacheableBehaviour, public ISetup<TableSize, float> {
public:
    void Setup(const TableSize& size, const float& layoutSpacing) override;
    void PlayCorrect();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    bool m_isVertical = false;
    PLATFORM_FIELDS(HighlightSpriteRenderer, m_spriteRenderer, m_isVertical)
};

// The square over the target cell, drawn above the bands.
class HighlightCenterSpriteRenderer final : public Sorvel::CacheableBehaviour, public ISetup<float> {
public:
    void Setup(const float& layoutSpacing) override;
    void PlayCorrect();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(HighlightCenterSpriteRenderer, m_spriteRenderer)
};

// Element 0 the column band, element 1 the row band, and the centre square.
class HighlightSpriteRenderers final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const TableSize& size, float layoutSpacing, glm::vec2 correctCellLayoutPosition);
    void PlayCorrect();

    std::vector<Platform::Ref<HighlightSpriteRenderer>> m_spriteRenderers;
    Platform::Ref<HighlightCenterSpriteRenderer> m_centerSpriteRenderer;
    PLATFORM_FIELDS(HighlightSpriteRenderers, m_spriteRenderers, m_centerSpriteRenderer)
};

// The treasure pictures. One picker serves every copy of the setting for the whole run, so pictures
// keep rotating across tasks and works and none comes twice in a row.
struct TreasureSpriteSetting {
    std::vector<Platform::AssetRef<Platform::Sprite>> m_sprites;

    // InvalidOperationException for an empty list.
    const std::shared_ptr<Platform::Sprite>& GetSprite() const;

    PLATFORM_RECORD(TreasureSpriteSetting, m_sprites)
};

// What a screen's table is built from, all set in its template.
struct TableParts {
    Platform::Node* offsetTransform = nullptr;
    Platform::SpriteRenderer* borderSource = nullptr;
    Platform::TextMesh* characterTextSource = nullptr;
    float layoutSpacing = 1.0f;
    std::span<const float> offsets;
    std::span<const float> scales;
};

// A table as built: its labels, positions and label texts.
struct BuiltTable {
    TableSize size;
    std::vector<std::string> horizontal;
    std::vector<std::string> vertical;
    NumberCoordinateUtils::TableLayout layout;
    std::vector<Platform::TextMesh*> columnTexts;
    std::vector<Platform::TextMesh*> rowTexts;
    std::vector<Platform::SpriteRenderer*> borders;

    Platform::TextMesh* ColumnText(const TableIndex& cell) const { return columnTexts.at(static_cast<size_t>(cell.X())); }
    Platform::TextMesh* RowText(const TableIndex& cell) const { return rowTexts.at(static_cast<size_t>(cell.Y())); }
    glm::vec2 CellPosition(const TableIndex& cell) const { return layout.cells.at(static_cast<size_t>(cell.Value())); }
};

namespace NumberCoordinateTable {

// The task row of the work row's "tasks", the table checked once a work scene (NumberCoordinateRows; the choice
// count only where the screen reads it).
const WorkNumberCoordinate1Master& TaskRow(const WorkMixPatternSetupData& setupData, bool readsChoiceCount);

// Labels, size fitting (the offset node moved by and scaled to the entry of max(C, R) - 1), the cell
// borders and the label texts, with their sequence-in: the sound on the longer axis when isPlaySe.
// InvalidOperationException when the offsets or scales hold no entry for the table.
BuiltTable Build(const TableSize& size, CoordinateType type, const TableParts& parts, bool isPlaySe = true);

// The cell no-repeat picker of the whole run over every cell of a table of that size (cells compared by
// value), leaving out the cells below from.
TableIndex PickTarget(const TableSize& size, int from = 0);

// The row's "reading" title with the cell's labels: the position text and the three voices that read it.
struct Reading {
    std::string text;
    std::vector<std::string> voices;
    std::vector<WorkTitleValue> values;  // position, row, column
};
Reading ReadingOf(const WorkMixPatternSetupData& setupData, const std::vector<std::string>& horizontal, const std::vector<std::string>& vertical,
                  const TableIndex& cell);
inline Reading ReadingOf(const WorkMixPatternSetupData& setupData, const BuiltTable& table, const TableIndex& cell) {
    return ReadingOf(setupData, table.horizontal, table.vertical, cell);
}

// count cells of the target's row and column, the target among them, in random order.
std::vector<TableIndex> RowAndColumnChoices(const TableSize& size, const TableIndex& target, int count);

// What a one-table screen keeps for its task: the table, the target, its read-out, the host and the
// screen's voice player.
struct Screen {
    BuiltTable table;
    TableIndex target;
    Reading reading;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;

    Platform::TextMesh* RowText() const { return table.RowText(target); }
    Platform::TextMesh* ColumnText() const { return table.ColumnText(target); }
};
// The host, a voice player of the owner's and the target (PickTarget from `from`) of the screen.
void Begin(Screen& screen, Platform::Component* owner, const WorkMixPatternSetupData& setupData, const TableSize& size, int from = 0);

// The judging of a tapped cell (works 2 and 4): the voice stops, the verdict sounds, the feedback of an
// earlier tap on the cell's labels stops and `tapped` (when given) plays right or wrong; a wrong cell shakes
// its own row and column labels, showing where it lies, and is a miss. True for the target's cell.
bool JudgeTappedCell(const Screen& screen, const TableIndex& cell, const Platform::Component* tapped);

// The end of a right answer: 1 s, the position read out, the treasure's right feedback, 1 s, the host
// told. Nothing more once the owner has gone.
Platform::Task<> FinishRightAsync(const Platform::Component* owner, const Screen& screen, const Platform::Component* treasure);

}  // namespace NumberCoordinateTable

}  // namespace MyProject::NumberCoordinate
