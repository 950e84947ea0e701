/*
 * Holds the steps shared by choice screens on a picture pair: checking the tables, drawing a pair
 * with its window material, and ending an answer. DrawPairAsync has to come first, since it stores
 * the scene that Scene() and FinishAnswerAsync use. Tables given through SetMasterTables are
 * checked there, and for the row's own tables the same Validate is passed along as a callback.
 */
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureChoice.h"

#include <utility>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject {

void SamplePictureChoice::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns) {
    // Has to run before the loop, which dereferences the result of Find and so relies on each id
    // having a row.
    TaskPatternRows::Validate(table, tableName, patterns);
    for (const WorkTaskPatternMaster& row : table)
        for (int id : row.PatternIds())
            SamplePictureUtils::CheckPattern(*TaskPatternRows::Find(patterns, id),
                                             tableName + " task " + std::to_string(row.TaskId()) + ": pattern " + std::to_string(id) + ": ");
}

void SamplePictureChoice::SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns) {
    // Checked before either member changes, so a throw leaves the earlier tables in place.
    Validate(*table, "the given task table", *patterns);
    m_table = std::move(table);
    m_patterns = std::move(patterns);
}

Platform::Task<SamplePictureChoice::Pair> SamplePictureChoice::DrawPairAsync(const WorkMixPatternSetupData& setupData) {
    // The first callback fills m_patterns and the second reads it, so the patterns must be held
    // before the task table is checked.
    const WorkTaskPatternMaster& row = KanaTaskTable::KeptTaskRow(
        m_table, m_masterTable, setupData, [this](WorkRowTables& tables) { m_patterns = KanaTaskTable::Held(tables.Get<WorkSamplePictureMaze1PatternMaster>("patterns")); },
        [this](const Table& table, const std::string& name) { Validate(table, name, *m_patterns); });
    m_scene = setupData.WorkMixScene();
    const WorkSamplePictureMaze1PatternMaster& pattern = *TaskPatternRows::Find(*m_patterns, UsedPatternIds::Get(row.PatternIds()));

    // The shuffle works on a local copy, so the row keeps its own order.
    std::vector<std::string> paths = pattern.SpritePaths();
    Sorvel::EnumerableExtensionMethods::Shuffle(paths);
    Pair pair;
    pair.material = m_utils.CreateMaterial(this, pattern);
    // Points at the drawn row instead of copying it, so it relies on the table held in m_patterns.
    pair.pattern = &pattern;
    // Both loads run at once.
    Platform::Task<std::shared_ptr<Platform::Sprite>> first = ILoadableSpriteExtensionMethods::LoadSpriteAsync(paths[0], this);
    Platform::Task<std::shared_ptr<Platform::Sprite>> second = ILoadableSpriteExtensionMethods::LoadSpriteAsync(paths[1], this);
    // Awaiting in a fixed order ties sprites[0] to paths[0], whichever load finishes first.
    pair.sprites[0] = co_await first;
    pair.sprites[1] = co_await second;
    co_return pair;
}

Platform::Task<> SamplePictureChoice::FinishAnswerAsync(bool isCorrect, const Platform::Component* button) {
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The pause sits between the checkmark and Answer, so the mark can be seen before the task is
    // answered.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
