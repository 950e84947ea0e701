/*
 * Runs a task in which three words each show a circle in place of one shared kana, and reveals
 * that kana once it has been written. SetupAsync draws three different words from a pattern row,
 * loads their pictures, lays out one text per character and then hands the kana and a callback to
 * the drawing canvas. The callback leads to PlayCorrectAsync, which finds the circles again
 * through m_characterTexts and m_blankIndexes, so both are filled before the canvas is set up.
 * Validate checks the rows so that each random draw has a word left to take.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/EmptyCharacter/EmptyCharacter1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTraceMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceInComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject::EmptyCharacter::EmptyCharacter1 {

PLATFORM_REGISTER_COMPONENT(EmptyCharacter1Controller, EmptyCharacter1Controller);

namespace {

constexpr const char* kCircle = "○";
// The blank's stand-in while the word is built: no name holds it.
constexpr const char* kBlankMark = "x";

using Words = std::vector<std::string>;

// Scans the picture table in order and returns the first row whose name in the chosen script
// equals the whole word, or nullptr. If two rows share a name, the earlier one is used by the
// check and by the setup alike.
const CommonSpriteMaster* PictureNamed(const std::string& word, bool isKatakana) {
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All())
        if (picture.GetName(isKatakana) == word) return &picture;
    return nullptr;
}

// Tells whether a draw that must avoid a and b still has a word to take. Passing the same word
// twice excludes just that one, and an empty list gives false. For {A, B}, excluding A and A
// leaves B, while excluding A and B leaves nothing.
bool HasOtherThan(const Words& words, const std::string& a, const std::string& b) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return w != a && w != b; });
}

// Throws at the first broken rule, with where put in front of the message. The script of the kana
// decides which of a picture's names the words are compared with, so a word written in the other
// script is refused unless a picture has that very name.
void CheckPattern(const WorkEmptyCharacter1PatternMaster& pattern, const std::string& where) {
    const std::string& kana = pattern.Character();
    if (Sorvel::StringExtensionMethods::SplitByOneCharacter(kana).size() != 1) throw Platform::InvalidOperationException(where + "the kana is not one kana");
    const bool isKatakana = KatakanaUtils::IsKatakana(kana);
    for (const Words* words : {&pattern.Text1(), &pattern.Text2(), &pattern.Text3()}) {
        if (words->empty()) throw Platform::InvalidOperationException(where + "a picture has no words");
        for (const std::string& word : *words) {
            if (word.find(kana) == std::string::npos) throw Platform::InvalidOperationException(where + word + " does not hold " + kana);
            if (!PictureNamed(word, isKatakana)) throw Platform::InvalidOperationException(where + word + " names no picture");
        }
    }
    // Each draw takes a word different from those drawn before, whichever they were.
    for (const std::string& first : pattern.Text1()) {
        // All outcomes are tried, not one sample draw. With Text1 {A}, Text2 {A, B} and Text3 {A,
        // B}, the second draw can only be B, which leaves nothing for the third, so the pattern is
        // refused.
        if (!HasOtherThan(pattern.Text2(), first, first)) throw Platform::InvalidOperationException(where + "no second word besides " + first);
        for (const std::string& second : pattern.Text2())
            if (second != first && !HasOtherThan(pattern.Text3(), first, second))
                throw Platform::InvalidOperationException(where + "no third word besides " + first + " and " + second);
    }
}

}  // namespace

// Counts characters, not bytes, so the result can index the text objects of the word directly.
// When the kana occurs more than once, the first place counts, matching the one that ReplaceFirst
// blanks in SetupAsync.
int EmptyCharacter1Controller::BlankIndex(const std::vector<std::string>& characters, const std::string& kana) {
    const auto it = std::find(characters.begin(), characters.end(), kana);
    if (it == characters.end()) throw Platform::InvalidOperationException("the word holds no " + kana);
    return static_cast<int>(it - characters.begin());
}

void EmptyCharacter1Controller::Validate(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tableName,
                                         const MasterTableObject<WorkEmptyCharacter1PatternMaster>& patterns) {
    // Has to come first: the loop below dereferences the row found for each id, which needs every
    // id to have one.
    TaskPatternRows::Validate(tasks, tableName, patterns);
    for (const WorkTaskPatternMaster& task : tasks)
        for (int id : task.PatternIds())
            CheckPattern(*TaskPatternRows::Find(patterns, id),
                         tableName + " task " + std::to_string(task.TaskId()) + ", pattern " + std::to_string(id) + ": ");
}

Platform::Task<> EmptyCharacter1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The loops below index both lists up to WORD_COUNT, so a wrong count stops the setup before
    // anything is created.
    if (m_wordTextParents.size() != WORD_COUNT || m_spriteRenderers.size() != WORD_COUNT)
        throw Platform::InvalidOperationException("EmptyCharacter1: the screen needs three words and three pictures");
    IWorkMixScene* scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, scene);

    const auto& patterns = setupData.Tables().Get<WorkEmptyCharacter1PatternMaster>("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& path) { Validate(tasks, path, patterns); });
    const WorkEmptyCharacter1PatternMaster& pattern = *TaskPatternRows::Find(patterns, UsedPatternIds::GetUnusedPatternId(task));
    m_kana = pattern.Character();
    const bool isKatakana = KatakanaUtils::IsKatakana(m_kana);

    // Each draw excludes the words already taken, so the three differ even where the lists
    // overlap. The order matches the one CheckPattern walks through; drawing in another order
    // could reach a dead end it has not looked at.
    const std::string first = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pattern.Text1());
    const std::string second = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(pattern.Text2(), first);
    const std::string third = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(pattern.Text3(), first, second);
    m_words = {first, second, third};

    std::vector<std::vector<std::string>> characters;
    size_t maxLength = 0;
    std::vector<const CommonSpriteMaster*> pictures;
    for (const std::string& word : m_words) {
        characters.push_back(Sorvel::StringExtensionMethods::SplitByOneCharacter(word));
        maxLength = std::max(maxLength, characters.back().size());
        const CommonSpriteMaster* picture = PictureNamed(word, isKatakana);
        if (!picture) throw Platform::InvalidOperationException("EmptyCharacter1: no picture named " + word);
        pictures.push_back(picture);
    }
    // One row of positions is computed for the longest word and shared by all three. For lengths
    // 2, 4 and 3 there are four slots, and the two-character word takes the first two, so the
    // spacing and the starting slot are the same in each word.
    const std::vector<glm::vec2> slots =
        LayoutPositionCalculator::GetPositions(static_cast<int>(maxLength), m_characterTextSource->fontSize() * 0.1f);
    const std::string circle = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, kCircle);

    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> load = CommonSpriteLoader::LoadAsyncFromMasters(this, pictures);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await load;
    // Sprites are matched to words by index alone, so pictures must be filled in the order of
    // m_words.
    for (int i = 0; i < WORD_COUNT; ++i) m_spriteRenderers[static_cast<size_t>(i)]->SetSprite(sprites.at(static_cast<size_t>(i)));

    // Emptied first because the loop appends; entries left from an earlier setup would shift the
    // word indexes.
    m_characterTexts.clear();
    m_blankIndexes.clear();
    for (int i = 0; i < WORD_COUNT; ++i) {
        const std::vector<std::string>& word = characters[static_cast<size_t>(i)];
        // The mark is a single character, so the masked word splits into as many pieces as the
        // original and the indexes agree. For さくら with く the pieces are さ, x, ら, and the blank
        // index is 1. In もも with も only the first is blanked, and the second stays readable.
        const std::vector<std::string> masked = Sorvel::StringExtensionMethods::SplitByOneCharacter(
            Sorvel::StringExtensionMethods::ReplaceFirst(m_words[static_cast<size_t>(i)], m_kana, kBlankMark));
        const std::vector<glm::vec2> positions(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(word.size()));
        std::vector<Platform::TextMesh*> texts = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
            m_characterTextSource.Get(), m_wordTextParents[static_cast<size_t>(i)].Get(), positions);
        // The circle is put in after the split because it carries a colour tag, whose characters
        // would otherwise be split up as well.
        for (size_t c = 0; c < texts.size(); ++c) texts[c]->SetText(masked[c] == kBlankMark ? circle : masked[c]);
        m_characterTexts.push_back(std::move(texts));
        m_blankIndexes.push_back(BlankIndex(word, m_kana));
    }

    setupData.SetRowTitle(isKatakana ? "katakana" : "hiragana", {});
    std::function<Platform::Task<>()> onCorrect = [this] { return PlayCorrectAsync(); };
    // The canvas gets the callback only now, when the texts and blank indexes that
    // PlayCorrectAsync reads are complete.
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(setupData, m_kana, {m_kana}, onCorrect, false, false);
    co_await canvas;

    std::vector<const Platform::Component*> words;
    // The components are collected in the order of the word parents, and the entrance starts only
    // after the canvas has finished its setup.
    for (const auto& parent : m_wordTextParents) words.push_back(parent->GetComponent<TweenSequenceInComponent>());
    TweenSequenceInExtensionMethods::TweenSequenceIn(words);
}

Platform::Task<> EmptyCharacter1Controller::PlayCorrectAsync() {
    // The running voice is stopped first so that it does not sound over the kana.
    m_workVoicePlayer->Stop();
    VoiceUtils::Play(this, m_kana, nullptr);
    for (int i = 0; i < WORD_COUNT; ++i) {
        // The kana goes where its circle stands, whatever the place of the kana in the word.
        Platform::TextMesh* revealed = m_characterTexts[static_cast<size_t>(i)].at(static_cast<size_t>(m_blankIndexes[static_cast<size_t>(i)]));
        // Replacing the text also removes the circle's colour tag, and the red is then set on the
        // text object itself.
        revealed->SetText(m_kana);
        CommonSpriteColorTypeExtensionMethods::SetColor(*revealed, CommonSpriteColorType::RED);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(revealed);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(revealed);
    }
    // White is the neutral tint, so the pictures end in their own colours. The tweens are not
    // awaited and run during the delays below; a m_colorDuration longer than both delays would
    // outlast this task.
    for (const auto& renderer : m_spriteRenderers)
        Platform::SetLink(Platform::DOColor(renderer.Get(), Platform::Color(1, 1, 1, 1), m_colorDuration).SetEase(m_colorEase), this);
    Platform::Task<> delay = WorkMixConst::DelayCorrectSeconds(this);
    co_await delay;
    Platform::Task<> shortDelay = WorkMixConst::DelayCorrectSecondsShort(this);
    co_await shortDelay;
}

}  // namespace MyProject::EmptyCharacter::EmptyCharacter1
