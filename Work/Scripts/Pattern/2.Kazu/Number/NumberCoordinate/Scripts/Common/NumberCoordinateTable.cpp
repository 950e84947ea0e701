/*
 * Builds, voices and judges a table of cells named by a row label and a column label. TaskRow
 * checks the rows and picks the task's one, whose size the other functions rely on. Begin puts the
 * scene, the voice player and the target into a Screen; the table from Build and the reading from
 * ReadingOf have to be in it before a tap is judged and finished. JudgeTappedCell reports a miss
 * itself, while a right tap is completed by FinishRightAsync, which ends in the scene's Answer.
 * The highlight classes mark the target's row, column and cell.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateTable.h"
#include <map>
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineStructWithExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Master/Generated/Scripts/Runtime/WorkNumberCoordinate1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateRows.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberCoordinate {

// Other screens have highlight pieces of their own names; these carry the family's.
PLATFORM_REGISTER_COMPONENT(HighlightSpriteRenderer, NumberCoordinateHighlightSpriteRenderer);
PLATFORM_REGISTER_COMPONENT(HighlightCenterSpriteRenderer, NumberCoordinateHighlightCenterSpriteRenderer);
PLATFORM_REGISTER_COMPONENT(HighlightSpriteRenderers, NumberCoordinateHighlightSpriteRenderers);

namespace {
// Under every piece of the table but over the host's work-area panel (-10), the centre over the bands.
constexpr int kBandSortingOrder = -9;
constexpr int kCenterSortingOrder = -8;
}  // namespace

void HighlightSpriteRenderer::Setup(const TableSize& size, const float& layoutSpacing) {
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    // Alpha 0 keeps the band unseen until PlayCorrect fades it in.
    renderer->SetColor(Sorvel::EngineStructWithExtensionMethods::WithA(Sorvel::ColorUtils::FromRGB(0xE7, 0xF6, 0xFC), 0.0f));
    renderer->SetDrawMode(Platform::SpriteDrawMode::Sliced);
    const float s = layoutSpacing;
    // The band is one cell thick and spans the table the other way: at a spacing of 1.2, five
    // cells make it 6 long and 1.2 thick.
    renderer->SetSize(m_isVertical ? glm::vec2(static_cast<float>(size.Column()) * s, s) : glm::vec2(s, static_cast<float>(size.Row()) * s));
    renderer->SetSortingOrder(kBandSortingOrder);
}

void HighlightSpriteRenderer::PlayCorrect() { TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_spriteRenderer.Get()); }

// Unlike the bands, the centre gets no colour here, so whether it is seen before PlayCorrect
// depends on the colour its renderer already has.
void HighlightCenterSpriteRenderer::Setup(const float& layoutSpacing) {
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    renderer->SetDrawMode(Platform::SpriteDrawMode::Sliced);
    renderer->SetSize(glm::vec2(layoutSpacing));
    renderer->SetSortingOrder(kCenterSortingOrder);
}

void HighlightCenterSpriteRenderer::PlayCorrect() { TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_spriteRenderer.Get()); }

void HighlightSpriteRenderers::Setup(const TableSize& size, float layoutSpacing, glm::vec2 correctCellLayoutPosition) {
    // The list is used by position: entry 0 is moved along x and entry 1 along y, so their order
    // matters as well as their number.
    if (m_spriteRenderers.size() != 2) throw Platform::InvalidOperationException("the highlights need a column band and a row band");
    for (const auto& band : m_spriteRenderers) band->Setup(size, layoutSpacing);
    m_centerSpriteRenderer->Setup(layoutSpacing);
    const glm::vec2 p = correctCellLayoutPosition;
    // Each band moves along one axis and keeps its other coordinate and its depth; the centre
    // takes both, where the bands cross. For a cell at (1.2, -2.4), entry 0 goes to x 1.2 and
    // entry 1 to y -2.4.
    Platform::Node* column = m_spriteRenderers[0]->transform();
    column->SetLocalPosition({p.x, column->LocalPosition().y, column->LocalPosition().z});
    Platform::Node* row = m_spriteRenderers[1]->transform();
    row->SetLocalPosition({row->LocalPosition().x, p.y, row->LocalPosition().z});
    Platform::Node* center = m_centerSpriteRenderer->transform();
    center->SetLocalPosition({p.x, p.y, center->LocalPosition().z});
}

void HighlightSpriteRenderers::PlayCorrect() {
    for (const auto& band : m_spriteRenderers) band->PlayCorrect();
    m_centerSpriteRenderer->PlayCorrect();
}

const std::shared_ptr<Platform::Sprite>& TreasureSpriteSetting::GetSprite() const {
    if (m_sprites.empty()) throw Platform::InvalidOperationException("the treasure setting holds no picture");
    // Being static, this memory is shared by all settings in the run. It holds indexes, not
    // pictures, so index 2 of one setting and index 2 of another are the same value to it.
    static UsedValues usedIndexes("TreasureSpriteSetting");
    std::vector<int> indexes;
    for (int i = 0; i < static_cast<int>(m_sprites.size()); ++i) indexes.push_back(i);
    // A single picture is the only one there is: the picker would have nothing new to give.
    const int index = indexes.size() == 1 ? 0 : usedIndexes.Get(indexes, -1);
    return m_sprites.at(static_cast<size_t>(index)).Shared();
}

namespace NumberCoordinateTable {

const WorkNumberCoordinate1Master& TaskRow(const WorkMixPatternSetupData& setupData, bool readsChoiceCount) {
    const std::string& path = setupData.Row().TablePath("tasks");
    const MasterTableObject<WorkNumberCoordinate1Master>& table = setupData.Tables().Get<WorkNumberCoordinate1Master>("tasks");
    // The check covers the whole table and comes before the pick, so a bad row of another task is
    // reported too. The flag matters only to the check and does not change which row is returned.
    setupData.Tables().CheckOnce([&] { NumberCoordinateRows::Check(path, table.All(), readsChoiceCount); });
    // The result refers to a row inside the loaded table and is no copy, so it may be used only
    // while the tables are loaded.
    const WorkNumberCoordinate1Master* row = &TaskTable::TaskRow(table.All(), setupData);
    return *row;
}

BuiltTable Build(const TableSize& size, CoordinateType type, const TableParts& parts, bool isPlaySe) {
    BuiltTable table;
    table.size = size;
    table.horizontal = NumberCoordinateUtils::GetHorizontalCharacters(type);
    table.vertical = NumberCoordinateUtils::GetVerticalCharacters(type);
    table.layout = NumberCoordinateUtils::GetLayout(size, parts.layoutSpacing);
    table.columnTexts = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(parts.characterTextSource, table.layout.columnLabels);
    table.rowTexts = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(parts.characterTextSource, table.layout.rowLabels);

    // Offsets and scales are listed by the longer side: a table of 5 by 3 and one of 3 by 5 both
    // use entry 4. A size of 0 by 0 would give -1, which becomes a huge unsigned number and is
    // caught by the test below.
    const size_t k = static_cast<size_t>(std::max(size.Column(), size.Row()) - 1);
    if (k >= parts.offsets.size() || k >= parts.scales.size())
        throw Platform::InvalidOperationException("no size fitting for a table of " + std::to_string(size.Column()) + " by " + std::to_string(size.Row()));
    Platform::Node* offset = parts.offsetTransform;
    // One offset serves both axes with opposite signs, and the node keeps its own depth.
    offset->SetLocalPosition({parts.offsets[k], -parts.offsets[k], offset->LocalPosition().z});
    offset->SetLocalScale({parts.scales[k], parts.scales[k], offset->LocalScale().z});

    table.borders = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(parts.borderSource, table.layout.cells);
    // at() throws if the table has more columns or rows than its type has labels; the row check
    // rules that out for checked rows.
    for (size_t i = 0; i < table.columnTexts.size(); ++i) Sorvel::TextExtensionMethods::SetText(table.columnTexts[i], table.horizontal.at(i));
    for (size_t i = 0; i < table.rowTexts.size(); ++i) Sorvel::TextExtensionMethods::SetText(table.rowTexts[i], table.vertical.at(i));

    // At most one of the two label sets plays its sound, so the two don't sound over each other.
    // The size decides which one, and with isPlaySe false both stay silent.
    const bool columnsSound = NumberCoordinateUtils::IsColumnLabelsPlaySe(size);
    TweenSequenceInExtensionMethods::TweenSequenceIn(table.columnTexts, isPlaySe && columnsSound);
    TweenSequenceInExtensionMethods::TweenSequenceIn(table.rowTexts, isPlaySe && !columnsSound);
    return table;
}

TableIndex PickTarget(const TableSize& size, int from) {
    // The picker tells rows apart by address: each table size keeps one list of its cells for the run.
    static std::map<std::pair<int, int>, std::vector<TableIndex>> cellsBySize;
    // A size seen for the first time gets an empty list, which is filled once and not changed
    // afterwards. Map entries don't move when other sizes are added, so the addresses given to the
    // picker stay valid.
    std::vector<TableIndex>& cells = cellsBySize[{size.Column(), size.Row()}];
    if (cells.empty()) cells = NumberCoordinateUtils::GetCellIndexes(size.CellCount(), size.Column());
    // Cells below from are left out: 1 bars only the top left cell, which has value 0. A from at
    // or above the cell count would leave the pool empty.
    std::vector<const TableIndex*> pool;
    for (const TableIndex& cell : cells)
        if (cell.Value() >= from) pool.push_back(&cell);
    // The run's memory turns over within a replayed mission: a cell this scene asked is drawn again. The
    // cell is also the answer, so a scene that has asked every cell still never gives the last one again.
    const auto cellName = [&](const TableIndex* cell) {
        // The size is part of the name because one index means different cells in different
        // tables: 4 is column 1, row 1 with three columns, but column 0, row 1 with four. In a
        // table of 3 by 2 it is named "coordinate:3x2:4".
        return "coordinate:" + std::to_string(size.Column()) + "x" + std::to_string(size.Row()) + ":" + std::to_string(cell->Value());
    };
    return *AskedInScene::DrawNew([&] { return UsedPatternMasters::Get(pool); }, cellName, cellName);
}

Reading ReadingOf(const WorkMixPatternSetupData& setupData, const std::vector<std::string>& horizontals, const std::vector<std::string>& verticals,
                  const TableIndex& cell) {
    // Y selects the row label and X the column label. Cell 6 of a table with four columns has X 2
    // and Y 1, so it takes the third column label and the second row label.
    const std::string& vertical = verticals.at(static_cast<size_t>(cell.Y()));
    const std::string& horizontal = horizontals.at(static_cast<size_t>(cell.X()));
    Reading reading;
    reading.text = NumberCoordinateUtils::GetPositionText(vertical, horizontal);
    // The whole position has no voice of its own, and a label without a voice file gets an empty
    // name. The title format decides how these values become text and voices.
    reading.values = {{"position", reading.text, ""},
                      {"row", vertical, VoiceUtils::GetVoiceFileName(vertical).value_or("")},
                      {"column", horizontal, VoiceUtils::GetVoiceFileName(horizontal).value_or("")}};
    const WorkTitle formatted = WorkRowTitleFormat::Format(setupData.Row().Title("reading"), reading.values);
    // FinishRightAsync hands these voices to PlayCorrectAsync together with the row and column
    // texts, so a title that yields another number is refused here and not while the answer plays.
    if (formatted.voices.size() != 3)
        throw Platform::InvalidOperationException(setupData.Row().Id() + ": the reading of " + reading.text + " needs a voice for each label and one between");
    reading.voices = formatted.voices;
    return reading;
}

std::vector<TableIndex> RowAndColumnChoices(const TableSize& size, const TableIndex& target, int count) {
    std::vector<TableIndex> candidates;
    // The target passes both tests but enters the list once. In a table of 3 by 3 with target 4,
    // the candidates are 1, 3, 4, 5 and 7.
    for (const TableIndex& cell : NumberCoordinateUtils::GetCellIndexes(size.CellCount(), size.Column()))
        if (cell.X() == target.X() || cell.Y() == target.Y()) candidates.push_back(cell);
    // The count should not exceed the candidates, a limit the row check enforces when it is told
    // that the screen reads the choice count.
    return Sorvel::EnumerableExtensionMethods::RandomElements2(candidates, target, count);
}

void Begin(Screen& screen, Platform::Component* owner, const WorkMixPatternSetupData& setupData, const TableSize& size, int from) {
    // The scene is stored first because the voice player is created with it. The table and the
    // reading are left to the caller, and a reading of the target can be made only after this
    // call.
    screen.scene = setupData.WorkMixScene();
    screen.voicePlayer = WorkVoicePlayer::Create(owner, screen.scene);
    screen.target = PickTarget(size, from);
}

bool JudgeTappedCell(const Screen& screen, const TableIndex& cell, const Platform::Component* tapped) {
    // These are the labels of the tapped cell, not of the target, so a wrong tap marks the row and
    // column that were tapped and does not give the answer away.
    Platform::TextMesh* columnText = screen.table.ColumnText(cell);
    Platform::TextMesh* rowText = screen.table.RowText(cell);
    const bool isCorrect = cell == screen.target;
    screen.voicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    // Effects left by an earlier tap on the same labels are stopped before new ones start.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(std::vector<Platform::TextMesh*>{columnText, rowText});
    // tapped may be null; the sound, the label marks and the miss still follow.
    if (tapped) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(tapped, isCorrect);
    // A right tap leaves the labels unmarked and reports nothing to the scene: the caller goes on
    // with FinishRightAsync, which plays them with the reading.
    if (isCorrect) return true;
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(columnText);
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(rowText);
    screen.scene->Miss();
    return false;
}

Platform::Task<> FinishRightAsync(const Platform::Component* owner, const Screen& screen, const Platform::Component* treasure) {
    // The owner may go during a wait, so this reference is tested after each one before the screen
    // is read again. The screen itself is held by reference and must stay in place until the task
    // ends or the owner is gone.
    const Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(owner));
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    co_await NumberCoordinateUtils::PlayCorrectAsync(owner, screen.voicePlayer.get(), screen.RowText(), screen.ColumnText(), screen.reading.voices);
    if (!alive) co_return;
    // The treasure's effect starts only when the reading has finished, and the second delay gives
    // it time before the scene takes the answer.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(treasure);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    co_await screen.scene->Answer();
}

}  // namespace NumberCoordinateTable

}  // namespace MyProject::NumberCoordinate
