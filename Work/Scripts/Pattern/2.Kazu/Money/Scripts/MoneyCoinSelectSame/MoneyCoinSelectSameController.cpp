/*
 * Runs a task in which two groups of money are judged to have the same total or different ones.
 * SetupAsync loads and checks the row, mixes the values and sides, works out whether the totals
 * match, waits for the layouts and then wires the two answer buttons. Either button leads to
 * AnswerAsync, which plays the button's word first and only then shows the result, ending in a
 * miss or in the reveal.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectSame/MoneyCoinSelectSameController.h"
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Rows/Money/MoneyTotalRows.h"

#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyTaskTable.h"

namespace MyProject::MoneyCoinSelectSame {

PLATFORM_REGISTER_COMPONENT(MoneyCoinSelectSameController, MoneyCoinSelectSameController);

// Needs both panels to exist, which SetupAsync checks before anything calls this. The result
// points into the panels rather than copying their pieces.
std::array<const MoneyCoinPanelPieces*, 2> MoneyCoinSelectSameController::Panels() const {
    return {&m_panels[0]->Pieces(), &m_panels[1]->Pieces()};
}

Platform::Task<> MoneyCoinSelectSameController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    if (m_panels.size() != 2) throw Platform::InvalidOperationException("money same: the screen needs two panels");

    const WorkMoneyCoinSelectSameMaster* row = &MoneyTaskTable::TaskRow(
        MoneyTaskTable::Load<WorkMoneyCoinSelectSameMaster>(setup, [](const std::string& path, const auto& rows) { MoneyTotalRows::Check(path, rows); }), setup);

    // Taken as copies, since shuffling and swapping in place would otherwise alter the loaded row.
    std::vector<int> first = row->Values1(), second = row->Values2();
    Sorvel::EnumerableExtensionMethods::Shuffle(first);
    Sorvel::EnumerableExtensionMethods::Shuffle(second);
    // Swaps the sides at random; equality does not depend on the order, so the answer is
    // unaffected.
    if (Sorvel::RandomUtils::FalseOrTrue()) std::swap(first, second);
    std::array<MoneyCoinPanelData, 2> datas{MoneyCoinPanelData(first), MoneyCoinPanelData(second)};
    // Totals decide, not pieces: one piece of 100 against two of 50 counts as the same, although
    // the piece counts are 1 and 2.
    const bool isSame = datas[0].TotalValue == datas[1].TotalValue;

    // Named first: temporaries inside a co_await expression are not safe with GCC 12.
    const std::array<int, 2> counts{datas[0].Count, datas[1].Count};
    const ColumnRowData limits(m_maxColumn, m_maxRow);
    const std::array<std::vector<glm::vec2>, 2> layouts =
        co_await MoneyCoinPanels::LoadAsync(this, counts, limits, MyProjectConst::ExcludeNames(), m_layoutSpacing);

    // The index of the panel with more pieces, 0 on a tie, so that just one panel's tween call
    // gets true.
    const size_t larger = datas[1].Count > datas[0].Count ? 1 : 0;
    for (size_t i = 0; i < 2; ++i) {
        // Panels() is called at tap time, so a count always works on both panels as they are then.
        std::function<void(int)> onCount = [this](int total) { MoneyCoinPanels::OnCount(Panels(), total, *m_voicePlayer); };
        m_panels[i]->Setup(datas[i], layouts[i], std::move(onCount));
        TweenSequenceInExtensionMethods::TweenSequenceIn(m_panels[i]->MoneyButtons(), i == larger);
    }

    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // Each button carries its own verdict. When the totals match, isSame is true and this button
    // passes true while the other passes false; when they differ it is the reverse.
    same->SetOnClick([this, isSame, same] { AnswerAsync(isSame, same, VoiceType::SAME).Forget(); });
    different->SetOnClick([this, isSame, different] { AnswerAsync(!isSame, different, VoiceType::DIFFERENT).Forget(); });

    setup.SetRowTitle({});
}

// Handles a tap on either button, with isCorrect already settled in SetupAsync. The local block
// holds until the coroutine ends: through the reveal when right, up to the miss when wrong.
Platform::Task<> MoneyCoinSelectSameController::AnswerAsync(bool isCorrect, Platform::Component* button, VoiceType voiceType) {
    auto block = TapBlocker::Block("MoneyCoinSelectSame.Answer");
    m_voicePlayer->Stop();
    // Built in a statement of its own, so the braced list is not a temporary inside the co_await
    // below.
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, VoiceTypeExtensionMethods::PlayAsync(voiceType, this), {button});
    // When the wait yields false the answer is dropped: no panel reaction, no sound and no miss.
    if (!co_await std::move(heard)) co_return;
    for (const MoneyCoinPanelPieces* panel : Panels()) panel->PlayAnswer(isCorrect);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // The right hop starts over together with the checkmark.
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await MoneyCoinPanels::RevealAsync(this, Panels(), *m_voicePlayer, *m_scene);
}

}  // namespace MyProject::MoneyCoinSelectSame
