/*
 * Builds questions about a place in a row of pictures, counted from the left or the right. A
 * creator's public Create first looks for a stored review record and returns it unchanged;
 * otherwise DrawQuestion runs Draw, which takes the level row from LoadTable, an asked number and
 * the row's pictures, and passes them to the creator's static Create. The records hold plain
 * pointers to level rows, which stay valid because LoadTable keeps its tables in a static map.
 * Numbers and pictures come from the shared used-value pools, so a draw depends on earlier ones.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/SetupDataCreator/NumberWhatSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberWhat {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberWhatSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator2, NumberWhatSetupDataCreator2);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, NumberWhatSetupDataCreator5);

using ChoiceQuestionFlow::RefuseRow;

// Both the load check and Draw use this list, so the limit that Validate sets on Count is measured
// on the same pictures that a question draws from.
std::vector<const CommonSpriteMaster*> EligiblePictures() {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (picture->IsUseWorkNumber() && !picture->IsIndependent()) out.push_back(picture);
    return out;
}

// Runs through the rows in table order and stops at the first fault, since RefuseRow throws. A
// ChoiceCount of 1 passes.
void Validate(const LevelTable& levels, const std::string& tableName, int eligible) {
    std::set<std::string> ids;
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ids.insert(name).second) RefuseRow(tableName, name, "the level is given twice");
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(tableName, name, "no catalogue row has this level id");
        // With 30 eligible pictures, a Count of 30 passes and 31 is refused, because a row could
        // not be filled without repeating a picture.
        if (level.Count() < 1 || level.Count() > eligible)
            RefuseRow(tableName, name, "Count " + std::to_string(level.Count()) + " is outside 1 to the " + std::to_string(eligible) + " pictures a row may show");
        if (level.ChoiceCount() < 1) RefuseRow(tableName, name, "no choice");
    }
}

std::shared_ptr<const LevelTable> LoadTable(const std::string& tableName) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const LevelTable>> loaded;
    // The lock is held through reading and checking, so two threads asking for the same table at
    // once still load it only once.
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(tableName); it != loaded.end()) return it->second;
    std::shared_ptr<const LevelTable> table = LevelRow::LoadTableObject(tableName);
    if (!table) throw Platform::InvalidOperationException("NumberWhat: cannot read " + tableName);
    // The check comes before the table enters the map: a refused table is never cached, and the
    // next call reads and checks it again.
    Validate(*table, tableName, static_cast<int>(EligiblePictures().size()));
    loaded.emplace(tableName, table);
    return table;
}

namespace {

// The places 1 to Count in ascending order, so place n stands at index n - 1. The max with 0 keeps
// a negative Count from becoming a huge size when cast.
std::vector<int> Positions(const LevelRow& row) {
    std::vector<int> positions(static_cast<size_t>(std::max(row.Count(), 0)));
    std::iota(positions.begin(), positions.end(), 1);
    return positions;
}

// Turns a place counted from the row's side into a zero-based index from the left. In a row of 5,
// place 2 gives index 1 from the left and 5 - 2 = 3 from the right. Places 1 to Count stay within
// 0 to Count - 1.
int FromLeft(const LevelRow& row, int number) { return row.IsRight() ? row.Count() - number : number - 1; }

Drawn Draw(const ComprehensionTestWorkPatternSetupData& setupData, const std::string& tableName) {
    const std::shared_ptr<const LevelTable> table = LoadTable(tableName);
    const LevelRow* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const LevelRow>(table->All()), setupData.ComprehensionTestId());
    if (!row) throw Platform::InvalidOperationException("NumberWhat: no level row for " + setupData.ComprehensionTestId());
    // The row pointer outlives the local table pointer because LoadTable's map owns the table too.
    Drawn drawn{row, UsedValuesStatic::Get(Positions(*row)), {}};
    const std::vector<const CommonSpriteMaster*> eligible = EligiblePictures();
    drawn.pictures = UsedCommonSpriteManager::UnusedElementsAtRandom(eligible, row->Count());
    // The picture index is worked out from Count, so with a shorter list it could point past the
    // last picture.
    if (static_cast<int>(drawn.pictures.size()) != row->Count())
        throw Platform::InvalidOperationException("NumberWhat: " + row->ComprehensionTestId() + " found fewer pictures than its Count");
    return drawn;
}

// Creator supplies the static Create that takes a row, a number and pictures. That step draws no
// pictures and reads no table, so it can be called with chosen values.
template <class Creator>
SetupData1 DrawQuestion(const ComprehensionTestWorkPatternSetupData& setupData, const std::string& tableName) {
    Drawn drawn = Draw(setupData, tableName);
    return Creator::Create(*drawn.row, drawn.number, std::move(drawn.pictures));
}

}  // namespace

SetupData1 SetupDataCreator1::Create(const LevelRow& row, int number, std::vector<const CommonSpriteMaster*> pictures) {
    // The pool is the places at most ChoiceCount - 1 away from the number. With Count 10 and
    // ChoiceCount 3, number 5 gives 3 to 7, and number 1 gives 1 to 3, which is still enough for
    // three choices.
    const std::vector<int> pool = Sorvel::EnumerableExtensionMethods::WithinRange(Positions(row), number, row.ChoiceCount() - 1);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, number, row.ChoiceCount());
    // The index is looked up in the finished list, as the order is settled only by the draw. Were
    // the number absent, the index would equal the list's size and the record's constructor would
    // throw.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), number) - choices.begin());
    return SetupData1(correctIndex, std::move(choices), std::move(pictures), FromLeft(row, number), &row);
}

// A review returns the stored record whole, with its numbers, order and pictures, and takes
// nothing from the used-value pools.
SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Only this family's record is a review; anything else is drawn anew.
    if (auto review = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(setupData.ReviewData())) return review->SetupData();
    return DrawQuestion<SetupDataCreator1>(setupData, m_masterTable);
}

SetupData1 SetupDataCreator2::Create(const LevelRow& row, int number, std::vector<const CommonSpriteMaster*> pictures) {
    // The buttons stand in counting order, so the asked position's index is also its picture's.
    const int correctIndex = FromLeft(row, number);
    return SetupData1(correctIndex, Positions(row), std::move(pictures), correctIndex, &row);
}

SetupData1 SetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(setupData.ReviewData())) return review->SetupData();
    return DrawQuestion<SetupDataCreator2>(setupData, m_masterTable);
}

SetupData1 SetupDataCreator5::Create(const LevelRow& row, int number, std::vector<const CommonSpriteMaster*> pictures) {
    // Two separate indexes: the answer's place among the ascending numerals, and the marked
    // picture's place from the left. For number 2 in a row of 5 counted from the right, they are 1
    // and 3.
    return SetupData1(number - 1, Positions(row), std::move(pictures), FromLeft(row, number), &row);
}

SetupData1 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Only an empty result leads to a new draw; what counts as a review is decided by the shared
    // helper, not by a cast here.
    if (std::optional<SetupData1> review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    return DrawQuestion<SetupDataCreator5>(setupData, m_masterTable);
}

}  // namespace MyProject::NumberWhat
