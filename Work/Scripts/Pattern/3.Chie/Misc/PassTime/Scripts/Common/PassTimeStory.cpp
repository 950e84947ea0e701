#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/Common/PassTimeStory.h"

#include <algorithm>
#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkPassTime1Masters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::PassTime::PassTimeStory {

Task Draw(std::shared_ptr<const Table>& table, std::shared_ptr<const PatternTable>& patterns, const WorkMixPatternSetupData& setupData) {
    if (!patterns) patterns = KanaTaskTable::Held(setupData.Tables().Get<WorkPassTime1PatternMaster>("pictures"));
    Task task;
    task.row = table ? &KanaTaskTable::TaskRowIn(*table, KanaTaskTable::kGivenTable, setupData)
                     : &KanaTaskTable::FindTaskRow<WorkPassTime1Master>(setupData, [](const Table&, const std::string&) {});
    task.branch = Sorvel::EnumerableExtensionMethods::ElementAtRandom(task.row->Branch());
    task.patterns = patterns.get();
    return task;
}

Rows OfGroup(const PatternTable& patterns, int groupId, const std::function<bool(const WorkPassTime1PatternMaster&)>& filter) {
    Rows rows;
    for (const WorkPassTime1PatternMaster& row : patterns)
        if (row.GroupId() == groupId && filter(row)) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Order() < b->Order(); });
    return rows;
}

Platform::Task<std::vector<SpritePtr>> LoadAsync(const Platform::Component* owner, const Rows& rows) {
    auto voices = VoicePlayer::LoadAsync(owner, std::vector<const IHasVoiceFileName*>(rows.begin(), rows.end()));
    auto sprites = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(rows), owner);
    std::vector<SpritePtr> loaded = co_await std::move(sprites);
    co_await std::move(voices);
    co_return loaded;
}

SpritePtr SpriteOf(const Rows& loaded, const std::vector<SpritePtr>& sprites, const WorkPassTime1PatternMaster* row) {
    const auto at = std::find(loaded.begin(), loaded.end(), row);
    if (at == loaded.end()) return nullptr;
    const size_t i = static_cast<size_t>(at - loaded.begin());
    return i < sprites.size() ? sprites[i] : nullptr;
}

}  // namespace MyProject::PassTime::PassTimeStory
