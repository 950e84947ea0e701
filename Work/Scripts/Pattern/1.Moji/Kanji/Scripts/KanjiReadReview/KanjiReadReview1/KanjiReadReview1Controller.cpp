/*
 * Picks a pattern for the task and runs it on one of four screens. SetupAsync draws through
 * KanjiPatternDraw, handing it the two table checks, then chooses the screen by the number of
 * words, switches the others off and passes the kanji and words on to the chosen one. The checks
 * stop at the first bad row with an error naming the table and the pattern or task.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReadReview/KanjiReadReview1/KanjiReadReview1Controller.h"

#include <array>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiReadReview1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/IKanjiReadReview1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPatternDraw.h"

namespace MyProject::Kanji::KanjiReadReview::KanjiReadReview1 {

PLATFORM_REGISTER_COMPONENT(KanjiReadReview1Controller, KanjiReadReview1Controller);

namespace {
// These bounds mirror the cases of the switch in SetupAsync: a wider range needs a new case and a
// screen for it.
constexpr size_t kMinWords = 2;
constexpr size_t kMaxWords = 4;
}  // namespace

void KanjiReadReview1Controller::CheckPatternRows(const MasterTableObject<WorkKanjiReadReview1PatternMaster>& table, const std::string& name) {
    for (const WorkKanjiReadReview1PatternMaster& row : table.All()) {
        const std::string where = name + ": pattern " + std::to_string(row.PatternId()) + ": ";
        // Both ends are allowed, so 2 and 4 pass, while a single word fails with "1 words, not 2
        // to 4".
        if (row.KanjiWords().size() < kMinWords || row.KanjiWords().size() > kMaxWords)
            throw MasterDataException(where + std::to_string(row.KanjiWords().size()) + " words, not 2 to 4");
        for (const std::string& word : row.KanjiWords()) {
            if (!KanjiWordMasterTable::FindByKanjiWord(word)) throw MasterDataException(where + "word " + word + " has no kanji_word row");
            // The kanji may stand anywhere in the word. A word without it could not serve as one
            // of its readings.
            if (word.find(row.Kanji()) == std::string::npos) throw MasterDataException(where + "word " + word + " does not hold " + row.Kanji());
        }
    }
}

// The pattern table is passed in so that each id a task names can be looked up in it. One unknown
// id is enough to fail the task, even if its other ids are found.
void KanjiReadReview1Controller::CheckTaskRows(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name,
                                               const MasterTableObject<WorkKanjiReadReview1PatternMaster>& patterns) {
    for (const WorkTaskPatternMaster& row : table.All()) {
        const std::string where = name + ": task " + std::to_string(row.TaskId()) + ": ";
        // An empty list would get through the loop below without an error, yet leave the draw
        // nothing to choose from.
        if (row.PatternIds().empty()) throw MasterDataException(where + "no pattern");
        for (int id : row.PatternIds())
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id)) throw MasterDataException(where + "no pattern " + std::to_string(id));
    }
}

Platform::Task<> KanjiReadReview1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The lambda bundles both checks for Draw. Patterns come before tasks, so a broken pattern is
    // reported ahead of the tasks that point to it.
    const auto drawn = KanjiPatternDraw::Draw<WorkKanjiReadReview1PatternMaster>(
        setupData, [](const auto& patterns, const std::string& patternsName, const auto& tasks, const std::string& tasksName) {
            CheckPatternRows(patterns, patternsName);
            CheckTaskRows(tasks, tasksName, patterns);
        });
    const WorkKanjiReadReview1PatternMaster* pattern = &drawn.pattern;

    // One kanji, read in each of the words.
    const int choiceCount = static_cast<int>(pattern->KanjiWords().size());
    // The screens take one kanji per word, so the single kanji is repeated: three words give a
    // list of three equal entries, matched to the words by index.
    const std::vector<std::string> kanjis(static_cast<size_t>(choiceCount), pattern->Kanji());
    const std::array<Sorvel::CacheableBehaviour*, 4> screens{m_controller1.Get(), m_controller2.Get(), m_controller3.Get(), m_controller4.Get()};
    Sorvel::CacheableBehaviour* chosen = nullptr;
    switch (choiceCount) {
        // Two-word patterns alternate between two screens by task number: task 1 takes
        // m_controller1, task 2 takes m_controller2, task 3 m_controller1 again.
        case 2: chosen = setupData.TaskNumber() % 2 == 1 ? screens[0] : screens[1]; break;
        case 3: chosen = screens[2]; break;
        case 4: chosen = screens[3]; break;
        default: throw Platform::ArgumentOutOfRangeException("choiceCount");
    }
    // Switching all screens off first means no earlier active state matters; only then is the
    // chosen one turned on.
    for (Sorvel::CacheableBehaviour* screen : screens) screen->GetNode()->SetActive(false);
    chosen->GetNode()->SetActive(true);
    // The references are typed as plain behaviours, so the interface is reached by a cast at run
    // time, which gives null for a component that does not implement it.
    auto* review = dynamic_cast<KanjiCore::IKanjiReadReview1Controller*>(chosen);
    if (!review) throw Platform::InvalidOperationException("KanjiReadReview1Controller: a screen is no reading-review core");
    Platform::Task<> setup = review->SetupAsync(setupData, kanjis, pattern->KanjiWords(), choiceCount);
    co_await setup;
}

}  // namespace MyProject::Kanji::KanjiReadReview::KanjiReadReview1
