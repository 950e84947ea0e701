/*
 * Builds one count maze task out of table rows, a stored grid and one template cell. SetupAsync
 * checks the task table, picks the row, clones the cells and works out a count and an arrangement
 * for each, then waits for the picture before it fills the cells and hands them to the core
 * controller. The lists of cells, counts and arrangements run in parallel: index i means the same
 * cell in each. A single 10 among the counts switches the area, spacing and scale of the whole
 * task.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountMaze/Scripts/NumberUpToTenMaze1/NumberUpToTenMaze1Controller.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountMaze/Master/Generated/Scripts/Runtime/WorkNumberCountMazeMasters.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberUpToTenMaze1::MazeCell, NumberUpToTenMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(NumberUpToTenMaze1Controller, NumberUpToTenMaze1Controller);

namespace {
// Serves both as the highest count a row may use and as the count that switches a task to the ten
// area, spacing and scale.
constexpr int kTen = 10;
}  // namespace

// The source picture is prepared before it is copied. Its scale is set here only, not on the
// copies, so the scaling must stay ahead of the copying, while the sprite is set on both.
void NumberUpToTenMaze1::MazeCell::Setup(int count, const CommonLayoutMaster* commonLayoutMaster, const std::shared_ptr<Platform::Sprite>& sprite,
                                         float layoutSpacing, float scale) {
    m_count = count;
    Platform::SpriteRenderer* source = m_spriteRendererSource.Get();
    source->SetSprite(sprite);
    const glm::vec3 s = source->GetNode()->LocalScale();
    // Only x and y take the new scale; z keeps the value from the template.
    source->GetNode()->SetLocalScale({scale, scale, s.z});
    // SetupAsync passes 0 and null for a cell without an arrangement; such a cell stops here,
    // before the arrangement is dereferenced.
    if (count < 1 || !commonLayoutMaster) return;
    // A picture loaded at run time is no part of the copied description: each copy takes it again.
    for (Platform::SpriteRenderer* copy : CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, count, *commonLayoutMaster, layoutSpacing))
        copy->SetSprite(sprite);
}

void NumberUpToTenMaze1::MazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    // The whole group hops, not one picture.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRendererParent->GetComponent<TweenSpriteCorrect>());
    // The checkmark belongs to the cell itself, whereas the hop above runs on the node that holds
    // the pictures.
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

// Checks run from cheap to costly within a row, and the first failure throws, so later rows are
// not looked at. Every row is checked, not just the one of the current task.
void NumberUpToTenMaze1Controller::Validate(const Table& table, const std::string& tableName, const ColumnRowData& area, const ColumnRowData& areaTen) {
    // Uses the same excluded names as the load in SetupAsync, so an arrangement that the load
    // would leave out does not count as fitting here.
    auto fits = [](int count, const ColumnRowData& within) {
        return !CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), CommonLayoutMasterArgs(count, within, MyProjectConst::ExcludeNames()), nullptr)
                    .empty();
    };
    for (const WorkNumberUpToTenMaze1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        auto inRange = [](int n) { return n >= 1 && n <= kTen; };
        if (!inRange(row.CorrectCount())) throw Platform::InvalidOperationException(where + "an asked count of " + std::to_string(row.CorrectCount()));
        if (row.IncorrectCounts().empty()) throw Platform::InvalidOperationException(where + "no other count for the cells off the path");
        for (int n : row.IncorrectCounts()) {
            if (!inRange(n)) throw Platform::InvalidOperationException(where + "another count of " + std::to_string(n));
            // An off-path cell with the asked count would be a second right way.
            if (n == row.CorrectCount()) throw Platform::InvalidOperationException(where + "another count equal to the asked " + std::to_string(n));
        }
        // The layout deck refills and draws again while nothing fits: a count without an arrangement
        // would never be served.
        std::vector<int> counts = row.IncorrectCounts();
        // The asked count needs an arrangement as much as the others do, so it joins them for the
        // check below.
        counts.push_back(row.CorrectCount());
        const bool ten = std::ranges::find(counts, kTen) != counts.end();
        for (int n : counts) {
            // SetupAsync chooses the area from the counts laid on the grid, not from the row, so a
            // row with a 10 has its smaller counts checked in both areas. Asked 7 with others 8
            // and 10: 7 and 8 must fit both areas, 10 only the ten area. Asked 5 with others 3 and
            // 4: the ten area is not looked at.
            if ((n != kTen && !fits(n, area)) || (ten && !fits(n, areaTen)))
                throw Platform::InvalidOperationException(where + "no arrangement of " + std::to_string(n) + " pictures within the cell");
        }
        // This lookup reports a missing picture as null, so the error can name the table and the
        // task; SetupAsync later uses the picture row without testing it.
        if (!CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(row.CommonSpriteId()))
            throw Platform::InvalidOperationException(where + "no catalogue picture " + row.CommonSpriteId());
    }
}

ColumnRowData NumberUpToTenMaze1Controller::Area() const { return ColumnRowData(m_maxColumnRowData.column, m_maxColumnRowData.row); }

ColumnRowData NumberUpToTenMaze1Controller::AreaTen() const { return ColumnRowData(m_maxColumnRowDataTen.column, m_maxColumnRowDataTen.row); }

// An empty list gets the plain area.
ColumnRowData NumberUpToTenMaze1Controller::AreaFor(const std::vector<int>& counts) const {
    return std::ranges::find(counts, kTen) != counts.end() ? AreaTen() : Area();
}

Platform::Task<> NumberUpToTenMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupDataRef) {
    // Kept by value: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData setupData = setupDataRef;
    const std::string& tableName = setupData.Row().TablePath("tasks");
    const Table& table = setupData.Tables().Get<WorkNumberUpToTenMaze1Master>("tasks");
    // Runs ahead of the row lookup, so the row used below comes from a table that has been through
    // the check.
    setupData.Tables().CheckOnce([&] { Validate(table, tableName, Area(), AreaTen()); });
    const WorkNumberUpToTenMaze1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(tableName + ": no task row for task id " + std::to_string(setupData.TaskId()));
    const int asked = row->CorrectCount();
    const CommonSpriteMaster* fruit = CommonSpriteMasterTable::FindByCommonSpriteId(row->CommonSpriteId());

    const auto& grids = setupData.Tables().GetObject<WorkGridMaze1PatternMasterTableObject>("grids");
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(grids.GetPatternMasters(*row));
    std::vector<NumberUpToTenMaze1::MazeCell*> cells = GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), *row, grid, *m_coreController);
    // Takes the same grid as the clone above, because counts[i] is later used for cells[i]; a
    // change to one call's grid must be made in the other too.
    const std::vector<int> counts = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas3<int>(grid, asked, row->IncorrectCounts());

    // One choice for all cells: with counts 4, 10 and 7, the cells of 4 and 7 also use the ten
    // area, spacing and scale, so a picture has the same size in every cell.
    const bool ten = std::ranges::find(counts, kTen) != counts.end();
    const ColumnRowData area = AreaFor(counts);
    const float spacing = ten ? m_layoutSpacingTen : m_layoutSpacing;
    const float scale = ten ? m_scaleTen : m_scale;
    std::vector<const CommonLayoutMaster*> layouts;
    for (int count : counts) layouts.push_back(CommonLayoutLoaderStatic::Load(count, area, MyProjectConst::ExcludeNames()));

    // One load serves all cells, which share the sprite. The counts and arrangements are settled
    // before this wait, and no cell is filled until it ends.
    const auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*fruit, this);
    // The number of copies comes from the arrangement rather than from counts, so it agrees with
    // the places the arrangement holds.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(layouts[i] ? layouts[i]->Number() : 0, layouts[i], sprite, spacing, scale);
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>(cells.begin(), cells.end()));

    // For an asked 7 the title's count becomes the text "7" together with the voice file name for
    // 7.
    setupData.SetRowTitle({{"count", std::to_string(asked), VoiceUtils::GetVoiceFileName(asked)}});
    // Comes last because the core receives cells that already hold their pictures; this task ends
    // only when the core's setup has ended.
    co_await m_coreController->SetupAsync(setupData, grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()));
}

}  // namespace MyProject
