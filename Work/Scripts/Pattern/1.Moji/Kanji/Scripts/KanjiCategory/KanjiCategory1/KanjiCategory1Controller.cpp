#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/KanjiCategory1/KanjiCategory1Controller.h"

#include <algorithm>
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1Master.h"
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1PatternMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiFind/KanjiFindRound.h"

namespace MyProject::Kanji::KanjiCategory::KanjiCategory1 {

PLATFORM_REGISTER_COMPONENT(KanjiCategory1Controller, KanjiCategory1Controller);

namespace {

using Category = WorkKanjiCategory1PatternMaster;

[[noreturn]] void Fail(const std::string& name, const WorkKanjiCategory1Master& task, const std::string& fault) {
    throw MasterDataException(name + ": task " + std::to_string(task.TaskId()) + ": " + fault);
}

const Category* CategoryOf(const KanjiCategory1Controller::PatternTable& patterns, int id) {
    return IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
}

// The right counts a category allows: those from 1 up to its kanji count.
std::vector<int> RightCounts(const WorkKanjiCategory1Master& task, const Category& category) {
    std::vector<int> counts;
    for (int count : task.CorrectCounts())
        if (count >= 1 && count <= static_cast<int>(category.Kanjis().size())) counts.push_back(count);
    return counts;
}

const KanjiVoiceMaster* VoiceOf(const std::string& kanji) {
    return KanjiVoiceMasterTable::FindByKanji(kanji);
}

}  // namespace

void KanjiCategory1Controller::Check(const Table& tasks, const std::string& name, const PatternTable& patterns) {
    for (const WorkKanjiCategory1Master& task : tasks.All()) {
        if (task.PatternIds().empty()) Fail(name, task, "no category");
        for (int id : task.PatternIds()) {
            const Category* category = CategoryOf(patterns, id);
            const std::string about = "category " + std::to_string(id);
            if (!category) Fail(name, task, about + " is missing");
            // With no right count the category allows, no button would be right and the task could never end.
            const std::vector<int> counts = RightCounts(task, *category);
            if (counts.empty())
                Fail(name, task, about + " has " + std::to_string(category->Kanjis().size()) + " kanji: no right count from 1 up to it");
            const int fewest = *std::min_element(counts.begin(), counts.end());
            if (static_cast<int>(category->IncorrectKanjis().size()) < task.ChoiceCount() - fewest)
                Fail(name, task, about + " has " + std::to_string(category->IncorrectKanjis().size()) + " other kanji for " +
                                     std::to_string(task.ChoiceCount() - fewest) + " wrong buttons");
            for (const auto* kanjis : {&category->Kanjis(), &category->IncorrectKanjis()})
                for (const std::string& kanji : *kanjis)
                    if (!VoiceOf(kanji)) Fail(name, task, about + ": no voice for " + kanji);
        }
    }
}

const std::vector<int>& KanjiCategory1Controller::Remaining() const {
    static const std::vector<int> none;
    return m_round ? m_round->Remaining() : none;
}

Platform::Task<> KanjiCategory1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const PatternTable& patterns = setupData.Tables().Get<Category>("patterns");
    const WorkKanjiCategory1Master& task = KanaTaskTable::FindTaskRow<WorkKanjiCategory1Master>(
        setupData, [&patterns](const Table& tasks, const std::string& name) { Check(tasks, name, patterns); });
    const Category& category = *CategoryOf(patterns, UsedPatternIds::GetUnusedPatternId(task));

    const int rightCount = ElementAtRandom(RightCounts(task, category));
    const std::vector<std::string> rightKanjis = UsedCharacters::UnusedElementsAtRandom(category.Kanjis(), rightCount);
    const std::vector<std::string> kanjis = RandomElements2(category.IncorrectKanjis(), rightKanjis, task.ChoiceCount());
    KanjiCore::KanjiFindRound::Look look;
    m_rights.clear();
    for (const std::string& kanji : kanjis) {
        m_rights.push_back(std::find(rightKanjis.begin(), rightKanjis.end(), kanji) != rightKanjis.end());
        look.voices.push_back(VoiceOf(kanji));
    }

    const int count = static_cast<int>(kanjis.size());
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(count, m_maxColumnRowData);
    if (!layout) throw Platform::InvalidOperationException("kanji category 1: no layout for " + std::to_string(count) + " buttons");
    m_round = KanjiCore::KanjiFindRound::Create(setupData, this, m_rights, look);
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_kanjiButtonSource.Get(), count,
                                                                          layout->GetLocalPositions(m_layoutSpacing));
    m_round->Wire(m_buttons, kanjis);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    setupData.SetRowTitle({{"category", category.CategoryName(), category.VoiceFileName()}});
    co_return;
}

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategory1
