/*
 * Draws two kanji of the task row at random, has them turned into kanji words and hands those to
 * the connect core, whose setup it awaits; no state of the task is kept here.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition4/KanjiPosition4Controller.h"

#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionAnimals.h"

namespace MyProject::Kanji::KanjiPosition::KanjiPosition4 {

PLATFORM_REGISTER_COMPONENT(KanjiPosition4Controller, KanjiPosition4Controller);

namespace {
constexpr int kWordCount = 2;
}  // namespace

Platform::Task<> KanjiPosition4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData);
    // The draw below asks for two elements, so a shorter row is stopped first, with its task id in
    // the message. A row of exactly two passes, and then only the order is left to chance.
    if (row.Kanjis().size() < kWordCount)
        throw Platform::InvalidOperationException("kanji position 4: task " + std::to_string(row.TaskId()) + " has fewer than two kanji");
    // Two different places of the row, in random order.
    const std::vector<std::string> kanjis = Sorvel::EnumerableExtensionMethods::RandomElements(row.Kanjis(), kWordCount);
    // The kanji are passed on in drawn order, and this setup ends only when the core's own setup
    // has.
    Platform::Task<> setup = m_connectCore->SetupAsync(setupData, KanjiPositionAnimals::PositionWords(kanjis));
    co_await setup;
}

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition4
