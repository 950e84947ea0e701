/*
 * Draws the record of a question for each kind of long-vowel level and passes it to the matching
 * core. A Create first returns the reviewed record if there is one; otherwise it gets checked
 * tables from TablesFor, narrows the rows, draws through DrawForLevel and builds names and indexes
 * from the picture. The draws share a memory of pictures already shown, so each one affects those
 * after it. AskOnAsync wraps Create: it passes the right index to Remember and then awaits the
 * core's setup.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Scripts/SetupDataCreator/CharacterLongVowelSetupDataCreators.h"
#include <algorithm>
#include <set>
#include <span>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "ComprehensionTest/Common/Controller/ReviewedRecord.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::CharacterLongVowel {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, CharacterLongVowelSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator2, CharacterLongVowelSetupDataCreator2);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator3, CharacterLongVowelSetupDataCreator3);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator4, CharacterLongVowelSetupDataCreator4);

// Members are initialised in the order the struct declares them, and m_correctIndex stands before
// the two members that move the arguments away. Declaring it after them would make the search run
// on moved-from values. With choices "え", "い" and right kana "い" the index is 1. The right kana
// must be among the choices, or the index equals their count.
SetupData3::SetupData3(const CommonSpriteMaster* commonSpriteMaster, bool isKatakana, int hideIndex, std::string correctCharacter,
                       std::vector<std::string> choiceCharacters)
    : m_commonSpriteMaster(commonSpriteMaster), m_isKatakana(isKatakana), m_hideIndex(hideIndex),
      m_correctIndex(static_cast<int>(std::find(choiceCharacters.begin(), choiceCharacters.end(), correctCharacter) - choiceCharacters.begin())),
      m_correctCharacter(std::move(correctCharacter)), m_choiceCharacters(std::move(choiceCharacters)) {}

namespace {

// Candidates of one long-vowel set, drawn at random with equal chance (levels 1 to 3 and 5).
std::vector<const PatternRow*> OfLongVowelSet(const Tables& tables, bool isKatakana, int maxLength) {
    // The set is chosen before its rows are looked at, so its size does not weigh in. With 2
    // long-vowel and 10 plain rows, a long-vowel row has a chance of 1 in 4 and a plain one 1 in
    // 20, before repeats are held back.
    const bool isLongVowel = Sorvel::RandomUtils::FalseOrTrue();
    std::vector<const PatternRow*> rows = Candidates(*tables.patterns, isKatakana);
    // The limit is inclusive: 6 keeps a name of six characters and drops one of seven. Check
    // counts short names with the same bound, so a change here needs one there, or the list can
    // come out empty.
    std::erase_if(rows, [&](const PatternRow* row) { return row->HasLongVoewl() != isLongVowel || NameLength(row->CommonSpriteName()) > maxLength; });
    return rows;
}

// Equals 1,048,576 characters, far longer than a name, so the length test drops nothing.
constexpr int NO_LIMIT = 1 << 20;

// The pictures this level has shown: a run that turns a set over in the middle of a level would
// otherwise bring one of them back.
struct ShownInLevel {
    // Holds picture ids rather than rows, so two rows with the same picture count as one.
    std::set<std::string> pictures;
};

// count rows drawn for the run without repeats among those whose picture the level has not shown yet, or
// among all of them when fewer are left; the drawn pictures count as shown.
std::vector<const PatternRow*> DrawForLevel(std::vector<const PatternRow*> rows, int count) {
    // Taken by reference, so the ids inserted below are still there at the next draw.
    std::set<std::string>& shown = PickerMemory::Scene<ShownInLevel>().pictures;
    std::vector<const PatternRow*> unshown;
    for (const PatternRow* row : rows)
        if (!shown.count(row->CommonSpriteId())) unshown.push_back(row);
    // With count 2 and a single unshown picture, the draw goes back to all rows and may bring a
    // shown one. With count 1, that single row would be the one drawn.
    if (static_cast<int>(unshown.size()) >= count) rows = std::move(unshown);
    // The overload for a single draw gives one row, wrapped here so that both cases return a list.
    const std::vector<const PatternRow*> drawn = count == 1 ? std::vector<const PatternRow*>{UsedPatternMasters::Get(rows)} : UsedPatternMasters::Get(rows, count);
    for (const PatternRow* row : drawn) shown.insert(row->CommonSpriteId());
    return drawn;
}

// Calling front is valid because a count of 1 builds a list of exactly one element.
const PatternRow* DrawForLevel(std::vector<const PatternRow*> rows) { return DrawForLevel(std::move(rows), 1).front(); }

}  // namespace

// Gives the checked tables and, through isKatakana, the script of the asked question. The caller
// keeps the returned tables for as long as it uses rows from them.
Tables SetupDataCreatorBase::TablesFor(const ComprehensionTestWorkPatternSetupData& setupData, bool& isKatakana) const {
    Tables tables = RunTables(m_masterTable, m_patternMasterTable);
    const auto& questions = tables.questions->All();
    const QuestionRow* question = IHasComprehensionTestIdAndTaskNumberExtensionMethods::FindByComprehensionTestIdAndTaskNumber(
        std::span<const QuestionRow>(questions), setupData);
    // CheckLevel goes first because it names the first gap in the whole level: if tasks 1 to 5 are
    // listed in order and only 1 and 2 have rows, asking for 4 reports question 3. The throw below
    // covers a level that is not in the catalogue, or one whose list does not contain this task.
    if (!question) {
        if (const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(setupData.ComprehensionTestId()))
            CheckLevel(tables, *level);
        throw MasterDataException(m_masterTable + ": no row for " + setupData.ComprehensionTestId() + " question " + std::to_string(setupData.TaskNumber()));
    }
    isKatakana = question->IsKatakana();
    return tables;
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Returning here leaves the tables unread and the memory of shown pictures unchanged, so a
    // review does not influence later draws.
    if (auto review = ReviewedRecord<SetupData1>(setupData)) return *review;
    bool isKatakana = false;
    const Tables tables = TablesFor(setupData, isKatakana);
    const PatternRow& row = *DrawForLevel(OfLongVowelSet(tables, isKatakana, 6));
    const CommonSpriteMaster& picture = PictureOf(row);
    const std::string& name = picture.GetName(isKatakana);
    // Both this index and the replacement below go by the first occurrence, so the index marks the
    // kana that differs. For "おかあさん" with right kana "あ" and wrong kana "お", the index is 2 and
    // the other choice is "おかおさん".
    const int hideIndex = FirstIndexOf(name, row.CorrectCharacter());
    std::vector<std::string> choices{name, Sorvel::StringExtensionMethods::ReplaceFirst(name, row.CorrectCharacter(), row.IncorrectCharacter())};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    // The right name is searched for after the shuffle. The match is unambiguous because Check
    // ensures that the name contains the right kana and that the wrong one differs from it.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), name) - choices.begin());
    return SetupData1(correctIndex, std::move(choices), &picture, hideIndex, isKatakana);
}

SetupData2 SetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData2>(setupData)) return *review;
    bool isKatakana = false;
    const Tables tables = TablesFor(setupData, isKatakana);
    const std::vector<const PatternRow*> rows = DrawForLevel(OfLongVowelSet(tables, isKatakana, NO_LIMIT), 2);
    // The pictures stay in the order drawn, and this index decides which of them keeps its right
    // name. With 0, the first name is left as it is and the second gets its wrong kana.
    const int correctIndex = Sorvel::RandomUtils::Range(2);
    std::vector<const CommonSpriteMaster*> pictures;
    std::vector<std::string> pairNames;
    std::vector<int> hideIndexes;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CommonSpriteMaster& picture = PictureOf(*rows[i]);
        const std::string& name = picture.GetName(isKatakana);
        pictures.push_back(&picture);
        pairNames.push_back(static_cast<int>(i) == correctIndex
                                ? name
                                : Sorvel::StringExtensionMethods::ReplaceIf(name, true, rows[i]->CorrectCharacter(), rows[i]->IncorrectCharacter()));
        // Searched in the unaltered name for both pictures, since the right kana may no longer be
        // found once it has been replaced.
        hideIndexes.push_back(FirstIndexOf(name, rows[i]->CorrectCharacter()));
    }
    return SetupData2(correctIndex, std::move(pictures), std::move(pairNames), std::move(hideIndexes), isKatakana);
}

SetupData3 SetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData3>(setupData)) return *review;
    bool isKatakana = false;
    const Tables tables = TablesFor(setupData, isKatakana);
    const PatternRow& row = *DrawForLevel(OfLongVowelSet(tables, isKatakana, NO_LIMIT));
    // The hidden place is the row's own index, which Check has matched against the picture's name.
    // The choices arrive shuffled, and the record's constructor works out where the right kana
    // ended up.
    return SetupData3(&PictureOf(row), isKatakana, row.CorrectCharacterIndex(), row.CorrectCharacter(),
                      Sorvel::EnumerableExtensionMethods::ShuffleSafe(row.Characters()));
}

SetupData4 SetupDataCreator4::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData4>(setupData)) return *review;
    bool isKatakana = false;
    const Tables tables = TablesFor(setupData, isKatakana);
    // Long-vowel and plain rows are mixed here and no length limit applies, because a partner may
    // belong to either set.
    const std::vector<const PatternRow*> candidates = Candidates(*tables.patterns, isKatakana);
    const PatternRow* first = DrawForLevel(candidates);
    std::vector<const PatternRow*> partners;
    // If the first row has right kana "え" and wrong kana "い", its partners are the rows whose
    // right kana is "い". Check guarantees at least one, and the first row cannot be its own
    // partner because its two kana differ.
    for (const PatternRow* row : candidates)
        if (row->CorrectCharacter() == first->IncorrectCharacter()) partners.push_back(row);
    // The first draw has already marked its picture as shown, so the second one prefers a partner
    // with another picture.
    std::vector<const PatternRow*> pair{first, DrawForLevel(partners)};
    Sorvel::EnumerableExtensionMethods::Shuffle(pair);
    const int correctIndex = Sorvel::RandomUtils::Range(2);
    std::vector<const CommonSpriteMaster*> pictures;
    std::vector<std::string> hideCharacters, hideNames;
    std::vector<int> hideIndexes;
    // All the lists are filled in the order of the shuffled pair, so one index means the same
    // picture in each of them. For "せんせい" with right kana "い", the hidden name is "せんせ○" and the
    // index 3.
    for (const PatternRow* row : pair) {
        const CommonSpriteMaster& picture = PictureOf(*row);
        const std::string& name = picture.GetName(row->IsKatakana());
        pictures.push_back(&picture);
        hideNames.push_back(Sorvel::StringExtensionMethods::ReplaceFirst(name, row->CorrectCharacter(), "○"));
        hideIndexes.push_back(FirstIndexOf(name, row->CorrectCharacter()));
        hideCharacters.push_back(row->CorrectCharacter());
    }
    // Either row could give the script, as both come from candidates of the same one.
    return SetupData4(correctIndex, std::move(pictures), std::move(hideCharacters), std::move(hideNames), std::move(hideIndexes), pair[0]->IsKatakana());
}

// The question of every level on KanaFillController: the record drawn and handed to the template's core.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreator1::AskOnAsync(Platform::Component& componentCore,
                                                                                        ComprehensionTestWorkPatternSetupData setupData) {
    // The component was passed by reference and is not copied into the coroutine, so the caller
    // must keep it alive until the task ends.
    Platform::Component* core = &componentCore;
    SetupData1 r = Create(setupData);
    // Called before the core is awaited, so the right index is passed on without waiting for the
    // setup to finish.
    Remember(r.m_correctIndex);
    co_return co_await CharacterFillCore::CoreAs<CharacterFillControllerCore1>(core, "CharacterLongVowel").SetupAsync(setupData, r, r.m_correctIndex, r.m_choiceNames, *r.m_commonSpriteMaster);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreator2::AskOnAsync(Platform::Component& componentCore,
                                                                                        ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Component* core = &componentCore;
    SetupData2 r = Create(setupData);
    Remember(r.m_correctIndex);
    co_return co_await CharacterFillCore::CoreAs<CharacterFillControllerCore2>(core, "CharacterLongVowel").SetupAsync(setupData, r, r.m_correctIndex, r.m_choiceCommonSpriteMasters, r.m_pairNames);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreator3::AskOnAsync(Platform::Component& componentCore,
                                                                                        ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Component* core = &componentCore;
    auto* write = dynamic_cast<CharacterFillControllerCore5*>(core);
    // Checked before Create, so a kana without a handwriting pattern throws before a picture is
    // drawn and counted as shown.
    if (write) CheckHandwriting(GetTables());
    SetupData3 r = Create(setupData);
    Remember(r.m_correctIndex);
    if (write)
        co_return co_await write->SetupAsync(setupData, r, r.m_correctIndex, *r.m_commonSpriteMaster, r.m_isKatakana, r.m_hideIndex, r.m_choiceCharacters);
    co_return co_await CharacterFillCore::CoreAs<CharacterFillControllerCore3>(core, "CharacterLongVowel").SetupAsync(setupData, r, r.m_correctIndex, *r.m_commonSpriteMaster, r.m_isKatakana,
                                                                            r.m_hideIndex, r.m_choiceCharacters);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreator4::AskOnAsync(Platform::Component& componentCore,
                                                                                        ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Component* core = &componentCore;
    SetupData4 r = Create(setupData);
    Remember(r.m_correctIndex);
    // Uses the same index as the right picture, so the title names the kana missing from that
    // picture's name.
    CharacterFillCore::ShowAskedTitle(setupData, r.m_hideCharacters.at(static_cast<size_t>(r.m_correctIndex)));
    co_return co_await CharacterFillCore::CoreAs<CharacterFillControllerCore4>(core, "CharacterLongVowel").SetupAsync(setupData, r, r.m_correctIndex, *r.m_correctCommonSpriteMaster,
                                                                            r.m_choiceCommonSpriteMasters, r.m_hideNames, r.m_hideIndexes, r.m_isKatakana);
}

std::optional<int> SetupDataCreatorBase::CorrectIndex() const {
    // A negative value means there is no index to give; 0 is a real answer, the first choice, and
    // is returned as such.
    if (m_correctIndex < 0) return std::nullopt;
    return m_correctIndex;
}

}  // namespace MyProject::CharacterLongVowel
