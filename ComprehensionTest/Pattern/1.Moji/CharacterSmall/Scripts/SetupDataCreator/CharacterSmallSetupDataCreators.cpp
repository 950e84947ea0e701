/*
 * Builds the question record for each of five levels and passes it to the fill core that plays it.
 * Create goes from the checked level to an unused pattern row, then to unused pictures, and from
 * their names derives the choices and the right index; a review skips that whole path. AskOnAsync
 * calls Create, keeps the index through Remember and then awaits the core's SetupAsync, and
 * CorrectIndex reads the kept value. Create is const and leaves the component as it was, but the
 * pickers of used values are called statically, so the five creators share what they have already
 * drawn.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/SetupDataCreator/CharacterSmallSetupDataCreators.h"
#include <algorithm>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "ComprehensionTest/Common/Controller/ReviewedRecord.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::CharacterSmall {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, CharacterSmallSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator2, CharacterSmallSetupDataCreator2);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator3, CharacterSmallSetupDataCreator3);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator4, CharacterSmallSetupDataCreator4);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, CharacterSmallSetupDataCreator5);

namespace {

namespace Strings = Sorvel::StringExtensionMethods;
namespace Random = Sorvel::EnumerableExtensionMethods;

// The picker gives only an id, which level then resolves to its row. The result is a reference got
// through level, so callers keep level in a local for as long as they use the row.
const PatternRow& DrawPattern(const Level& level) { return level.Pattern(UsedPatternIds::GetUnusedPatternId(*level.row)); }

// Marked noreturn because callers go on to use the picture or the pair straight after the check,
// with no return of their own. The message carries the pattern id, the level and the kana, which
// is what is needed to find the row that lacks a picture.
[[noreturn]] void NoPicture(const PatternRow& pattern, int level) {
    throw Platform::InvalidOperationException("pattern " + std::to_string(pattern.PatternId()) + ": no picture of level " + std::to_string(level) +
                                              " for " + pattern.CorrectCharacter());
}

// Turns the picker's null, meaning that no candidate could be drawn, into an exception, so callers
// get a reference and need no check. The list holds pointers, so the returned picture does not
// depend on the local candidates vector.
const CommonSpriteMaster& OnePicture(const PatternRow& pattern, int level) {
    const auto candidates = Candidates(level, pattern.CorrectCharacter(), pattern.IsKatakana());
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(candidates);
    if (!picture) NoPicture(pattern, level);
    return *picture;
}

}  // namespace

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData1>(setupData)) return *review;
    const Level level = CheckedLevelOf(setupData, 1);
    const PatternRow& pattern = DrawPattern(level);
    const bool k = pattern.IsKatakana();
    const CommonSpriteMaster& picture = OnePicture(pattern, 1);
    const std::vector<std::string>& characters = picture.GetNameCharacters(k);
    // The position counts whole characters, not bytes, because it is taken in the split name: for
    // き, し, ゃ and the kana ゃ it is 2. With a kana that occurs twice, the first position is the
    // answer.
    const int correctIndex = static_cast<int>(std::find(characters.begin(), characters.end(), pattern.CorrectCharacter()) - characters.begin());
    return SetupData1(correctIndex, characters, &picture, k);
}

SetupData2 SetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData2>(setupData)) return *review;
    const Level level = CheckedLevelOf(setupData, 2);
    const PatternRow& pattern = DrawPattern(level);
    const std::string& c = pattern.CorrectCharacter();
    const bool k = pattern.IsKatakana();
    const std::vector<std::string> wrong = Random::RandomElements(pattern.IncorrectCharacters(), 3);
    const CommonSpriteMaster& picture = OnePicture(pattern, 2);
    const std::string& correctName = picture.GetName(k);
    std::vector<std::string> names;
    // Each wrong kana gives one wrong name that differs from the right one only at the first
    // occurrence: でんしゃ with ゃ replaced by ゅ becomes でんしゅ. Later occurrences stay as they are.
    for (const std::string& x : wrong) names.push_back(Strings::ReplaceFirst(correctName, c, x));
    names.push_back(correctName);
    Random::Shuffle(names);
    // The shuffle moves the right name, so its index must be looked up afterwards. The search
    // compares by value with correctName, which refers to the picture's own name and is not
    // touched by the shuffle.
    const int correctIndex = static_cast<int>(std::find(names.begin(), names.end(), correctName) - names.begin());
    return SetupData2(correctIndex, std::move(names), &picture, FirstIndexOf(correctName, c), k);
}

SetupData3 SetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData3>(setupData)) return *review;
    const Level level = CheckedLevelOf(setupData, 3);
    const PatternRow& pattern = DrawPattern(level);
    const std::string& c = pattern.CorrectCharacter();
    const bool k = pattern.IsKatakana();
    const std::vector<const CommonSpriteMaster*> pictures = UsedCommonSpriteManager::UnusedElementsAtRandom(Candidates(3, c, k), 2);
    // One picture is not enough for a pair, so anything but two is refused here, before the loop
    // and the record rely on both entries.
    if (pictures.size() != 2) NoPicture(pattern, 3);
    // Chosen before the loop, which compares each position with it: with 1, the picture at 0 gets
    // the altered name and the one at 1 keeps its real name.
    const int correctIndex = Sorvel::RandomUtils::Range(2);
    std::vector<std::string> pairNames;
    std::vector<int> hideIndexes;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string& name = pictures[i]->GetName(k);
        // Built for both pictures, so a random wrong kana is drawn even for the one whose altered
        // name is then dropped.
        const std::string wrongName = Strings::ReplaceIf(name, true, c, Random::ElementAtRandom(pattern.IncorrectCharacters()));
        // Taken from the real name in both cases, because the altered name no longer holds the
        // kana to search for.
        hideIndexes.push_back(FirstIndexOf(name, c));
        pairNames.push_back(static_cast<int>(i) == correctIndex ? name : wrongName);
    }
    return SetupData3(correctIndex, pictures, std::move(pairNames), std::move(hideIndexes), k);
}

SetupData4 SetupDataCreator4::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData4>(setupData)) return *review;
    const Level level = CheckedLevelOf(setupData, 4);
    const PatternRow& pattern = DrawPattern(level);
    const std::string& c = pattern.CorrectCharacter();
    const bool k = pattern.IsKatakana();
    // The right kana is passed in beside the wrong ones, so the two choices come back already
    // mixed. No index is worked out here: the record is given c itself, and AskOnAsync reads
    // m_correctIndex from the finished record.
    std::vector<std::string> choices = Random::RandomElements2(pattern.IncorrectCharacters(), c, 2);
    const CommonSpriteMaster& picture = OnePicture(pattern, 4);
    const std::vector<std::string>& characters = picture.GetNameCharacters(k);
    const int hideIndex = static_cast<int>(std::find(characters.begin(), characters.end(), c) - characters.begin());
    return SetupData4(&picture, k, hideIndex, c, std::move(choices));
}

SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData5>(setupData)) return *review;
    const Level level = CheckedLevelOf(setupData, 5);
    const PatternRow& pattern = DrawPattern(level);
    const std::string& c = pattern.CorrectCharacter();
    const bool k = pattern.IsKatakana();
    // Two wrong kana are drawn first and the picker of unused characters then takes one of them,
    // so the pattern's list is narrowed at random before earlier use is considered.
    const std::string wrong = UsedCharacters::UnusedElementAtRandom(Random::RandomElements(pattern.IncorrectCharacters(), 2));
    std::vector<std::string> hideCharacters{c, wrong};
    Random::Shuffle(hideCharacters);
    // There are just two entries and c is one of them, so if it is not first after the shuffle it
    // must be second.
    const int correctIndex = hideCharacters[0] == c ? 0 : 1;
    const std::vector<const CommonSpriteMaster*> candidates = Candidates(5, c, k);
    std::vector<const CommonSpriteMaster*> pictures;
    std::vector<std::string> hideNames;
    std::vector<int> hideIndexes;
    // Walks the shuffled order, so pictures, hideNames and hideIndexes line up with hideCharacters
    // and correctIndex is valid for all four lists.
    for (const std::string& x : hideCharacters) {
        // Both pictures come from the same candidates, those for the right kana c; the extra
        // condition then asks for a name that contains the kana being hidden in this round, x.
        const CommonSpriteMaster* picture =
            UsedCommonSpriteManager::UnusedElementAtRandom(candidates, [&](const CommonSpriteMaster& p) { return p.ContainsName(k, x); });
        if (!picture) NoPicture(pattern, 5);
        const std::string& name = picture->GetName(k);
        pictures.push_back(picture);
        // Blank and index both refer to the first occurrence of x: しゃしん with ゃ becomes し○しん. The
        // index is searched in the untouched name, since the kana is gone from the blanked one.
        hideNames.push_back(Strings::ReplaceFirst(name, x, "○"));
        hideIndexes.push_back(FirstIndexOf(name, x));
    }
    return SetupData5(correctIndex, std::move(pictures), std::move(hideCharacters), std::move(hideNames), std::move(hideIndexes), k);
}

// --- levels 2 to 5, on the kana-fill cores --------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreatorBase::AskOnAsync(Platform::Component&, ComprehensionTestWorkPatternSetupData) {
    // Reached only by a creator that does not override this method. The body is no coroutine, so
    // the exception leaves at the call itself and not when the task is awaited.
    throw Platform::InvalidOperationException("CharacterSmall: the template names no small-kana creator");
}

// The record is a local of the coroutine, so it outlives the awaited setup and the core can be
// given references to its members. Remember comes before the core is started, so CorrectIndex
// already answers while the core sets itself up. The other levels follow the same order.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreator1::AskOnAsync(Platform::Component& componentCore,
                                                                                        ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Component* core = &componentCore;
    SetupData1 r = Create(setupData);
    Remember(r.m_correctIndex);
    co_return co_await CharacterFillCore::CoreAs<CharacterFillControllerCore6>(core, "CharacterSmall").SetupAsync(setupData, r, r.m_correctIndex, *r.m_commonSpriteMaster,
                                                                                                                   r.m_choiceCharacters, r.m_isKatakana);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreator2::AskOnAsync(Platform::Component& componentCore,
                                                                                        ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Component* core = &componentCore;
    SetupData2 r = Create(setupData);
    Remember(r.m_correctIndex);
    co_return co_await CharacterFillCore::CoreAs<CharacterFillControllerCore1>(core, "CharacterSmall").SetupAsync(setupData, r, r.m_correctIndex, r.m_choiceNames, *r.m_commonSpriteMaster);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreator3::AskOnAsync(Platform::Component& componentCore,
                                                                                        ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Component* core = &componentCore;
    SetupData3 r = Create(setupData);
    Remember(r.m_correctIndex);
    co_return co_await CharacterFillCore::CoreAs<CharacterFillControllerCore2>(core, "CharacterSmall").SetupAsync(setupData, r, r.m_correctIndex, r.m_choiceCommonSpriteMasters, r.m_pairNames);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreator4::AskOnAsync(Platform::Component& componentCore,
                                                                                        ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Component* core = &componentCore;
    SetupData4 r = Create(setupData);
    Remember(r.m_correctIndex);
    // This core gets the position to blank and the two kana to choose from, while the right index
    // refers to the choices and not to the name.
    co_return co_await CharacterFillCore::CoreAs<CharacterFillControllerCore3>(core, "CharacterSmall").SetupAsync(setupData, r, r.m_correctIndex, *r.m_commonSpriteMaster, r.m_isKatakana,
                                                                            r.m_hideIndex, r.m_choiceCharacters);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreator5::AskOnAsync(Platform::Component& componentCore,
                                                                                        ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Component* core = &componentCore;
    SetupData5 r = Create(setupData);
    Remember(r.m_correctIndex);
    // The core is cast before the title is shown, so a core of the wrong type is refused while the
    // title is still unchanged.
    auto& fill = CharacterFillCore::CoreAs<CharacterFillControllerCore4>(core, "CharacterSmall");
    CharacterFillCore::ShowAskedTitle(setupData, r.AskedCharacter());
    co_return co_await fill.SetupAsync(setupData, r, r.m_correctIndex, *r.m_correctCommonSpriteMaster, r.m_choiceCommonSpriteMasters, r.m_hideNames,
                                       r.m_hideIndexes, r.m_isKatakana);
}

// Empty until AskOnAsync has run once, because the stored index starts at -1 and calling Create
// alone does not set it. Zero is a real answer, the first choice, so only negative values count as
// unset.
std::optional<int> SetupDataCreatorBase::CorrectIndex() const {
    if (m_correctIndex < 0) return std::nullopt;
    return m_correctIndex;
}

}  // namespace MyProject::CharacterSmall
