/*
 * Turns the task id into a katakana, adds two other katakana as wrong cards and passes the
 * shuffled three to the drag core. Ids are checked before any is used as a number into the
 * katakana list, and setup ends when the core's setup has ended.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakana/SelectKatakanaController.h"

#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/Common/KanaPairDraw.h"

namespace MyProject::SelectKatakana {

PLATFORM_REGISTER_COMPONENT(SelectKatakanaController, SelectKatakanaController);

namespace {
// The two wrong cards.
constexpr int kOtherCount = 2;

// Ids count from 1, so with 46 katakana both 0 and 47 throw, and the message gives the valid
// range.
void CheckTaskId(const WorkMixPatternSetupData& setupData, int id) {
    const int count = static_cast<int>(KatakanaUtils::Katakanas().size());
    if (id < 1 || id > count)
        throw MasterDataException(setupData.Row().Id() + ": task " + std::to_string(id) + " numbers no katakana (1 to " + std::to_string(count) + ")");
}
}  // namespace

Platform::Task<> SelectKatakanaController::SetupAsync(const WorkMixPatternSetupData& given) {
    // The parameter is only a reference; the copy lives in the coroutine's frame and stays valid
    // across the wait below.
    const WorkMixPatternSetupData setupData = given;
    // Goes through all played ids, so a bad id of a later task is reported by this check and not
    // when that task comes up.
    setupData.Tables().CheckOnce([&] {
        for (int id : KanaTaskTable::PlayedTaskIds(setupData)) CheckTaskId(setupData, id);
    });
    // The task itself too: a work without missions (a test's board) has no played ids to check.
    CheckTaskId(setupData, setupData.TaskId());
    const std::string correct = KatakanaUtils::GetKatakanaByNumber(setupData.TaskId());
    // The answer is passed in to be kept out of the wrong cards, then added once. Appended last,
    // it would always be the third card without the shuffle.
    std::vector<std::string> choices = KanaPairDraw::Others(KatakanaUtils::Katakanas(), correct, kOtherCount);
    choices.push_back(correct);
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    const bool isDragTutorial = setupData.TaskId() == 1 && setupData.MissionNumber().Value() == 1;
    co_await m_coreController->SetupAsync(setupData, correct, choices, true, isDragTutorial);
}

}  // namespace MyProject::SelectKatakana
