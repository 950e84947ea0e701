/*
 * Runs a screen where pieces of money are counted by touch and one of several amount buttons is
 * the answer. SetupPieces fills the list of visible pieces and their count, SetupChoices stores
 * the right total and wires the buttons, and a tap on an amount starts AnswerAsync. The callbacks
 * hold only weak pointers, so the object must be created through a shared_ptr that its owner keeps
 * for as long as the screen is in use.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectCorrect/MoneyAmountChoices.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyAmountText.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyPieces.h"

namespace MyProject {

MoneyAmountChoices::MoneyAmountChoices(Platform::Component* owner, const WorkMixPatternSetupData& setupData)
    : m_owner(owner), m_scene(setupData.WorkMixScene()),
      m_voicePlayer(WorkVoicePlayer::Create(owner, setupData.WorkMixScene())) {}

// Both lists must have the same length, as masters is read at each index of pieces. Visible pieces
// are appended to m_pieces without clearing it, so this is meant to run once per object.
void MoneyAmountChoices::SetupPieces(const std::vector<MoneyButton*>& pieces, const std::vector<const MoneyMaster*>& masters) {
    std::vector<const MoneyMaster*> shown;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!masters[i]) {
            pieces[i]->GetNode()->SetActive(false);
            continue;
        }
        MoneyButton* piece = pieces[i];
        // The index counts visible pieces only, to match the list m_count is built from. With
        // masters 10, null, 50 the third piece gets index 1, not 2.
        const int index = static_cast<int>(shown.size());
        shown.push_back(masters[i]);
        m_pieces.push_back(piece);
        // A shared pointer here would let the buttons keep this object alive after its owner has
        // let it go.
        std::weak_ptr<MoneyAmountChoices> weak = weak_from_this();
        piece->Setup(*masters[i], [weak, piece, index] {
            auto self = weak.lock();
            if (!self) return;
            const int total = self->m_count.Get(index);
            // Running text tweens on all pieces are stopped first, so that only the touched piece
            // shows its number.
            TweenTextInOutExtensionMethods::StopTweenTextInOut(self->m_pieces);
            MoneyCounting::Show(piece, total, *self->m_voicePlayer);
        });
    }
    // Set after the callbacks are made, which works because they read m_count through self when
    // tapped and hold no copy.
    m_count = MoneyCoinCount(shown);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_pieces);
}

void MoneyAmountChoices::SetupChoices(const std::vector<Platform::Ref<ClickableCharacterText>>& buttons, const std::vector<int>& choices,
                                      int total) {
    // Each button reads choices at its own index, so a shorter list would be read past its end.
    // Amounts beyond the last button are not used.
    if (choices.size() < buttons.size())
        throw Platform::InvalidOperationException("money total: " + std::to_string(choices.size()) + " amounts for " + std::to_string(buttons.size()) + " buttons");
    m_total = total;
    for (size_t k = 0; k < buttons.size(); ++k) {
        ClickableCharacterText* button = buttons[k].Get();
        const int amount = choices[k];
        std::weak_ptr<MoneyAmountChoices> weak = weak_from_this();
        button->Setup(MoneyAmountText::Of(amount), [weak, amount, button] {
            if (auto self = weak.lock()) self->AnswerAsync(amount, button).Forget();
        });
    }
}

void MoneyAmountChoices::SetTitle(const WorkMixPatternSetupData& setupData) const {
    setupData.SetRowTitle({});
}

Platform::Task<> MoneyAmountChoices::AnswerAsync(int amount, ClickableCharacterText* button) {
    // The click callback's share ends as soon as the coroutine first suspends, so the coroutine
    // keeps its own to use the members afterwards.
    auto self = shared_from_this();
    auto block = TapBlocker::Block("MoneyAmountChoices.Answer");
    const bool isCorrect = amount == m_total;
    SeTypeExtensionMethods::Play(isCorrect);
    // The verdict shows at once on all pieces and on the tapped button, while the miss or the
    // finish waits for the amount to be read out.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_pieces, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    Platform::Task<bool> heard =
        WorkMiss::StandsAfterAsync(m_owner, m_voicePlayer->PlayAsync(MoneyCoinVoicePlayer::GetVoiceFileNames(amount)), {button});
    // On false neither a miss nor a finish is reported.
    if (!co_await std::move(heard)) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await MoneyPieces::FinishRightAsync(m_owner, *m_voicePlayer, *m_scene);
}

}  // namespace MyProject
