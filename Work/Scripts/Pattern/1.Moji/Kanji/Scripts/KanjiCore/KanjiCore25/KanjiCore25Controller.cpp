/*
 * Shows one kanji across several words by choosing, from a list of prepared core 7 controllers,
 * the one made for that number of words. The overloads of SetupAsync form a chain: the first finds
 * the task row, the second draws the kanji from it, and the third selects the controller and hands
 * everything over. The table check and the third overload use the same bounds.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore25/KanjiCore25Controller.h"

#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiSharedKanjiRows.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore25 {

PLATFORM_REGISTER_COMPONENT(KanjiCore25Controller, KanjiCore25Controller);

namespace {
// Core 7 shows at least two words; element k of the template serves k + 2.
constexpr size_t kFewestWords = 2;
}  // namespace

void KanjiCore25Controller::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) const {
    // The upper bound is the word count of the last element: three controllers serve 2, 3 and 4
    // words, and 3 + 2 - 1 = 4.
    CheckSharedKanjiRows(table, name, kFewestWords, m_controllers.size() + kFewestWords - 1);
}

Platform::Task<> KanjiCore25Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(
        setupData, [this](const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) { CheckRows(table, name); });
    co_await SetupAsync(setupData, row);
}

Platform::Task<> KanjiCore25Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) {
    if (master.Kanjis().empty()) throw Platform::InvalidOperationException("kanji core 25: task " + std::to_string(master.TaskId()) + " has no kanji");
    co_await SetupAsync(setupData, Sorvel::EnumerableExtensionMethods::ElementAtRandom(master.Kanjis()), master.KanjiWords());
}

Platform::Task<> KanjiCore25Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string kanji, std::vector<std::string> kanjiWords) {
    const size_t count = kanjiWords.size();
    // The lower bound is tested first, so the unsigned subtraction is not reached with fewer than
    // two words. With three controllers, 4 words give index 2, while 5 give 3 and are refused.
    if (count < kFewestWords || count - kFewestWords >= m_controllers.size())
        throw Platform::InvalidOperationException("kanji core 25: no core for " + std::to_string(count) + " words");
    // All are switched off first, so whichever were active in the template, just the chosen one is
    // on when its setup starts.
    for (const auto& controller : m_controllers) controller->GetNode()->SetActive(false);
    KanjiCore7::KanjiCore7Controller* core = m_controllers[count - kFewestWords].Get();
    core->GetNode()->SetActive(true);
    // Core 7 takes kanji and words as parallel lists, so the kanji is repeated once per word. The
    // count was read earlier, which lets the words be moved here.
    co_await core->SetupAsync(setupData, std::vector<std::string>(count, kanji), std::move(kanjiWords), static_cast<int>(count));
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore25
