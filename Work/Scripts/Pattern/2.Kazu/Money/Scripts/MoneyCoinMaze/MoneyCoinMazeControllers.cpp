/*
 * Fills the cells of two grid mazes with money and hands them to the core controller, which is
 * awaited as the last step. Both setups take the same path: load the checked task row, choose a
 * grid, clone the cells, make one content entry per cell, set the title and start the core. Cells
 * and contents are matched purely by index. One maze shows a single coin or bill per cell, the
 * other a heap of pieces whose amount is the thing to find, and a hit cell gives its own sound and
 * animation.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinMaze/MoneyCoinMazeControllers.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyMazeRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyTaskTable.h"

namespace MyProject {

// Both cell classes are called MazeCell and differ only by namespace, so each is registered under
// a name of its own.
PLATFORM_REGISTER_COMPONENT(MoneyCoinMaze1::MazeCell, MoneyCoinMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(MoneyCoinMatchMaze1::MazeCell, MoneyCoinMatchMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(MoneyCoinMaze1Controller, MoneyCoinMaze1Controller);
PLATFORM_REGISTER_COMPONENT(MoneyCoinMatchMaze1Controller, MoneyCoinMatchMaze1Controller);

namespace {
using GridMazeCore::GridMazeCore1::MazeCellBase;

// A vector of derived pointers does not convert to a vector of base pointers, so they are copied
// one by one. Order is kept, and the cells themselves are neither copied nor owned.
template <class T>
std::vector<MazeCellBase*> AsCells(const std::vector<T*>& cells) {
    return std::vector<MazeCellBase*>(cells.begin(), cells.end());
}

}  // namespace

// The first voice goes into the value itself and the others into moreVoices: three names give one
// and two. With no names the voice is empty and moreVoices stays untouched.
WorkTitleValue MoneyCoinMatchMaze1Controller::AmountTitleValue(int amount) {
    std::vector<std::string> voices = MoneyCoinVoicePlayer::GetVoiceFileNames(amount);
    WorkTitleValue value{"amount", std::to_string(amount), voices.empty() ? "" : voices.front()};
    // The test is needed because begin() + 1 on an empty list would lie past its end.
    if (!voices.empty()) value.moreVoices.assign(voices.begin() + 1, voices.end());
    return value;
}

namespace MoneyCoinMaze1 {

// Switches both nodes explicitly, so the result does not depend on which of them was active in the
// cloned source.
void MazeCell::Setup(const MoneyMaster& moneyMaster, const std::shared_ptr<Platform::Sprite>& sprite) {
    Platform::SpriteRenderer* shown = moneyMaster.IsBill() ? m_billSpriteRenderer.Get() : m_coinSpriteRenderer.Get();
    Platform::SpriteRenderer* other = moneyMaster.IsBill() ? m_coinSpriteRenderer.Get() : m_billSpriteRenderer.Get();
    shown->GetNode()->SetActive(true);
    other->GetNode()->SetActive(false);
    shown->SetSprite(sprite);
}

// The cell does not remember which renderer it shows, so the effect is played on both, the
// inactive one included.
void MazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(m_coinSpriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(m_billSpriteRenderer.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace MoneyCoinMaze1

namespace MoneyCoinMatchMaze1 {

void MazeCell::Setup(const std::vector<int>& values) {
    const std::vector<const MoneyMaster*> masters = MoneyMasterTable::FindByValues(values);
    // The layout is chosen by the number of pieces within the cell's column and row limits. A heap
    // that no layout fits stops the setup here instead of showing too few pieces, which would
    // falsify its amount.
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(static_cast<int>(masters.size()), ColumnRowData(m_maxColumn, m_maxRow));
    if (!layout) throw Platform::InvalidOperationException("money heap: no layout for " + std::to_string(masters.size()) + " pieces");
    std::vector<glm::vec2> positions = layout->GetLocalPositions(m_layoutSpacing);
    // The same heap looks different from task to task.
    Sorvel::EnumerableExtensionMethods::Shuffle(positions);
    const std::vector<Platform::SpriteRenderer*> pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteRendererSource.Get(), positions);
    // Picture i shows master i, so the layout must not yield more positions than there are values.
    // Only the positions were shuffled, which changes where a piece lies but not what the heap is
    // worth.
    for (size_t i = 0; i < pictures.size(); ++i) pictures[i]->SetSprite(m_moneySpriteSetting.SharedSprite(masters[i]->GetMoneyType()));
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(this);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace MoneyCoinMatchMaze1

// The only suspension of this method is at its end, so the references into the caller's setup data
// are used here without a copy.
Platform::Task<> MoneyCoinMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMoneyCoinMaze1Master& row = MoneyTaskTable::TaskRow(
        MoneyTaskTable::Load<WorkMoneyCoinMaze1Master>(setupData, [](const std::string& path, const auto& rows) { MoneyMazeRows::Check(path, rows); }),
        setupData);
    const auto& grids = setupData.Tables().GetObject<WorkGridMaze1PatternMasterTableObject>("grids");
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(grids.GetPatternMasters(row));

    std::vector<MoneyCoinMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), row, grid, *m_coreController.Get());
    // Yields the content of each cell from the row's value and its wrong values. It must follow
    // the same cell order as Clone, because cells[i] receives masters[i] below.
    const std::vector<int> values = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas3<int>(grid, row.Value(), row.IncorrectValues());
    // Looked up apart from the cells because the title needs the name and voice of the wanted
    // value, whichever cells carry it.
    const MoneyMaster& header = MoneyMasterTable::FindByValue(row.Value());
    const std::vector<const MoneyMaster*> masters = MoneyMasterTable::FindByValues(values);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(*masters[i], m_moneySpriteSetting.SharedSprite(masters[i]->GetMoneyType()));
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);

    setupData.SetRowTitle({{"money", header.Name(), header.VoiceFileName()}});
    co_await m_coreController->SetupAsync(setupData, grid, AsCells(cells));
}

// Draws as many right heaps as the grid's MaxNumber() and lets CreateDatas spread them and the
// wrong ones over the grid. With a MaxNumber() of 3, three heaps drawn from the four right ones
// form the road. The outer index of the result is the cell's index, as the caller expects.
std::vector<std::vector<int>> MoneyCoinMatchMaze1Controller::CellHeaps(const WorkGridMaze1PatternMaster& grid,
                                                                      const WorkMoneyCoinMatchMaze1PatternMaster& pattern) {
    const std::vector<std::vector<int>> right{pattern.Values1(), pattern.Values2(), pattern.Values3(), pattern.Values4()};
    const std::vector<std::vector<int>> wrong{pattern.IncorrectValues1(), pattern.IncorrectValues2(), pattern.IncorrectValues3(),
                                              pattern.IncorrectValues4()};
    const std::vector<std::vector<int>> road = Sorvel::EnumerableExtensionMethods::RandomElements(right, grid.MaxNumber());
    return WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<std::vector<int>>(grid, road, wrong);
}

Platform::Task<> MoneyCoinMatchMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const WorkRow& work = setupData.Row();
    const auto& patterns = tables.Get<WorkMoneyCoinMatchMaze1PatternMaster>("patterns");
    const auto& grids = tables.GetObject<WorkGridMaze1PatternMasterTableObject>("grids");
    // Read before the rows are loaded because the check needs the cell's capacity: 3 columns and 2
    // rows pass on a limit of 6. These are the same two limits MazeCell::Setup later gives to the
    // layout loader, so change them in one place only.
    const MoneyCoinMatchMaze1::MazeCell* cell = m_mazeCellSource.Get();
    // The check ignores the path and rows it is handed and looks at the pattern and grid tables,
    // which this task row draws on.
    const WorkTaskMazeMaster& row = MoneyTaskTable::TaskRow(MoneyTaskTable::Load<WorkTaskMazeMaster>(setupData, [&](const std::string&, const auto&) {
                                                                MoneyMazeRows::Check(work.TablePath("patterns"), patterns.All(), cell->m_maxColumn * cell->m_maxRow);
                                                                MoneyMazeRows::Check(work.TablePath("grids"), grids.All());
                                                            }),
                                                            setupData);
    const int patternId = UsedPatternIds::GetUnusedPatternId(row);
    const WorkMoneyCoinMatchMaze1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    // Thrown before any cell is cloned; past this point the pattern can be dereferenced freely.
    if (!pattern) throw Platform::InvalidOperationException(work.TablePath("patterns") + ": no pattern " + std::to_string(patternId));
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(grids.GetPatternMasters(row));

    std::vector<MoneyCoinMatchMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), row, grid, *m_coreController.Get());
    // Built once for the whole grid, not cell by cell, since the drawn right heaps have to be
    // shared out over the road together.
    const std::vector<std::vector<int>> heaps = CellHeaps(grid, *pattern);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(heaps[i]);
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);

    // The spoken and written amount is the pattern's own Value(), not a sum of the heaps placed,
    // so the two agree only as far as the table keeps them equal.
    setupData.SetRowTitle({AmountTitleValue(pattern->Value())});
    // The converted list is a temporary, but it lives until the awaited call has finished.
    co_await m_coreController->SetupAsync(setupData, grid, AsCells(cells));
}

}  // namespace MyProject
