/*
 * Runs a task in which the child picks the kana that turns the first word into the second.
 * SetupAsync looks up the task row, picks one of its patterns, loads both pictures, fills the
 * texts and wires the choice buttons, each of which leads into AnswerAsync. m_pattern, m_pictures
 * and m_choices are set once there and read again on every tap, so they must be in place before
 * the buttons are wired. Setup uses pictures and positions without testing them and leans on the
 * rules that Validate states.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterTransform/CharacterTransform1/CharacterTransform1Controller.h"

#include <algorithm>
#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/WorkCharacterTransform1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterTransform1Controller, CharacterTransform1Controller);

using Controller = CharacterTransform1Controller;
using Sorvel::StringExtensionMethods::SplitByOneCharacter;

namespace {

// Puts a split word back together, so that Validate can compare it with a whole word after taking
// one character out.
std::string Join(const std::vector<std::string>& characters) {
    std::string out;
    for (const std::string& c : characters) out += c;
    return out;
}
}  // namespace

// Adds an entry even when the lookup finds nothing, so positions stay in step with Names().
// Validate needs that to report the name that failed.
std::vector<const CommonSpriteMaster*> Controller::Pictures(const WorkCharacterTransform1PatternMaster& pattern) {
    std::vector<const CommonSpriteMaster*> out;
    for (const std::string& name : pattern.Names()) out.push_back(CommonSpriteMasterExtensionMethods::FindByName(CommonSpriteMasterTable::DistinctAll(), name));
    return out;
}

// Covers the kana in the overriding spelling, not in Name2(), so HideIndex must fit that spelling
// too.
std::string Controller::HiddenName(const WorkCharacterTransform1PatternMaster& pattern) {
    return CharacterPictureMaze::HoleAt(pattern.OverrodeNames()[1], pattern.HideIndex());
}

// Keeps the first occurrence of each kana in the row's order. With か correct and き, か, き, く
// listed, the result is き, く.
std::vector<std::string> Controller::WrongCharacters(const WorkCharacterTransform1PatternMaster& pattern) {
    std::vector<std::string> out;
    for (const std::string& c : pattern.IncorrectCharacters())
        if (c != pattern.CorrectCharacter() && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return out;
}

// Checks the whole pattern table before the first task row, so a broken pattern throws even when
// no task refers to it.
void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns) {
    for (const WorkCharacterTransform1PatternMaster& pattern : patterns) {
        const std::string where = tableName + " pattern " + std::to_string(pattern.PatternId()) + ": ";
        const std::vector<const CommonSpriteMaster*> pictures = Pictures(pattern);
        for (size_t i = 0; i < pictures.size(); ++i)
            if (!pictures[i]) throw Platform::InvalidOperationException(where + "no picture named " + pattern.Names()[i]);
        // HideIndex counts characters, not bytes, so both spellings are split before it serves as
        // a position. They may differ in length, and the index has to fit each of them.
        const std::vector<std::string> name2 = SplitByOneCharacter(pattern.Name2());
        const std::vector<std::string> shown2 = SplitByOneCharacter(pattern.OverrodeNames()[1]);
        // A negative HideIndex becomes a huge value in this cast, which is why the signed original
        // is tested as well before index is used.
        const auto index = static_cast<size_t>(pattern.HideIndex());
        if (pattern.HideIndex() < 0 || index >= name2.size() || index >= shown2.size())
            throw Platform::InvalidOperationException(where + "no kana " + std::to_string(pattern.HideNumber()) + " in " + pattern.OverrodeNames()[1]);
        // With すいか as Name2, いか as Name1 and index 0, taking out す leaves いか and the pattern
        // passes. Index 1 would leave すか and throw.
        std::vector<std::string> without = name2;
        without.erase(without.begin() + static_cast<long>(index));
        // Otherwise no kana of the choices would turn the left word into the right one.
        if (Join(without) != pattern.Name1())
            throw Platform::InvalidOperationException(where + pattern.Name2() + " is not " + pattern.Name1() + " with one kana more");
        // Counts what is left after repeats and the correct kana are dropped. Five listed kana
        // with one repeat still give the four needed beside the correct one; with two repeats they
        // give three and throw.
        if (WrongCharacters(pattern).size() < CHOICE_COUNT - 1)
            throw Platform::InvalidOperationException(where + "fewer than " + std::to_string(CHOICE_COUNT - 1) + " wrong kana");
    }
    // A task needs at least one id to pick from, and each id must resolve, because SetupAsync
    // dereferences the pattern it finds without a null test.
    for (const WorkTaskPatternMaster& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no pattern ids");
        for (int id : row.PatternIds())
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id))
                throw Platform::InvalidOperationException(where + "no pattern " + std::to_string(id));
    }
}


Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Must be set before the row lookup below, since the validation callback reads m_patterns
    // through this.
    m_patterns = &setupData.Tables().Get<WorkCharacterTransform1PatternMaster>("pairs");
    const WorkTaskPatternMaster& row = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [this](const Table& table, const std::string& name) { Validate(table, name, *m_patterns); });
    // m_pattern points into the pattern table and is not a copy, so AnswerAsync depends on the
    // table outliving the task.
    m_pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(m_patterns->All(), UsedPatternIds::GetUnusedPatternId(row));
    m_pictures = Pictures(*m_pattern);

    // A button reports only its position and itself, so the kana are kept in m_choices for
    // AnswerAsync to look up. The number of clones comes from the same list, which gives each
    // button an entry.
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements2(WrongCharacters(*m_pattern), m_pattern->CorrectCharacter(), CHOICE_COUNT);
    std::vector<ClickableCharacterText*> buttons =
        CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_choices.size()), m_textButtonLayoutSpacing);
    // Taken from the second picture, the one the child has to complete. It may be null, and the
    // title then gets an empty name and voice.
    const CommonSpriteCategoryMaster* category = m_pictures[1]->CategoryMaster();

    // The loadables keep the order of m_pictures, so sprites[0] belongs to the first word and
    // sprites[1] to the second.
    const std::vector<const ILoadableSprite*> loadables(m_pictures.begin(), m_pictures.end());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadables, this);
    m_defaultSpriteRenderer->SetSprite(sprites[0]);
    // The covered and the solved renderer get the same sprite. On a correct answer the covered one
    // fades out and the other stays.
    m_hiddenSpriteRenderer->SetSprite(sprites[1]);
    m_correctSpriteRenderer->SetSprite(sprites[1]);

    m_defaultNameText->SetText(m_pattern->OverrodeNames()[0]);
    m_hiddenNameText->SetText(HiddenName(*m_pattern));
    m_correctNameText->SetText(m_pattern->OverrodeNames()[1]);
    // The two forms of the second word are never active together: the one with the hole shows
    // first, and AnswerAsync swaps them.
    m_hiddenNameText->GetNode()->SetActive(true);
    m_correctNameText->GetNode()->SetActive(false);

    // Wired only after the load has finished, so a tap cannot reach AnswerAsync while sprites or
    // texts are still unset.
    ISetupWithButtonExtensionMethods::Setup(buttons, m_choices, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);

    setupData.SetRowTitle({{"category", category ? category->Name() : std::string(), category ? category->VoiceFileName() : std::string()}});
}

Platform::Task<> Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // The block is a local of the coroutine, so it lasts across the awaits below until the method
    // returns, and a second tap cannot start another answer meanwhile.
    auto block = TapBlocker::Block("CharacterTransform1.Answer");
    const std::string& character = m_choices[static_cast<size_t>(index)];
    const bool isCorrect = character == m_pattern->CorrectCharacter();
    // The spoken title is stopped first so that it does not run over the kana played next.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    VoiceUtils::Play(this, character, nullptr);
    SeTypeExtensionMethods::Play(isCorrect);
    for (const Platform::Component* target : std::vector<const Platform::Component*>{m_defaultSpriteRenderer.Get(), m_hiddenSpriteRenderer.Get(),
                                                                                     m_correctSpriteRenderer.Get(), button})
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(target, isCorrect);
    // A miss leaves the texts, pictures and buttons as they were and ends the block on return, so
    // the child can try another kana.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_hiddenSpriteRenderer.Get());
    m_hiddenNameText->GetNode()->SetActive(false);
    m_correctNameText->GetNode()->SetActive(true);
    // The correct text holds the overriding spelling, so HideIndex points at the kana just
    // uncovered: index 0 in すいか scales す.
    CharTweenerScaleExtensionMethods::PlayCharTweenerScale(m_correctNameText.Get(), m_pattern->HideIndex());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);

    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The row's own voice file wins unless it is empty or only white space; otherwise the second
    // picture's voice is used.
    const std::string voice = Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(m_pattern->OverrideVoiceFileName2())
                                  ? m_pattern->OverrideVoiceFileName2()
                                  : m_pictures[1]->VoiceFileName();
    // Awaited, so the picture's hop and the answer below wait until the word has finished jumping.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_correctNameText.Get(), m_workVoicePlayer.get(), voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_correctSpriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
