/*
 * Resolves a task to one kanji and its title values, then passes the kanji to the trace core. The
 * row's kind selects the source in PickOf, and SetupAsync does the rest the same way for every
 * kind. A new kind needs a branch in PickOf, or setup ends in an exception before the title is
 * set.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTraceSample/KanjiTraceSampleController.h"

#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMasterExtras.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiTraceSample {

PLATFORM_REGISTER_COMPONENT(KanjiTraceSampleController, KanjiTraceSampleController);

namespace {

// What the kinds have in common after the lookup: the kanji to trace and the values for the row's
// title, left empty by kinds whose title takes none.
struct Pick {
    std::string kanji;
    std::vector<WorkTitleValue> titleValues;
};

Pick PickOf(const WorkMixPatternSetupData& setupData) {
    const std::string& kind = setupData.Row().Kind().name;
    if (kind == "KanjiNumberTraceSample") {
        // The task id is itself the number, not a key to a task row: task 7 looks up the numeral
        // for 7 and gives the title the text "7" with the voice file for 7.
        const int number = setupData.TaskId();
        const KanjiVoiceMaster& numeral = KanjiVoiceMasterExtensionMethods::FindByNumber(KanjiVoiceMasterTable::All(), number);
        return {numeral.Kanji(), {{"number", std::to_string(number), VoiceUtils::GetVoiceFileName(number)}}};
    }
    if (kind == "KanjiTraceSample") {
        const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData);
        return {Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis()), {}};
    }
    if (kind == "KanjiMoneyTraceSample") {
        const auto& row = KanaTaskTable::FindTaskRow<WorkKanjiMoneyCoin1Master>(setupData, &KanjiNumberTables::CheckMoneyCoinRows);
        return {row.Kanji(), {}};
    }
    // A kind that matches no branch stops here, so a wrongly configured row never reaches the core
    // with an empty kanji.
    throw Platform::InvalidOperationException("KanjiTraceSampleController: no kanji source for kind " + kind);
}

}  // namespace

Platform::Task<> KanjiTraceSampleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    Pick pick = PickOf(setupData);
    setupData.SetRowTitle(pick.titleValues);
    co_await m_coreController->SetupAsync(setupData, std::move(pick.kanji), nullptr, true);
}

}  // namespace MyProject::Kanji::KanjiTraceSample
