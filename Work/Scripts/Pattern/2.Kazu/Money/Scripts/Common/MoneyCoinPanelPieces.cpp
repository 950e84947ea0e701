/*
 * Runs the pieces of one panel and the steps that two panels share. Setup joins the group's money,
 * its buttons and its total label, and each touch goes from a button through the running count to
 * the host's callback and back to the button's own effects. OnCount is the part of a touch that
 * reaches across both panels, while LoadAsync supplies positions beforehand and RevealAsync plays
 * the totals at the end. The panels are passed around as plain pointers, so they must outlive the
 * reveal and its late pop-out.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyCoinPanelPieces.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyAmountText.h"
#include <numeric>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoader.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyPieces.h"

namespace MyProject {

namespace {
constexpr double kAfterTotalSeconds = 0.75;

// The array is taken by value because this coroutine runs on after RevealAsync has moved past it;
// only the pointers are copied, not the panels.
Platform::Task<> PopOutLaterAsync(std::array<const MoneyCoinPanelPieces*, 2> panels, Platform::CancellationToken token) {
    co_await Platform::DelaySeconds(kAfterTotalSeconds, false, Platform::PlayerLoopTiming::Update, token);
    for (const MoneyCoinPanelPieces* panel : panels) panel->PlayValueOutOnly();
}
}  // namespace

// Values 100, 10, 10 give a Count of 3 and a TotalValue of 120; an empty list gives 0 for both.
MoneyCoinPanelData::MoneyCoinPanelData(const std::vector<int>& values)
    : Masters(MoneyMasterTable::FindByValues(values)), Count(static_cast<int>(values.size())),
      TotalValue(std::accumulate(values.begin(), values.end(), 0)) {}

// The button handlers keep this object's address, so it must not be moved or copied elsewhere once
// set up. The shown buttons may not outnumber the data's masters, which are read by the same
// index.
void MoneyCoinPanelPieces::Setup(MoneyCoinPanelData data, std::vector<Platform::Component*> pieces, std::vector<MoneyButton*> shown,
                                 Text_TextRuby* valueText, std::function<void(int)> onClickMoneyButton) {
    m_data = std::move(data);
    m_pieces = std::move(pieces);
    m_shown = std::move(shown);
    m_valueText = valueText;
    // Reads m_data because the parameter has been moved from by now. The new count also starts
    // from nothing, so totals from an earlier Setup do not carry over.
    m_moneyCoinCount = MoneyCoinCount(m_data.Masters);
    // One callback object is shared by all the button handlers instead of being copied into each,
    // so any state it holds is common to them.
    auto onClick = std::make_shared<std::function<void(int)>>(std::move(onClickMoneyButton));
    for (size_t i = 0; i < m_shown.size(); ++i) {
        MoneyButton* button = m_shown[i];
        const int index = static_cast<int>(i);
        button->Setup(*m_data.Masters[i], [this, onClick, button, index] {
            // The count is taken before the callback, which needs the total. The button's own pop
            // comes last: a callback that goes through OnCount ends every label pop of both
            // panels, and would cut this one short if it had already started.
            const int total = m_moneyCoinCount.Get(index);
            (*onClick)(total);
            TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
            button->PlayTweenTextInOut(total);
        });
    }
    m_valueText->SetText(MoneyAmountText::FullWidth(m_data.TotalValue));
}

void MoneyCoinPanelPieces::PlayAnswer(bool isCorrect) const { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_pieces, isCorrect); }

void MoneyCoinPanelPieces::StopTweenTextInOut() const { TweenTextInOutExtensionMethods::StopTweenTextInOut(m_shown); }

void MoneyCoinPanelPieces::StopValueText() const { TweenTextInOutExtensionMethods::StopTweenTextInOut(m_valueText); }

void MoneyCoinPanelPieces::PlayValueInOnly() const { TweenTextInOutExtensionMethods::PlayTweenTextInOutInOnly(m_valueText); }

// Needs Setup to have run, since the label pointer is null until then and is dereferenced here.
void MoneyCoinPanelPieces::PlayValueOutOnly() const {
    // It runs after the host was told: by then the host may have put the screen away.
    if (!m_valueText->GetNode()->ActiveInHierarchy()) return;
    TweenTextInOutExtensionMethods::PlayTweenTextInOutOutOnly(m_valueText);
}

}  // namespace MyProject

namespace MyProject::MoneyCoinPanels {

// Both panels are cleared, not just the touched one, so a total popping on the other panel does
// not linger beside the new one.
void OnCount(const std::array<const MoneyCoinPanelPieces*, 2>& panels, int total, WorkVoicePlayer& voicePlayer) {
    for (const MoneyCoinPanelPieces* panel : panels) {
        panel->StopTweenTextInOut();
        panel->StopValueText();
    }
    voicePlayer.Play(MoneyCoinVoicePlayer::GetVoiceFileNames(total));
}

Platform::Task<std::array<std::vector<glm::vec2>, 2>> LoadAsync(const Platform::Component* owner, std::array<int, 2> counts, ColumnRowData limits,
                                                                std::vector<std::string> excludeNames, glm::vec2 spacing) {
    // Started ahead of the layouts and awaited after them, so the clip load and the layout loads
    // overlap.
    Platform::Task<> clips = MoneyPieces::LoadEveryMoneyVoiceAsync(owner);
    std::array<std::vector<glm::vec2>, 2> positions;
    for (size_t i = 0; i < 2; ++i) {
        // Each panel gets its own arguments from the same limits: counts 3 and 5 ask for a layout
        // of 3 pieces for positions[0] and one of 5 for positions[1].
        const CommonLayoutMasterArgs args(counts[i], limits, excludeNames);
        const CommonLayoutMaster* layout = co_await CommonLayoutLoader::LoadAsync(args);
        if (!layout) throw Platform::InvalidOperationException("money panels: no layout for " + std::to_string(counts[i]) + " pieces");
        positions[i] = layout->GetLocalPositions(spacing);
    }
    co_await std::move(clips);
    co_return positions;
}

Platform::Task<> RevealAsync(const Platform::Component* owner, std::array<const MoneyCoinPanelPieces*, 2> panels, WorkVoicePlayer& voicePlayer,
                             IWorkMixScene& scene) {
    const Platform::CancellationToken token = Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(owner);
    // Both panels' pops end before the first total appears, so no running total competes with the
    // totals being read.
    for (const MoneyCoinPanelPieces* panel : panels) panel->StopTweenTextInOut();
    for (const MoneyCoinPanelPieces* panel : panels) {
        panel->PlayValueInOnly();
        co_await voicePlayer.PlayAsync(MoneyCoinVoicePlayer::GetVoiceFileNames(panel->Data().TotalValue));
        // Waits for the voice itself to end, so that the pause below is counted from the end of
        // the reading and the second total does not talk over the first.
        co_await voicePlayer.Task();
        co_await Platform::DelaySeconds(kAfterTotalSeconds, false, Platform::PlayerLoopTiming::Update, token);
    }
    // Not awaited, so the host is told without waiting for the labels. If the second voice ends at
    // time t, the host is told at t + 0.75 s and the totals pop out at t + 1.5 s.
    PopOutLaterAsync(panels, token).Forget();
    co_await scene.Answer();
}

}  // namespace MyProject::MoneyCoinPanels
