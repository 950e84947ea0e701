/*
 * Draws the question records of the kana fill levels from the master tables. Each Create first
 * hands back a reviewed record if there is one; otherwise it loads and checks the level, picks
 * patterns not used yet, finds their pictures and builds the names or choices around the kana.
 * Levels 1 and 3 draw one pattern through DrawOne, levels 2 and 4 draw two through DrawTwo. Rows
 * are passed about as pointers and references into the tables, so the Level that holds the tables
 * has to live until the record is built.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupDataCreator/CharacterFillSetupDataCreators.h"
#include <algorithm>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMastersExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ReviewedRecord.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::CharacterFill {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, CharacterFillSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator2, CharacterFillSetupDataCreator2);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator3, CharacterFillSetupDataCreator3);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator4, CharacterFillSetupDataCreator4);

namespace {

namespace Strings = Sorvel::StringExtensionMethods;
namespace Random = Sorvel::EnumerableExtensionMethods;

// The level's rows, checked, and the pattern ids a question draws without repeats.
struct Drawn {
    // Keeps the tables loaded, and with them the rows that patterns points to; do not keep the
    // pointers beyond this struct.
    Level level;
    std::vector<const ComprehensionTestCharacterFill1PatternMaster*> patterns;
};

Drawn DrawOne(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData) {
    Drawn drawn{CheckedLevel(tables, setupData.ComprehensionTestId(), 1), {}};
    // The id comes from the level row and is turned into a row by Pattern(). The pointer goes to a
    // table row, so returning drawn by value does not upset it.
    drawn.patterns.push_back(&drawn.level.Pattern(UsedPatternIds::GetUnusedPatternId(*drawn.level.row)));
    return drawn;
}

// One name of each pattern, drawn freely, and its picture among every catalogue row.
std::vector<const CommonSpriteMaster*> PicturesOf(const std::vector<const ComprehensionTestCharacterFill1PatternMaster*>& patterns) {
    std::vector<std::string> names;
    // Names may be written in katakana, but a picture's Name is hiragana, so the drawn name is
    // converted before the search.
    for (const auto* pattern : patterns)
        names.push_back(Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(Random::ElementAtRandom(pattern->CommonSpriteNames())));
    // Callers pair pictures[i] with patterns[i], so the result has to follow the order of the
    // names.
    return CommonSpriteMasterExtensionMethods::FindAllByName(CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All()), names);
}

// Two patterns drawn without repeats, a picture of each, and which of the two is right (levels 2 and 4).
struct DrawnTwo {
    Drawn drawn;
    std::vector<const CommonSpriteMaster*> pictures;
    int correctIndex = 0;
};

DrawnTwo DrawTwo(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData) {
    // Passing 2 asks for a level with at least two patterns that share one script; the callers
    // rely on this when they take the script from the first pattern alone.
    DrawnTwo two{{CheckedLevel(tables, setupData.ComprehensionTestId(), 2), {}}, {}, 0};
    for (const int id : UsedPatternIds::GetUnusedPatternIds(*two.drawn.level.row, 2)) two.drawn.patterns.push_back(&two.drawn.level.Pattern(id));
    two.pictures = PicturesOf(two.drawn.patterns);
    // Chosen apart from the patterns, so the right answer is not tied to the order they were drawn
    // in.
    two.correctIndex = Sorvel::RandomUtils::Range(2);
    return two;
}

// Covers both a level without a look-alike table and a kana without a row, with the same
// exception. The returned row belongs to the level's table.
const ComprehensionTestCharacterSimilarMaster& SimilarOf(const Level& level, const std::string& kana) {
    const ComprehensionTestCharacterSimilarMaster* row =
        level.similars ? ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(level.similars->All(), kana) : nullptr;
    if (!row) throw Platform::InvalidOperationException("no look-alike row of " + kana);
    return *row;
}

// The search goes on behind the inserted text, so a newValue that contains oldValue is not
// replaced again: "ab" with a turned into aa gives "aab" and stops. oldValue must not be empty,
// since an empty text matches at every position.
std::string ReplaceEvery(std::string text, const std::string& oldValue, const std::string& newValue) {
    for (size_t at = text.find(oldValue); at != std::string::npos; at = text.find(oldValue, at + newValue.size())) text.replace(at, oldValue.size(), newValue);
    return text;
}

// Splitting into characters first makes the result a character position: ぬ in いぬ gives 1, where
// the UTF-8 byte offset would be 3. A name without the kana gives -1, which CheckPattern rules out
// beforehand.
int HideIndexInName(const std::string& name, const std::string& kana) { return HideIndexOf(Strings::SplitByOneCharacter(name), kana); }

}  // namespace

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Comes before any table is read or pattern drawn, so a review shows the stored question and
    // not a new one.
    if (auto review = ReviewedRecord<SetupData1>(setupData)) return *review;
    const Tables tables = GetTables();
    const Drawn drawn = DrawOne(tables, setupData);
    const ComprehensionTestCharacterFill1PatternMaster& pattern = *drawn.patterns.front();
    const ComprehensionTestCharacterSimilarMaster& similar = SimilarOf(drawn.level, pattern.CorrectCharacter());
    const std::string name = UsedCharacters::UnusedElementAtRandom(pattern.CommonSpriteNames());
    const CommonSpriteMaster* picture = PictureOfName(name);
    const int hideIndex = HideIndexInName(name, pattern.CorrectCharacter());
    const std::string wrong = Random::RandomElements(similar.SimilarCharacters(), 1).at(0);
    // Changes the first occurrence, the same one hideIndex points to: いぬ with the look-alike め
    // becomes いめ.
    const std::vector<std::string> wrongNames{Strings::ReplaceFirst(name, pattern.CorrectCharacter(), wrong)};
    std::vector<std::string> choices = Random::RandomElements2(wrongNames, name, 2);
    // The right name's place is known only after mixing, so it is searched for: in {いめ, いぬ} it is
    // 1. Were the name absent, the index would equal the list's size and the SetupData1
    // constructor would throw.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), name) - choices.begin());
    return SetupData1(correctIndex, std::move(choices), picture, hideIndex, pattern.IsKatakana());
}

SetupData2 SetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData2>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto [drawn, pictures, correctIndex] = DrawTwo(tables, setupData);
    const auto& patterns = drawn.patterns;
    std::vector<std::string> pairNames;
    std::vector<int> hideIndexes;
    for (size_t i = 0; i < patterns.size(); ++i) {
        const auto& pattern = *patterns[i];
        // Reads the name from the picture in the pattern's script, because PicturesOf searched by
        // the hiragana form.
        const std::string& right = pictures[i]->GetName(pattern.IsKatakana());
        // Unlike level 1, every occurrence is swapped: すすき with む for す becomes むむき. A wrong
        // spelling is made for both pictures, though the correct one's is dropped below.
        const std::string wrong = ReplaceEvery(right, pattern.CorrectCharacter(), Random::ElementAtRandom(SimilarOf(drawn.level, pattern.CorrectCharacter()).SimilarCharacters()));
        hideIndexes.push_back(HideIndexInName(right, pattern.CorrectCharacter()));
        // The picture at correctIndex keeps its right spelling and the other gets the wrong one.
        // With correctIndex 0, いぬ and ねこ could become いぬ and ぬこ.
        pairNames.push_back(static_cast<int>(i) == correctIndex ? right : wrong);
    }
    return SetupData2(correctIndex, pictures, std::move(pairNames), std::move(hideIndexes), patterns.front()->IsKatakana());
}

SetupData3 SetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData3>(setupData)) return *review;
    const Tables tables = GetTables();
    const Drawn drawn = DrawOne(tables, setupData);
    const ComprehensionTestCharacterFill1PatternMaster& pattern = *drawn.patterns.front();
    const std::string& kana = pattern.CorrectCharacter();
    const bool isKatakana = pattern.IsKatakana();
    // The choices have to include the kana itself, or the SetupData3 constructor throws.
    std::vector<std::string> choices = ComprehensionTestCharacterSimilarMasterExtensionMethods::GetChoiceCharacters(drawn.level.similars->All(), kana, 2);
    const std::vector<std::string>& names = pattern.CommonSpriteNames();
    // Here the unused thing is a picture, not a name: the catalogue is narrowed to pictures whose
    // name in the pattern's script is one of the pattern's names.
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(CommonSpriteMasterTable::DistinctAll(), [&](const CommonSpriteMaster& p) {
        return std::find(names.begin(), names.end(), p.GetName(isKatakana)) != names.end();
    });
    // A null means no picture was found, so the message names the table and pattern to look at.
    if (!picture) throw Platform::InvalidOperationException(tables.patternTable + ": pattern " + std::to_string(pattern.PatternId()) + ": no picture left");
    return SetupData3(picture, isKatakana, HideIndexOf(picture->GetNameCharacters(isKatakana), kana), kana, std::move(choices));
}

SetupData4 SetupDataCreator4::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData4>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto [drawn, pictures, correctIndex] = DrawTwo(tables, setupData);
    const auto& patterns = drawn.patterns;
    std::vector<std::string> hideCharacters, hideNames;
    std::vector<int> hideIndexes;
    for (size_t i = 0; i < patterns.size(); ++i) {
        const auto& pattern = *patterns[i];
        const std::string& name = pictures[i]->GetName(pattern.IsKatakana());
        // Hides the first occurrence, to agree with the index below: いぬ becomes い○ with index 1. A
        // second ぬ in the name would stay visible.
        hideNames.push_back(Strings::ReplaceFirst(name, pattern.CorrectCharacter(), "○"));
        hideIndexes.push_back(HideIndexInName(name, pattern.CorrectCharacter()));
        // Both kana are kept, and the record picks the asked one by correctIndex. No look-alike is
        // needed, so this level works with a blank look-alike table.
        hideCharacters.push_back(pattern.CorrectCharacter());
    }
    return SetupData4(correctIndex, pictures, std::move(hideCharacters), std::move(hideNames), std::move(hideIndexes), patterns.front()->IsKatakana());
}

}  // namespace MyProject::CharacterFill
