/*
 * Draws number questions from a level table and prepares their titles. Create returns the record
 * of a review if there is one; otherwise it finds the level's row in the checked, cached table and
 * passes it to DrawQuestion. DrawGroups builds on Create and recasts the record as groups with
 * voices, labels and a title. In a record, position i stands for the same group in choices,
 * labels, pictures and layouts, so these lists must not be reordered separately.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/SetupDataCreator/NumberSelectSetupDataCreator1.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject::NumberSelect {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberSelectSetupDataCreator1);

namespace {

using ChoiceQuestionFlow::RefuseRow;
using ChoiceQuestionFlow::Review;

// A group is laid out within 3 columns and 3 rows.
constexpr int kMaxColumns = 3;
// The product of both limits, 9, is also the largest number Validate accepts. Its message spells
// out "1 to 9", so it has to change together with these limits.
constexpr int kMaxRows = 3;

// Pictures with a short name: the title puts the name before the question.
const std::vector<const CommonSpriteMaster*>& CountablePictures() {
    // Built once, on the first call. A name that splits into 4 characters is taken, one of 5 is
    // not. The list points at the table's own rows, so those must stay in place.
    static const std::vector<const CommonSpriteMaster*> rows = [] {
        std::vector<const CommonSpriteMaster*> out;
        for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
            if (row.IsUseWorkNumber() && Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Name()).size() < 5) out.push_back(&row);
        return out;
    }();
    return rows;
}

}  // namespace

// The checks cover what DrawQuestion relies on: at least one number to draw, room for at least one
// choice, and group sizes that fit the layout grid.
void Validate(const LevelTable& levels, const std::string& levelTableName) {
    for (const ComprehensionTestLevelChoiceCountMaster& level : levels.All()) {
        const std::string& id = level.ComprehensionTestId();
        // Fewer numbers near the asked one give fewer choices, down to the asked one alone.
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, id, "no choice");
        if (level.PatternIds().empty()) RefuseRow(levelTableName, id, "no numbers");
        for (size_t i = 0; i < level.PatternIds().size(); ++i) {
            const int number = level.PatternIds()[i];
            // 9 passes, 0 and 10 are refused. The message quotes the id from the string list at
            // the same position.
            if (number < 1 || number > kMaxColumns * kMaxRows)
                RefuseRow(levelTableName, id, "number \"" + level.PatternIdsString().at(i) + "\" is not from 1 to 9");
        }
    }
}

std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const LevelTable>> loaded;
    // Held during loading and checking, so a second caller waits and then finds the finished
    // table. Nothing called from here may call LoadLevels again, as std::mutex is not recursive.
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(levelTableName); it != loaded.end()) return it->second;
    std::shared_ptr<const LevelTable> levels = ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName);
    if (!levels) throw Platform::InvalidOperationException("NumberSelect: cannot read " + levelTableName);
    Validate(*levels, levelTableName);
    // Stored only after the check, so a refused table is loaded and checked again on the next
    // call.
    loaded.emplace(levelTableName, levels);
    return levels;
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A review repeats its record without loading the level table or drawing anything new.
    if (auto review = Review<SetupData1>(setupData)) return *review;
    const std::shared_ptr<const LevelTable> levels = LoadLevels(m_masterTable);
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestLevelChoiceCountMaster>(levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("NumberSelect: " + m_masterTable + " has no row for " + setupData.ComprehensionTestId());
    // The row belongs to the table, which the local shared pointer keeps alive during the draw;
    // the record keeps no pointer to the row.
    return DrawQuestion(*level);
}

SetupData1 DrawQuestion(const ComprehensionTestLevelChoiceCountMaster& level) {
    const std::vector<int>& numbers = level.PatternIds();
    const int choiceCount = level.ChoiceCount();

    const int correctNumber = UsedValuesStatic::Get(numbers);
    // Choices stay within 2 of the asked number. With numbers 1 to 5 and 1 asked, the pool is 1,
    // 2, 3, so a ChoiceCount of 4 still gives three choices.
    const std::vector<int> pool = Sorvel::EnumerableExtensionMethods::WithinRange(numbers, correctNumber, 2);
    const std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, correctNumber, choiceCount);
    // The asked number has to be among the choices. If it were not, the index would equal the
    // list's size and the SetupData1 constructor would throw at its at().
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), correctNumber) - choices.begin());

    std::vector<int> pairs;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (static_cast<int>(i) == correctIndex) {
            pairs.push_back(choices[i]);
            continue;
        }
        // A wrong group gets a label one away from its size, so only the correct group's label
        // matches its pictures. With numbers 1, 2, 4, a group of 4 has no neighbour and gets 0.
        const std::vector<int> neighbours = Sorvel::EnumerableExtensionMethods::WithinRange(numbers, choices[i], 1);
        pairs.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(neighbours, choices[i]));
    }

    // Asks for choiceCount pictures rather than one per choice, so this list can be longer than
    // the others.
    std::vector<const CommonSpriteMaster*> pictures = UsedCommonSpriteManager::UnusedElementsAtRandom(CountablePictures(), choiceCount);
    std::vector<const CommonLayoutMaster*> layouts = CommonLayoutLoaderStatic::LoadExcludeNames(choices, ColumnRowData(kMaxColumns, kMaxRows));
    return SetupData1(correctIndex, choices, std::move(pairs), std::move(pictures), std::move(layouts));
}

namespace {

void ReplaceAll(std::string& text, const std::string& mark, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains the mark is
    // not replaced again and cannot loop forever.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) text.replace(at, mark.size(), value);
}

}  // namespace

// Moves the text and voices of the shared title into this namespace's Title, whose Show fills in
// the marks.
Title RowTitle(const ComprehensionTestWorkPatternSetupData& setupData, std::string_view titleCase) {
    ChoiceQuestionFlow::Title given = ChoiceQuestionFlow::RowTitle(setupData, titleCase);
    return Title{std::move(given.m_text), std::move(given.m_voices)};
}

void Title::Show(IComprehensionTestWorkScene& scene, const CommonSpriteMaster* picture, int number) const {
    // Works on a copy, so the stored text keeps its marks and the title can be shown again with
    // another number.
    std::string text = m_text;
    ReplaceAll(text, "{name}", picture ? picture->Name() : std::string());
    ReplaceAll(text, "{number}", StringExtensionMethods::Em(std::to_string(number)));
    std::vector<std::string> voices;
    // A mark in the voices must be a whole entry, while in the text it may stand anywhere. The
    // order is kept: with no picture, the entries {name}, a, {number} become a and the voice of
    // the number.
    for (const std::string& voice : m_voices) {
        if (voice == "{name}") {
            if (picture) voices.push_back(picture->VoiceFileName());
        } else if (voice == "{number}") {
            voices.push_back(VoiceUtils::GetVoiceFileName(number));
        } else {
            voices.push_back(voice);
        }
    }
    scene.SetTitleText(text, voices);
}

GroupChoice::Drawn SetupDataCreator1::DrawGroups(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Goes through Create, so a review shows the same groups again.
    const SetupData1 record = Create(setupData);
    GroupChoice::Drawn drawn = GroupChoice::DrawnOf(setupData, record, record.m_choiceNumbers);
    // Runs over the choices, not the pictures, so surplus pictures are left out. Each group holds
    // a single picture and is voiced with its size, not with its label.
    for (size_t i = 0; i < record.m_choiceNumbers.size(); ++i) {
        drawn.groups.push_back({record.m_commonSpriteMasters.at(i)});
        drawn.voices.push_back({VoiceUtils::GetVoiceFileName(record.m_choiceNumbers[i])});
    }
    drawn.layouts = record.m_commonLayoutMasters;
    for (const int label : record.m_pairNumbers) drawn.labels.push_back(std::to_string(label));
    // The title is resolved now and captured by value with the number, so the callback can run
    // after setupData and the record are gone. It passes no picture, since the groups differ in
    // theirs and no single name would fit.
    drawn.showTitle = [title = RowTitle(setupData, GroupChoice::TitleCase(setupData, record.m_choiceNumbers.size())), number = record.m_correctNumber](
                          IComprehensionTestWorkScene& scene) { title.Show(scene, nullptr, number); };
    return drawn;
}

}  // namespace MyProject::NumberSelect
