/*
 * Draws the questions of the sentence levels from the verb table and checks the level table they
 * depend on. A Create call first looks for a record under review and returns it as it was;
 * otherwise it finds the level row, takes verb ids from UsedPatternIds and builds the choices.
 * DrawColumn and Draw wrap the same records for the shared column and cards screens. The draws
 * rely on the checks made by Validate, which LoadLevels runs before it hands out a table.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/SetupDataCreator/SentenceBasicSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "ComprehensionTest/Common/Controller/ReviewedRecord.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::SentenceBasic {

// The short class names recur in other families, such as SentenceAdjective, so the registered
// names carry the family prefix.
PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, SentenceBasicSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, SentenceBasicSetupDataCreator5);

using Verb = WorkVerbPatternMaster;

namespace {

// Marked noreturn so that the code after a failed null check may dereference the pointer.
[[noreturn]] void Refuse(const std::string& table, const std::string& row, const std::string& fault) {
    throw Platform::InvalidOperationException(table + " row " + row + ": " + fault);
}

}  // namespace

// Stops at the first fault by throwing, and returns silently when the table is sound. Wrong verbs
// are checked one step deep: those of each listed verb, not the wrong verbs of those in turn,
// because a draw goes no further either.
void Validate(const LevelTable& levels, const std::string& levelTableName) {
    const std::string verbs = "Master/work_verb_pattern";
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        const ComprehensionTestMaster* catalogue = ComprehensionTestMasterTable::FindByComprehensionTestId(name);
        if (!catalogue) Refuse(levelTableName, name, "no catalogue row has this level id");
        // A short wrong-verb pool gives fewer choices, down to the asked verb alone.
        if (level.ChoiceCount() < 1) Refuse(levelTableName, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " is no choice");
        if (level.PatternIds().empty()) Refuse(levelTableName, name, "the pattern list is empty");
        // The level's kind is read from the end of its template name; only this kind needs a wrong
        // verb for each listed verb and enough different verbs to fill the screen.
        const bool pictured = catalogue->TemplateName().ends_with("Controller5");
        // A set, so an id listed twice counts once. The list 4, 4, 7 gives two verbs and is
        // refused for a pictured level with ChoiceCount 3.
        std::set<int> ids;
        for (size_t i = 0; i < level.PatternIds().size(); ++i) {
            const int id = level.PatternIds()[i];
            const Verb* verb = WorkVerbPatternMasterTable::FindByVerbPatternId(id);
            if (!verb) Refuse(levelTableName, name, "pattern id \"" + level.PatternIdsString()[i] + "\" is not in " + verbs);
            const std::string row = std::to_string(id);
            // The pictured level gives every other choice one of its own wrong verbs' sentences.
            if (pictured && verb->IncorrectVerbPatternIds2().empty()) Refuse(verbs, row, "\"" + OneLine(*verb) + "\" has no wrong verb");
            for (int wrongId : verb->IncorrectVerbPatternIds2()) {
                const Verb* wrong = WorkVerbPatternMasterTable::FindByVerbPatternId(wrongId);
                if (!wrong) Refuse(verbs, row, "wrong verb " + std::to_string(wrongId) + " is not in the table");
                // Two choices reading one sentence could not be told apart.
                if (OneLine(*wrong) == OneLine(*verb)) Refuse(verbs, row, "wrong verb " + std::to_string(wrongId) + " reads \"" + OneLine(*verb) + "\" too");
            }
            ids.insert(id);
        }
        if (pictured && static_cast<int>(ids.size()) < level.ChoiceCount())
            Refuse(levelTableName, name, std::to_string(ids.size()) + " verbs for " + std::to_string(level.ChoiceCount()) + " pictured choices");
    }
}

// The lock is held through loading and checking, so a second caller waits and then finds the
// finished table. A table that fails to load or to pass Validate throws before it is stored, so a
// later call tries again.
std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName) {
    // Loaded and checked once: every question of every level reads the same table.
    static std::mutex mutex;
    // Keyed by table name; the map shares ownership, so a loaded table stays alive even when no
    // creator holds it.
    static std::map<std::string, std::shared_ptr<const LevelTable>> loaded;
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(levelTableName); it != loaded.end()) return it->second;
    std::shared_ptr<const LevelTable> levels = ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName);
    if (!levels) throw Platform::InvalidOperationException("SentenceBasic: cannot read " + levelTableName);
    Validate(*levels, levelTableName);
    loaded.emplace(levelTableName, levels);
    return levels;
}

namespace {

// Returns a reference into the table, so the caller must keep the table alive while using it.
const ComprehensionTestLevelChoiceCountMaster& LevelOf(const LevelTable& levels, const ComprehensionTestWorkPatternSetupData& setupData) {
    const auto* level =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(levels.All()), setupData);
    if (!level) throw Platform::InvalidOperationException("SentenceBasic: no level row for " + setupData.ComprehensionTestId());
    return *level;
}

// Turns an id into its row and throws rather than passing a null on. The records keep pointers to
// these rows, not copies.
const Verb& VerbOf(int id, const ComprehensionTestWorkPatternSetupData& setupData) {
    const Verb* verb = WorkVerbPatternMasterTable::FindByVerbPatternId(id);
    if (!verb) throw Platform::InvalidOperationException("SentenceBasic: level " + setupData.ComprehensionTestId() + " drew verb " + std::to_string(id) + ", which has no row");
    return *verb;
}

}  // namespace

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A reviewed question must show the same choices in the same order, so nothing is drawn for
    // it.
    if (auto review = ReviewedRecord<SetupData1>(setupData)) return *review;
    const auto levels = GetLevels();
    const auto& level = LevelOf(*levels, setupData);
    const Verb* asked = &VerbOf(UsedPatternIds::GetUnusedPatternId(level), setupData);
    // May be empty, which leaves the asked verb as the only choice, at index 0.
    const std::vector<const Verb*> pool = WorkVerbPatternMasterTable::FindAllByVerbPatternId(asked->IncorrectVerbPatternIds2());
    // With ChoiceCount 4 and only two wrong verbs, the question has three choices.
    std::vector<const Verb*> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, asked, level.ChoiceCount());
    // Compares pointers, not sentences: the asked pointer itself went into the draw, so its place
    // after mixing is the right index. Were it absent, the index would equal the size and the at()
    // in SetupData1 would throw.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), asked) - choices.begin());
    return SetupData1(correctIndex, std::move(choices));
}

// Sentences and voices are filled in one loop, so entry i of both belongs to choice i of the
// record.
SentenceColumn::Drawn SetupDataCreator1::DrawColumn(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    std::vector<std::string> sentences, voices;
    for (const Verb* row : record.m_choicePatternMasters) {
        sentences.push_back(OneLine(*row));
        voices.push_back(row->LongVoiceFileName());
    }
    return SentenceColumn::DrawnOf(setupData, record, *record.m_correctPatternMaster, std::move(sentences), std::move(voices));
}

SentenceCards::Drawn SetupDataCreator5::Draw(const ComprehensionTestWorkPatternSetupData& setupData) const {
    return SentenceCards::DrawnOf(setupData, Create(setupData), [](const Verb& row) { return row.LongVoiceFileName(); });
}

// Builds cards from different verbs and picks one to keep its own sentence. With verbs A, B, C and
// correctIndex 1, the sentences are a wrong one of A, B's own, and a wrong one of C.
SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData5>(setupData)) return *review;
    const auto levels = GetLevels();
    const auto& level = LevelOf(*levels, setupData);
    std::vector<const Verb*> shown;
    // Validate has made sure that the level lists at least ChoiceCount different verbs.
    for (int id : UsedPatternIds::GetUnusedPatternIds(level, level.ChoiceCount())) shown.push_back(&VerbOf(id, setupData));
    const int correctIndex = Sorvel::RandomUtils::Range(static_cast<int>(shown.size()));
    std::vector<std::string> sentences;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (static_cast<int>(i) == correctIndex) {
            sentences.push_back(TwoLines(*shown[i]));
            continue;
        }
        // Needs a wrong verb to choose from, which Validate demands for pictured levels. The
        // sentence may be that of another card's verb; the card is still wrong, as it does not fit
        // its own picture.
        const int wrongId = Sorvel::EnumerableExtensionMethods::ElementAtRandom(shown[i]->IncorrectVerbPatternIds2());
        sentences.push_back(TwoLines(VerbOf(wrongId, setupData)));
    }
    return SetupData5(correctIndex, std::move(sentences), std::move(shown));
}

}  // namespace MyProject::SentenceBasic
