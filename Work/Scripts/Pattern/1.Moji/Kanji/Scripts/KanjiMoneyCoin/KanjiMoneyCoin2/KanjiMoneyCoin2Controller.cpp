/*
 * Asks for the kanji name of a pictured money among several name buttons and judges each tap.
 * SetupAsync stores the asked money and the shuffled choices, then makes one button per choice, so
 * a button's index is also its index in m_choices. AnswerAsync looks the tapped money up by that
 * index: a miss ends the routine and leaves the buttons open for another try, while the right name
 * goes on to the scene's answer.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin2/KanjiMoneyCoin2Controller.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/Common/KanjiMoneyTask.h"

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin2 {

PLATFORM_REGISTER_COMPONENT(KanjiMoneyCoin2Controller, KanjiMoneyCoin2Controller);

namespace {
// Wrong names beside the right one: 2 wrong and 1 asked make three buttons.
constexpr int kWrongCount = 2;
}  // namespace

Platform::Task<> KanjiMoneyCoin2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMoneyCoin1Master& row = KanjiMoneyTask::TaskRow(setupData);
    // Kept as a pointer because AnswerAsync later compares the tapped choice with it by address.
    m_asked = &KanjiMoneyTask::AskedMoney(row);
    m_choices = KanjiMoneyTask::Choices(row, *m_asked, kWrongCount);
    KanjiMoneyTask::SetupPicture(m_spriteButton.Get(), m_moneySpriteSetting, *m_asked, m_workVoicePlayer);

    // The count comes from the choices actually drawn, so there is no button without a money
    // behind it.
    std::vector<KanjiRubyButton*> buttons = CloneExtensionMethods::Clone(m_kanjiRubyButtonSource.Get(), static_cast<int>(m_choices.size()), 1,
                                                                         m_textButtonLayoutSpacing);
    for (size_t i = 0; i < buttons.size(); ++i) {
        KanjiRubyButton* button = buttons[i];
        // The index and the button are captured by value, since both loop variables are gone by
        // the time of a tap.
        button->Setup(m_choices[i]->KanjiRubyDatas(), [this, i, button] { AnswerAsync(i, button).Forget(); });
    }
    setupData.SetRowTitle({});
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(buttons, true);
    co_return;
}

Platform::Task<> KanjiMoneyCoin2Controller::AnswerAsync(size_t index, KanjiRubyButton* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // For choices 10, 100, 50 with 100 asked, a tap on the middle button gives index 1 and is
    // right; index 0 or 2 is a miss.
    const MoneyMaster* chosen = m_choices.at(index);
    // Compares addresses, not values, so m_asked and the choices must point to the same money
    // rows.
    const bool isCorrect = chosen == m_asked;
    SeTypeExtensionMethods::Play(isCorrect);
    // The chosen name is read to its end before picture and button react, for a wrong name too, so
    // the child hears what was tapped.
    co_await m_workVoicePlayer->PlayAsync(chosen->KanjiVoiceFileName());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButton.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        // The scene is told of the miss but not given an answer, so the task stays open. Returning
        // drops the blocker, and taps work again.
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await m_workVoicePlayer->Task();
    // Leaves the hop and checkmark on screen for a moment before the scene is told the task is
    // done.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin2
