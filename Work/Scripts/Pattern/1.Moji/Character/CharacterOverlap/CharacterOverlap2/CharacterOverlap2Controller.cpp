/*
 * Runs a quiz in which the child finds every kana of a picture's name, drawn as an overlap, among
 * kana buttons. SetupAsync mixes the name's kana with others of the same script, records which
 * places are right and creates the overlap and the buttons. AnswerAsync then handles one tap at a
 * time, using m_correctIndices for what is still to be found and m_found for the buttons to
 * celebrate. Places in m_choices serve as button indices, so the list must not change order after
 * the shuffle.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/CharacterOverlap2/CharacterOverlap2Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::CharacterOverlap::CharacterOverlap2 {

PLATFORM_REGISTER_COMPONENT(CharacterOverlap2Controller, CharacterOverlap2Controller);

namespace {
// Compares whole strings, so a small kana and its full-size form count as different.
bool Contains(const std::vector<std::string>& list, const std::string& value) { return std::find(list.begin(), list.end(), value) != list.end(); }
}  // namespace

void CharacterOverlap2Controller::Validate(const CharacterOverlapText::Table& table, const std::string& tableName) {
    // Uses the shared check with the choice limit of this pattern.
    CharacterOverlapText::Validate(table, tableName, MAX_CHOICES);
}

Platform::Task<> CharacterOverlap2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkCharacterOverlap1Master& row = FindTaskRow(setupData);
    const int count = row.CharacterCount();
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_commonSpriteMaster = &PickPicture(row, setupData);
    m_name = m_commonSpriteMaster->GetNameCharacters(row.IsKatakana());

    std::vector<std::string> others;
    // Kana of the name are left out, so each filler button is a wrong answer. AnswerAsync judges
    // by the kana, and a filler that matched would be taken as right.
    for (const std::string& kana : row.IsKatakana() ? KatakanaUtils::Katakanas() : HiraganaUtils::Hiraganas())
        if (!Contains(m_name, kana)) others.push_back(kana);
    // The fillers make up the difference: with a ChoiceCount of 6 and a CharacterCount of 2, four
    // are drawn and the name adds two. Layout and buttons are counted by ChoiceCount, so the name
    // must have exactly CharacterCount kana for the numbers to agree.
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements(others, row.ChoiceCount() - count);
    // The name goes in whole, so a kana that occurs twice in it gets two buttons.
    m_choices.insert(m_choices.end(), m_name.begin(), m_name.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);
    // This must follow the shuffle, as it records places in the final order.
    m_correctIndices = CorrectIndices::Create(m_choices, [this](const std::string& kana) { return Contains(m_name, kana); });
    const CommonLayoutMaster* choiceLayout = CommonLayoutLoaderStatic::Load(row.ChoiceCount(), ColumnRowData(m_spriteButtonMaxColumn, m_spriteButtonMaxRow));

    // The overlap has to exist before a tap is handled, because AnswerAsync takes the button
    // colour from its texts.
    CreateOverlap(row, *m_commonSpriteMaster);
    m_characterButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_characterButtonSource.Get(), row.ChoiceCount(),
                                                                                   choiceLayout->GetLocalPositions(m_spriteButtonLayoutSpacing));
    ISetupWithButtonExtensionMethods::Setup(m_characterButtons, m_choices,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);

    setupData.SetRowTitle(row.IsKatakana() ? "katakana" : "hiragana", {});
    // Nothing is awaited above, so this statement is what makes the function a coroutine and gives
    // it a Task to return.
    co_return;
}

Platform::Task<> CharacterOverlap2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block("CharacterOverlap2.Answer");
    const std::string& kana = m_choices[static_cast<size_t>(index)];
    // The kana decides, not the index, so either button of a repeated kana counts as right.
    const bool isCorrect = Contains(m_name, kana);
    ClickableCharacterTextExtensionMethods::PlayTapped(this, button, kana, isCorrect, m_scene);
    // A wrong tap ends here and leaves m_correctIndices and m_found as they were, so progress is
    // kept.
    if (!isCorrect) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // A repeated kana's buttons both take the colour of its first text.
    const size_t first = static_cast<size_t>(std::find(m_name.begin(), m_name.end(), kana) - m_name.begin());
    // The search can't miss, because a wrong kana has already returned. The index is a place in
    // the name, so the texts must be in name order. In しんぶんし, either し gives 0 and either ん gives
    // 1.
    SetColorComponentExtensionMethods::SetColor2(button, m_overlap.texts[first]->color());
    // A found button may be tapped again; the test keeps it from being listed twice and animated
    // twice at the end.
    if (std::find(m_found.begin(), m_found.end(), button) == m_found.end()) m_found.push_back(button);
    // The index is the button's place in m_choices, the list the correct places were recorded
    // from. A true result ends this tap, and the reveal below runs only on false.
    if (m_correctIndices.Remove(index)) co_return;

    co_await CharacterOverlapText::RevealAsync(this, m_overlap.texts, m_correctCharacterTextLayoutSpacing, m_correctCharacterTextFontSize,
                                               m_workVoicePlayer.get(), *m_commonSpriteMaster);
    // The final animation covers every button found over all the taps, not just the last one.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_found);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The answer is reported only after the reveal and the delay, with the tap block still held.
    co_await m_scene->Answer();
}

}  // namespace MyProject::CharacterOverlap::CharacterOverlap2
