/*
 * Sets up a coin question and judges the taps on it. SetupAsync draws a row, gets its two spoken
 * amounts, loads the voices, then lays out the coins and wires the buttons. A tap on an answer
 * button starts AnswerAsync, which compares its index with m_correctIndex. A wrong tap reports a
 * miss and returns; the right one shows and reads the amount before it reports the answer to the
 * scene.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/MoneyCoinListenSelect1/MoneyCoinListenSelect1Controller.h"

#include <utility>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListenRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListeningRowClasses.h"

namespace MyProject::MoneyCoinListenSelect::MoneyCoinListenSelect1 {

PLATFORM_REGISTER_COMPONENT(MoneyCoinListenSelect1Controller, MoneyCoinListenSelect1Controller);

namespace {
// Column count of the coin grid: seven coins fill two rows of three and leave one coin in a third
// row.
constexpr int kCoinsPerRow = 3;
}  // namespace

Platform::Task<> MoneyCoinListenSelect1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy: the caller's record need not outlive the voice load, and the title is set after it.
    const WorkMixPatternSetupData data = setupData;
    const auto drawn = ListenRows::DrawPattern<WorkTaskPatternMaster, WorkMoneyCoinListen1PatternMaster>(data, ListenRows::MoneyFault);
    // Reached through drawn, a local kept in the coroutine frame, because the row is still read
    // after the voice load.
    const WorkMoneyCoinListen1PatternMaster& row = drawn.row;
    m_scene = data.WorkMixScene();
    const ListenRows::MoneyChoices choice = ListenRows::DrawMoneyChoices(row);
    // The same index counts in choice.sets, in m_voices and in both button columns: with
    // rightIndex 1, the lower answer button is the right one.
    m_correctIndex = choice.rightIndex;
    // The loop below appends, so voices left from an earlier setup would shift the indexes of the
    // new choices.
    m_voices.clear();
    for (const std::vector<int>& set : choice.sets) m_voices.push_back(MoneyCoinVoicePlayer::GetVoiceFileNames(set));

    m_pair = ListenSelectPair::Clone(m_listenButtonSource.Get(), m_answerButtonSource.Get(), m_layoutSpacing);
    // One flat list for a single load, while m_voices stays grouped by choice for the listen
    // buttons and the final reading. Choices of 2 and 3 files give a list of 5.
    std::vector<std::string> all;
    for (const auto& voices : m_voices) all.insert(all.end(), voices.begin(), voices.end());
    co_await VoicePlayer::LoadAsync(this, std::move(all));

    const std::vector<const MoneyMaster*> coins = MoneyMasterTable::FindByValues(row.CorrectValues());
    m_coins = CloneExtensionMethods::Clone(m_moneyCoinSpriteRendererSource.Get(), static_cast<int>(coins.size()), kCoinsPerRow,
                                           m_moneyCoinLayoutSpacing);
    // One clone was made for each coin found, so clone k takes the sprite of coin k.
    for (size_t k = 0; k < m_coins.size(); ++k) m_coins[k]->SetSprite(m_moneySpriteSetting.SharedSprite(coins[k]->GetMoneyType()));
    m_nameText->SetText(std::to_string(row.CorrectValue()) + data.Row().String("amount_suffix"));
    // The text is the answer itself, so it stays invisible until AnswerAsync fades it in.
    m_nameText->SetAlpha(0.0f);
    // The click callback does not wait for the answer: it starts the task and lets it run on by
    // itself.
    m_pair.Setup(m_scene, m_voices, [this](int i) { AnswerAsync(i).Forget(); });
    data.SetRowTitle({});
}

Platform::Task<> MoneyCoinListenSelect1Controller::AnswerAsync(int index) {
    // Held as a local of the coroutine, so it lasts through the waits below and ends when the
    // function returns on either path.
    auto block = TapBlocker::Block("MoneyCoinListenSelect1.Answer");
    ButtonEvent* button = m_pair.answerButtons.at(static_cast<size_t>(index));
    const bool isCorrect = index == m_correctIndex;
    // Reading and motion still running from listening or an earlier tap are stopped first, so that
    // the new feedback does not run on top of them.
    m_workVoicePlayer->Stop();
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(m_nameText.Get());
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(button);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_coins);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(button);
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_coins);
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_nameText.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_coins);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Here index equals m_correctIndex, so the voices read out are those of the right amount.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_nameText.Get(), m_workVoicePlayer.Get(), m_voices.at(static_cast<size_t>(index)));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_coins);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene learns of the answer only after the reading and both pauses.
    co_await m_scene->Answer();
}

}  // namespace MyProject::MoneyCoinListenSelect::MoneyCoinListenSelect1
