/*
 * Builds one money question with two sets of coins and takes the taps on them. The pattern row is
 * drawn and checked in ListenRows, which also shuffles the right set and a wrong one. Sets,
 * buttons and voice lists share one index, so position i means the same choice in all three. The
 * right index picks the voice to listen to, while a tap is judged by comparing the coin values
 * themselves. ListenAnswerButtons then hides the buttons and plays out the tap.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/MoneyCoinListen1/MoneyCoinListen1Controller.h"

#include <utility>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenAnswerButtons/ListenAnswerButtons.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListenRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListeningRowClasses.h"

namespace MyProject::MoneyCoinListen::MoneyCoinListen1 {

PLATFORM_REGISTER_COMPONENT(AnswerButton, MoneyCoinListen1AnswerButton);
PLATFORM_REGISTER_COMPONENT(MoneyCoinListen1Controller, MoneyCoinListen1Controller);

namespace {
// Seven values make rows of 3, 3 and 1.
constexpr int kCoinsPerRow = 3;
}  // namespace

void AnswerButton::Setup(const std::vector<int>& values) {
    m_values = values;
    const std::vector<const MoneyMaster*> rows = MoneyMasterTable::FindByValues(values);
    // The number of clones comes from the rows found, so picture i and rows[i] belong together in
    // the loop below.
    m_pictures = CloneExtensionMethods::Clone(m_spriteRendererSource.Get(), static_cast<int>(rows.size()), kCoinsPerRow, m_layoutSpacing);
    for (size_t i = 0; i < m_pictures.size(); ++i) m_pictures[i]->SetSprite(m_moneySpriteSetting.SharedSprite(rows[i]->GetMoneyType()));
}

Platform::Task<> MoneyCoinListen1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Comes before any member is changed, so a refused row leaves the controller as it was. The
    // row is a reference into the table, not a copy.
    const auto drawn = ListenRows::DrawPattern<WorkTaskPatternMaster, WorkMoneyCoinListen1PatternMaster>(setupData, ListenRows::MoneyFault);
    const WorkMoneyCoinListen1PatternMaster& row = drawn.row;
    m_scene = setupData.WorkMixScene();
    m_correctValues = row.CorrectValues();
    const ListenRows::MoneyChoices choice = ListenRows::DrawMoneyChoices(row);
    const std::vector<std::vector<int>>& choices = choice.sets;
    m_correctIndex = choice.rightIndex;

    m_buttons = CloneExtensionMethods::Clone(m_answerButtonSource.Get(), 2, m_layoutSpacing);
    // Emptied first, so that a second setup does not append and shift the voices away from their
    // buttons.
    m_voices.clear();
    for (const std::vector<int>& set : choices) m_voices.push_back(MoneyCoinVoicePlayer::GetVoiceFileNames(set));
    m_sentenceText->SetText(std::to_string(row.CorrectValue()) + setupData.Row().String("amount_suffix"));
    m_sentenceText->SetAlpha(0.0f);
    for (int i = 0; i < 2; ++i) {
        AnswerButton* button = m_buttons[static_cast<size_t>(i)];
        button->Setup(choices[static_cast<size_t>(i)]);
        ButtonEventExtensionMethods::SetOnClick2(button, [this, i] { AnswerAsync(i).Forget(); });
    }
    // The voice list is copied into the call, so m_voices still holds it when the button is
    // tapped.
    m_listenEntrance = ListenAnswerButtons::RevealAfterListen(m_listenButton.Get(), m_scene, m_voices[static_cast<size_t>(m_correctIndex)],
                                                              std::vector<Platform::Component*>(m_buttons.begin(), m_buttons.end()));
    setupData.SetRowTitle({});
    // Nothing above is awaited; this statement is what makes the method a coroutine.
    co_return;
}

Platform::Task<> MoneyCoinListen1Controller::AnswerAsync(int index) {
    const AnswerButton* button = m_buttons.at(static_cast<size_t>(index));
    // Right only when the tapped coins are the right set, coin by coin in order.
    const bool isCorrect = button->Values() == m_correctValues;
    // Passes a copy of the tapped button's voices, since the callee moves its list away and the
    // same button may be tapped again after a miss.
    return ListenAnswerButtons::AnswerAsync({this, m_scene, m_sentenceText.Get(), m_workVoicePlayer.Get()}, button, isCorrect,
                                            m_voices.at(static_cast<size_t>(index)));
}

}  // namespace MyProject::MoneyCoinListen::MoneyCoinListen1
