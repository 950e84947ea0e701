/*
 * Filters pictures by the length and kana of their names, checks task tables against that filter,
 * and turns a chosen picture into coloured texts lying on one another. A setup goes from
 * PickPicture to CreateFor, which picks a layout and the settings for the kana count and leaves
 * the cloning to Create. Texts and colours stay in the order of the name throughout, and
 * RevealAsync relies on that order to spread the kana into a readable row.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/Common/CharacterOverlapText.h"

#include <array>
#include <cmath>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"

namespace MyProject::CharacterOverlapText {

namespace {
// Two layouts per count: the kana lie close enough in both to overlap.
const std::array<const char*, 2>& LayoutNames(int characterCount) {
    // The outer index is the kana count less kMinCharacterCount, so 3 kana read entry 1. Raising
    // kMaxCharacterCount needs another pair here, or the index runs past the array.
    static const std::array<std::array<const char*, 2>, 3> names{{{"2_1_1_a1", "2_1_1_a2"}, {"3_1_2", "3_2_1"}, {"4_2_2_a1", "4_2_2_a2"}}};
    if (characterCount < kMinCharacterCount || characterCount > kMaxCharacterCount)
        throw Platform::ArgumentOutOfRangeException(std::to_string(characterCount) + " kana cannot be overlapped");
    return names[static_cast<size_t>(characterCount - kMinCharacterCount)];
}
}  // namespace

std::vector<const CommonSpriteMaster*> Candidates(bool isKatakana, int characterCount) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All()) {
        // The katakana test stands before the name is read, so a picture without a katakana name
        // is skipped before that script is asked for.
        if (picture.IsIndependent() || (isKatakana && !picture.HasKatakanaName())) continue;
        if (static_cast<int>(picture.GetNameCharacters(isKatakana).size()) != characterCount) continue;
        if (picture.HasSmallCharacterName(isKatakana) || picture.HasDakutenOrHandakuten(isKatakana) || picture.HasProlongedSoundMark(isKatakana)) continue;
        // The list holds addresses of the table's pictures, not copies, so it must not outlive
        // them.
        out.push_back(&picture);
    }
    return out;
}

void Validate(const Table& table, const std::string& tableName, int maxChoices) {
    for (const WorkCharacterOverlap1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.CharacterCount() < kMinCharacterCount || row.CharacterCount() > kMaxCharacterCount)
            throw Platform::InvalidOperationException(where + std::to_string(row.CharacterCount()) + " kana cannot be overlapped");
        // With 3 kana and maxChoices 8, a row may have 3 to 8 choices; 2 could not show the whole
        // name and 9 would exceed the screen's places.
        if (maxChoices > 0 && (row.ChoiceCount() < row.CharacterCount() || row.ChoiceCount() > maxChoices))
            throw Platform::InvalidOperationException(where + std::to_string(row.ChoiceCount()) + " choices do not hold the kana or do not fit the screen");
        if (Candidates(row.IsKatakana(), row.CharacterCount()).empty())
            throw Platform::InvalidOperationException(where + "no picture has a name of " + std::to_string(row.CharacterCount()) + " kana");
    }
}

const CommonLayoutMaster& PickLayout(int characterCount) {
    static constexpr int kIndexes[] = {0, 1};
    const std::string name = LayoutNames(characterCount)[static_cast<size_t>(UsedValuesStatic::Get(kIndexes))];
    for (const CommonLayoutMaster& layout : CommonLayoutMasterTable::All())
        if (layout.FileName() == name) return layout;
    // Validate does not look at layouts, so a name absent from the layout table first shows up
    // here, during a task's setup.
    throw Platform::InvalidOperationException("no common layout " + name);
}

Overlap Create(Platform::TextMesh* source, const std::vector<std::string>& name, const CommonLayoutMaster& layout, float spacing, float fontSize,
               const std::vector<CommonSpriteColorType>& colorTypes) {
    // The layout stands on its side or not; only the places turn, the kana stay upright.
    const bool isTurned = Sorvel::RandomUtils::FalseOrTrue();
    std::vector<glm::vec2> positions;
    // The quarter turn maps (2, 1) to (-1, 2). Turning the positions rather than the clones is
    // what leaves the kana upright.
    for (glm::vec2 p : layout.GetLocalPositions(spacing)) positions.push_back(isTurned ? glm::vec2(-p.y, p.x) : p);
    // The places are shuffled, not the name or the texts, so text i keeps showing kana i while its
    // place gives no hint of the reading order.
    Sorvel::EnumerableExtensionMethods::Shuffle(positions);
    Overlap overlap;
    // Entry i is the colour of text i, and callers look a kana's colour up by that index. The size
    // of colorTypes is not checked here; CreateFor does that before calling.
    overlap.colorTypes = Sorvel::EnumerableExtensionMethods::RandomElements(colorTypes, static_cast<int>(name.size()));
    const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetColors(overlap.colorTypes);
    overlap.texts = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, static_cast<int>(name.size()), positions);
    for (size_t i = 0; i < overlap.texts.size(); ++i) {
        overlap.texts[i]->SetText(name[i]);
        overlap.texts[i]->SetColor(colors[i]);
        overlap.texts[i]->SetFontSize(fontSize);
    }
    return overlap;
}

const CommonSpriteMaster& PickPicture(const WorkCharacterOverlap1Master& row, const std::string& tableName) {
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(Candidates(row.IsKatakana(), row.CharacterCount()));
    // Candidates is empty when no name fits the row. Validate rejects such rows, so a checked
    // table should not get here.
    if (!picture) throw Platform::InvalidOperationException(tableName + " task " + std::to_string(row.TaskId()) + ": no picture");
    return *picture;
}

Overlap CreateFor(Platform::TextMesh* source, const WorkCharacterOverlap1Master& row, const CommonSpriteMaster& picture,
                  const std::vector<CommonSpriteColorType>& colorTypes, const std::vector<float>& spacings, const std::vector<float>& fontSizes) {
    const int count = row.CharacterCount();
    // Two kana use entry 0 and four use entry 2, so serving all counts takes three entries in each
    // list. A count below 2 wraps round to a huge unsigned value, which the size test below also
    // rejects.
    const size_t at = static_cast<size_t>(count - kMinCharacterCount);
    if (at >= spacings.size() || at >= fontSizes.size() || colorTypes.size() < static_cast<size_t>(count))
        throw Platform::InvalidOperationException("no spacing, font size or colours for " + std::to_string(count) + " overlapped kana");
    // The picture must come from Candidates for this same row: only then does its name have
    // exactly count kana to match the layout and the colours.
    return Create(source, picture.GetNameCharacters(row.IsKatakana()), PickLayout(count), spacings[at], fontSizes[at], colorTypes);
}

Platform::Task<> RevealAsync(const Platform::Component* owner, const std::vector<Platform::TextMesh*>& texts, float rowSpacing, float fontSize,
                             IWorkVoicePlayer* voicePlayer, const CommonSpriteMaster& picture) {
    // Texts come in name order, so giving text i the row's place i makes the name readable. The
    // references passed in are read again after the waits, so the caller must keep the list and
    // the picture alive until the task ends.
    const std::vector<glm::vec2> row = LayoutPositionCalculator::GetPositions(static_cast<int>(texts.size()), rowSpacing);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    Platform::Sequence sequence = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(texts), row);
    // Joined to the sequence, the font size changes while the kana slide instead of afterwards.
    // Each lambda copies the pointer, since it runs after the loop variable is gone.
    for (Platform::TextMesh* text : texts)
        sequence.Join(Platform::To([text] { return text->fontSize(); }, [text](float size) { text->SetFontSize(size); }, fontSize,
                                   SequenceExtensionMethods::LAYOUT_DURATION)
                          .SetEase(Platform::Ease::OutCubic));
    // Waiting here keeps the hops from starting while the layout tween is still moving the same
    // texts.
    co_await TweenAddToExtensionMethods::AddTo(sequence, owner);
    std::vector<const Platform::Component*> hops(texts.begin(), texts.end());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(hops, voicePlayer, picture);
}

}  // namespace MyProject::CharacterOverlapText
