/*
 * Fills a stored grid maze with pictures: action words go to the numbered road and things to the
 * remaining cells. SetupAsync checks the task table against the grids and the usable things, draws
 * a grid, and draws as many words and things as that grid needs. It then loads their sprites,
 * merges both kinds into one list of cell data and hands each cloned cell its entry before the
 * frame plays the maze in. After that a cell acts by itself when it is hit, using the voice player
 * shared by all cells.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/VerbMaze/VerbMaze1/VerbMaze1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

// ShiritoriMaze1 has a MazeCell too, so the registered name carries the maze's name to tell the
// two apart.
PLATFORM_REGISTER_COMPONENT(VerbMaze1::MazeCell, VerbMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(VerbMaze1Controller, VerbMaze1Controller);

namespace VerbMaze1 {

// Both overloads reduce their row to the same three values, so a cell needs no knowledge of which
// kind it shows.
MazeCellData MazeCellData::Of(const WorkVerbPatternMaster& action, std::shared_ptr<Platform::Sprite> sprite) {
    return MazeCellData{action.Text(), action.VoiceFileName(), std::move(sprite)};
}

MazeCellData MazeCellData::Of(const CommonSpriteMaster& thing, std::shared_ptr<Platform::Sprite> sprite) {
    return MazeCellData{thing.Name(), thing.VoiceFileName(), std::move(sprite)};
}

void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const MazeCellData& data) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_voiceFileName = data.VoiceFileName;
    m_spriteRenderer->SetSprite(data.Sprite);
    m_nameText->SetText(data.Text);
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    SetColorComponentExtensionMethods::MarkAsRed2(m_nameText.Get());
    // The jump is tied to the voice, so a cell without a player or a voice file still hops and
    // turns red but its kana stay still.
    if (m_workVoicePlayer && !m_voiceFileName.empty())
        CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_nameText.Get(), m_workVoicePlayer.get(), m_voiceFileName, std::nullopt, true);
}

}  // namespace VerbMaze1

namespace {

// Turns a missing row into an exception that starts with the caller's where text, so callers can
// use the reference without a null test.
const WorkVerbPatternMaster& ActionWord(int id, const std::string& where) {
    const WorkVerbPatternMaster* row = WorkVerbPatternMasterTable::FindByVerbPatternId(id);
    if (!row) throw Platform::InvalidOperationException(where + "no action word for id " + std::to_string(id));
    return *row;
}

}  // namespace

VerbMaze1Controller::Pictures VerbMaze1Controller::ThingCandidates(const Pictures& pictures) {
    Pictures out;
    for (const CommonSpriteMaster* p : pictures) {
        // Length is counted in characters, not bytes: a name of two kana counts as 2 although its
        // string is longer.
        const auto length = static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(p->Name()).size());
        if (!p->IsIndependent() && length >= kMinThingName && length <= kMaxThingName) out.push_back(p);
    }
    return out;
}

std::optional<float> VerbMaze1Controller::ScaleFor(const IHasColumnRow& size) const { return GridMazeWorkFrame::SingleScale(size, m_overrideScale); }

void VerbMaze1Controller::Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids,
                                   const Pictures& things) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeMaster& task, const GridMazeWorkFrame::Grids& sized, const std::string& where) {
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no action word");
        std::vector<int> ids;
        for (int id : task.PatternIds()) {
            // Called only for its exception; the returned row is not needed here.
            ActionWord(id, where);
            // Repeated ids count once: 3, 3, 5 gives two words, which is too few for a longest
            // road of 3.
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
        // The road draws its words all at once and without repeat: a shorter list could not end.
        const int longest = GridMazeWorkFrame::LongestPath(sized);
        if (static_cast<int>(ids.size()) < longest)
            throw Platform::InvalidOperationException(where + std::to_string(ids.size()) + " different action words for a road of " + std::to_string(longest));
        // Asks for a thing per cell, more than a maze uses since the road takes some: a 4 by 3
        // grid needs 12 things here, whatever its road length. This keeps the draw in SetupAsync
        // within the list for any grid of that size.
        const int cells = task.Column() * task.Row();
        if (static_cast<int>(things.size()) < cells)
            throw Platform::InvalidOperationException(where + std::to_string(things.size()) + " things for " + std::to_string(cells) + " cells");
    });
}

Platform::Task<> VerbMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Filtered first because the same list serves both the table check and the later draw, so what
    // was checked is what gets drawn from.
    const Pictures candidates = ThingCandidates(CommonSpriteMasterTable::DistinctAll());
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkGridMaze1PatternMasterTableObject& grids = setupData.Tables().GetObject<WorkGridMaze1PatternMasterTableObject>("grids");
    const WorkTaskMazeMaster& task = KanaTaskTable::FindTaskRow<WorkTaskMazeMaster>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, grids, candidates); });
    // The drawn grid fixes the numbers for everything below: its MaxNumber is the count of road
    // cells, and the rest are for things.
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(grids.GetPatternMasters(task));
    std::vector<VerbMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, grid, *m_coreController.Get());

    std::vector<const WorkVerbPatternMaster*> actions;
    // One word per road number, asked for in a single call. The table path is passed on so that a
    // missing word is reported with its source.
    for (int id : UsedPatternIds::GetUnusedPatternIds(task, grid.MaxNumber())) actions.push_back(&ActionWord(id, setupData.Row().TablePath("tasks") + ": "));
    // Words and things together make up the cell count: 12 cells with a road of 7 take 7 words and
    // 5 things.
    const Pictures things =
        UsedCommonSpriteManager::UnusedElementsAtRandom(candidates, GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::CellCountOf(grid) - grid.MaxNumber());

    // The rows are copied into a vector of interface pointers, since a vector of derived pointers
    // does not convert to one of base pointers by itself.
    auto actionLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(actions.begin(), actions.end()), this);
    auto thingLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(things.begin(), things.end()), this);
    const auto actionSprites = co_await std::move(actionLoad);
    const auto thingSprites = co_await std::move(thingLoad);

    std::vector<VerbMaze1::MazeCellData> actionData, thingData;
    // Row and sprite are matched by index, so the sprites have to come back in the order of the
    // rows, with one entry for each.
    for (size_t i = 0; i < actions.size(); ++i) actionData.push_back(VerbMaze1::MazeCellData::Of(*actions[i], actionSprites[i]));
    for (size_t i = 0; i < things.size(); ++i) thingData.push_back(VerbMaze1::MazeCellData::Of(*things[i], thingSprites[i]));
    // The two lists are merged by the grid into a single one, in which the position alone tells
    // which cell an entry belongs to.
    const std::vector<VerbMaze1::MazeCellData> datas =
        WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<VerbMaze1::MazeCellData>(grid, actionData, thingData);
    // Cells and data must run in the same index order, with at least one entry per cell, as the
    // loop is bounded by the cells alone.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(workVoicePlayer, datas[i]);

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // Comes last, so that each cell already has its picture, word and voice when the maze appears.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, *m_coreController.Get(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text,
                                            title.voices, ScaleFor(grid));
}

}  // namespace MyProject
