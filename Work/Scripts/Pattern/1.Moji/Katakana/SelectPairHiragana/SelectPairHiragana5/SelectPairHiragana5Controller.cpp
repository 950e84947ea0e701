/*
 * Shows one kana of the task row and has the same reading written by hand in the other script.
 * SetupAsync draws the sample, derives the answer from it, and fills captions, title and sample
 * text from that one choice of script. It then awaits the drawing component, which receives
 * PlayCorrectAsync as a callback. The texts and the setup data are members because the button and
 * that callback read them later.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairHiragana/SelectPairHiragana5/SelectPairHiragana5Controller.h"

#include <limits>
#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/Common/KanaPairDraw.h"

namespace MyProject::SelectPairHiragana5 {

PLATFORM_REGISTER_COMPONENT(SelectPairHiragana5Controller, SelectPairHiragana5Controller);

namespace Kana = Sorvel::StringHiraganaKatakanaExtensionMethods;

Platform::Task<> SelectPairHiragana5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    // At least one kana is required, and the maximum of size_t means no upper limit: the row's
    // kana share one text here and need no panel of their own.
    const WorkKatakanaLevel3Master& row = KanaPairDraw::TaskRow(setupData, 1, std::numeric_limits<size_t>::max());
    const std::vector<std::string> characters = KanaPairDraw::Characters(row);
    m_beforeCharacter = UsedCharacters::UnusedElementAtRandom(characters);
    // The sample's script settles all the rest. For ア the answer is あ, isAnswerKatakana is false,
    // the captions are "katakana_name" before and "hiragana_name" after, and the title is
    // "hiragana".
    const bool isSampleKatakana = KatakanaUtils::IsKatakana(m_beforeCharacter);
    m_afterCharacter = isSampleKatakana ? Kana::ToHiragana(m_beforeCharacter) : Kana::ToKatakana(m_beforeCharacter);
    const bool isAnswerKatakana = !isSampleKatakana;
    // Every kana of the row competes with the answer, so a neighbour of the row is not taken for it.
    m_candidates = Kana::ToHiragana(characters);

    // The lambda reads the members when the button is clicked, so it holds no reference to the
    // setupData parameter.
    m_characterButton->SetOnClick([this] { VoiceUtils::Play(this, m_beforeCharacter, m_setupData->WorkMixScene()); });
    m_beforeCharacterText->SetText(m_beforeCharacter);
    m_afterCharacterText->SetText(m_afterCharacter);
    std::string joined;
    for (const std::string& kana : m_candidates) joined += kana;
    m_sampleText->SetText(joined);
    const WorkRow& workRow = setupData.Row();
    m_beforeHeaderText->SetText(workRow.String(isAnswerKatakana ? "hiragana_name" : "katakana_name"));
    m_afterHeaderText->SetText(workRow.String(isAnswerKatakana ? "katakana_name" : "hiragana_name"));

    setupData.SetRowTitle(isAnswerKatakana ? "katakana" : "hiragana", {});
    // Passes the member copy, which outlives any suspension of this coroutine; the caller's
    // reference is not touched after this point.
    co_await m_drawCharacterComponent->SetupAsync(*m_setupData, m_afterCharacter, m_candidates, [this] { return PlayCorrectAsync(); }, false, false);
}

Platform::Task<> SelectPairHiragana5Controller::PlayCorrectAsync() {
    m_questionText->GetNode()->SetActive(false);
    m_tweenScaleOneShot2->PlayTween();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_afterCharacterText.Get());
    // Not awaited, so the voice runs alongside the animations. The sample is spoken, which has the
    // same reading as the answer.
    VoiceUtils::Play(this, m_beforeCharacter, m_setupData->WorkMixScene());
    // The returned task ends after this pause, so whoever awaits it goes on once the feedback has
    // had its time.
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::SelectPairHiragana5
