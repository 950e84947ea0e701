/*
 * Runs a choice between two boards of the same map, one as stored and one with a road piece
 * swapped. SetupAsync draws the map and the look, builds both tile lists and gives each board a
 * tap handler that knows whether it is the right one. OnAfterPlayInAsync then enables the cars. A
 * tap leads to AnswerAsync: a wrong one reports a miss and leaves the choice open, the right one
 * closes it, drives the car and then reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/RoadPuzzle1/RoadPuzzle1Controller.h"
#include <set>
#include "Base/Master/RoadPuzzleMaster/Master/Generated/Scripts/Runtime/WorkRoadPuzzle1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::RoadPuzzle::RoadPuzzle1 {

PLATFORM_REGISTER_COMPONENT(RoadPuzzle1Controller, RoadPuzzle1Controller);

namespace {

// Map numbers count from 1 and list positions from 0: with three files, map 3 reads position 2,
// while 0 and 4 are refused. The range is tested before the subtraction, so GetByIndex gets only
// positions inside the list.
JsonMap ReadMap(const TextAssetsSetting& maps, int patternId) {
    const bool listed = patternId >= 1 && static_cast<size_t>(patternId) <= maps.m_settings.size();
    const Platform::TextAsset* asset = listed ? maps.GetByIndex(patternId - 1) : nullptr;
    if (!asset) throw Platform::InvalidOperationException("no stage file for map " + std::to_string(patternId));
    return JsonMap::Parse(asset->text(), asset->Name());
}

std::vector<const WorkRoadPuzzleSpriteMaster*> GroupRows(const RoadPuzzle1Controller::SpriteTable& sprites, int groupId) {
    return RoadPuzzle::RoadPuzzleUtils::GroupRows(sprites.All(), groupId);
}

}  // namespace

// Stops at the first fault, with a message that names the table, the task and, where it applies,
// the map and picture group.
void RoadPuzzle1Controller::CheckRows(const TaskTable& tasks, const std::string& tasksName, const TextAssetsSetting& maps, const SpriteTable& sprites) {
    for (const WorkRoadPuzzle1Master& task : tasks) {
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw MasterDataException(where + "no maps");
        if (task.GroupIds().empty()) throw MasterDataException(where + "no picture groups");
        for (int id : task.PatternIds()) {
            const std::string named = where + "map " + std::to_string(id) + ": ";
            JsonMap map;
            // Errors about the file know nothing of the task, so they are thrown again with the
            // task and map number in front.
            try {
                map = ReadMap(maps, id);
            } catch (const Platform::Exception& e) {
                throw MasterDataException(named + e.what());
            }
            bool hasMiddleRoad = false;
            for (const JsonMapCell& cell : map.cells) hasMiddleRoad = hasMiddleRoad || (cell.IsMiddle() && RoadTypeExtensionMethods::IsRoad(cell.roadType));
            // The wrong map swaps a middle road piece: a map without one would show two equal maps.
            if (!hasMiddleRoad) throw MasterDataException(named + "no middle road piece to swap");
            // Map and group are drawn separately in SetupAsync, so each group of a task has to
            // suit each of its maps.
            for (int group : task.GroupIds()) {
                const auto rows = GroupRows(sprites, group);
                // All pieces are required even if the map lacks some: the swap can bring in any of
                // the six roads, and decoration turns empty cells into scenery.
                std::set<RoadType> needed{RoadType::NONE, RoadType::DECORATION, RoadType::LEFT_RIGHT, RoadType::TOP_BOTTOM, RoadType::LEFT_TOP,
                                          RoadType::LEFT_BOTTOM, RoadType::RIGHT_TOP, RoadType::RIGHT_BOTTOM};
                for (RoadType piece : needed)
                    if (!WorkRoadPuzzleSpriteMasterExtensionMethods::FindByRoadType(rows, piece))
                        throw MasterDataException(named + "picture group " + std::to_string(group) + " has no picture of piece " +
                                                  std::to_string(static_cast<int>(piece)));
            }
        }
    }
}

// Both boards come from one map and one set of rows. The tile lists point into the local map, so
// they are good only until this method ends; each board keeps its own copy of the map.
Platform::Task<> RoadPuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const auto& sprites = tables.Get<WorkRoadPuzzleSpriteMaster>("sprites");
    const WorkRoadPuzzle1Master& task = KanaTaskTable::FindTaskRow<WorkRoadPuzzle1Master>(
        setupData, [&](const TaskTable& table, const std::string& name) { CheckRows(table, name, m_textAssetsSetting, sprites); });
    m_scene = setupData.WorkMixScene();
    m_isAnswered = false;

    JsonMap map = ReadMap(m_textAssetsSetting, UsedPatternIds::GetUnusedPatternId(task));
    // Has to come before the tile lists are made, since they copy the pieces. Done once for both
    // boards, so scenery and driving direction give no hint.
    map.ApplyDecoration(Sorvel::RandomUtils::FalseOrTrue());
    const auto rows = GroupRows(sprites, UsedValuesStatic::Get(task.GroupIds()));
    const auto correctCells = JsonMapCellExtensionMethods::ToJsonMapCellWithSpriteMasters(map.cells, rows);
    // Made from the right list and not from the map, so that the pictures match everywhere but on
    // the swapped tile. A second draw from the map could vary them all.
    const auto incorrectCells = JsonMapCellWithSpriteMaster::CreateIncorrect(correctCells, rows);
    // Which side shows the connected map is drawn per task.
    std::vector<int> isCorrect{1, 0};
    // Shuffling a fixed 1 and 0 leaves exactly one right board. The list must stay as long as the
    // number of boards cloned below, because the loop reads it by board position.
    Sorvel::EnumerableExtensionMethods::Shuffle(isCorrect);

    const auto maps = CloneExtensionMethods::Clone(m_mapButtonSource.Get(), 2, m_mapLayoutSpacing);
    std::vector<MapButton*> buttons;
    for (size_t i = 0; i < maps.size(); ++i) {
        MapButton* button = maps[i];
        const bool right = isCorrect[i] == 1;
        // The handler outlives this loop, so it copies the button and the flag. Nobody awaits the
        // answer, hence Forget.
        button->Setup(map, m_roadLayoutSpacing, right ? correctCells : incorrectCells, [this, button, right] { AnswerAsync(button, right).Forget(); });
        buttons.push_back(button);
    }
    // Holds its own copy of the button list, because it is called after this method has returned.
    m_onAfterPlayInAsync = [buttons] {
        for (MapButton* button : buttons) button->SetCarEnabled();
    };
    TweenSequenceInExtensionMethods::TweenSequenceIn(maps);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> RoadPuzzle1Controller::OnAfterPlayInAsync() {
    // Calling an empty std::function throws, so the test covers a call made before SetupAsync has
    // stored one.
    if (m_onAfterPlayInAsync) m_onAfterPlayInAsync();
    co_return;
}

// Members are used after an await only once alive has been checked, because the controller can be
// destroyed while the coroutine waits.
Platform::Task<> RoadPuzzle1Controller::AnswerAsync(MapButton* mapButton, bool isCorrect) {
    // Stands before the sound and the effects, so taps after the right answer do nothing at all.
    if (m_isAnswered) co_return;
    // A named local, so the block is held across the awaits until the coroutine finishes, on each
    // of its return paths.
    auto block = TapBlocker::Block("RoadPuzzle1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(mapButton, isCorrect);
    // m_isAnswered stays false here, so the player can tap again, and each further wrong tap
    // reports another miss.
    if (!isCorrect) {
        if (m_scene) m_scene->Miss();
        co_return;
    }
    // Set before the first await; set later, a second tap during the delay could start another
    // drive and answer twice.
    m_isAnswered = true;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(mapButton);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await mapButton->PlayCorrectAsync();
    // The scene is told last, after the car has reached the end of its route.
    if (!alive || !m_scene) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::RoadPuzzle::RoadPuzzle1
