/*
 * Lays out a joining task of kanji words and their hiragana readings. KanjiConnectRound deals the
 * words, their order in each column and their targets; this code only copies the deal onto the
 * panels and starts the round.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore3/KanjiCore3Controller.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore3 {

PLATFORM_REGISTER_COMPONENT(KanjiCore3Controller, KanjiCore3Controller);

Platform::Task<> KanjiCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<const KanjiWordMaster*> kanjiWordMasters) {
    KanjiConnectRound::Deal deal =
        KanjiConnectRound::DealWords(setupData, this, m_leftPanels.size(), m_rightPanels.size(), kanjiWordMasters, "kanji core 3");
    // The round is kept in a member because it is used after this function, and with it the local
    // deal, is gone.
    m_round = deal.round;
    const std::vector<const KanjiWordMaster*>& left = deal.left;
    const std::vector<const KanjiWordMaster*>& right = deal.right;
    WorkVoicePlayer* player = m_round->VoicePlayer();
    std::vector<const Platform::Component*> panels;
    for (size_t i = 0; i < m_leftPanels.size(); ++i) {
        // Both columns look the target up by row address, so a word and its reading get the same
        // one wherever the shuffles put them.
        m_leftPanels[i]->Setup(left[i]->KanjiWord(), left[i]->VoiceFileName(), player, deal.targets[left[i]]);
        panels.push_back(m_leftPanels[i].Get());
    }
    for (size_t i = 0; i < m_rightPanels.size(); ++i) {
        m_rightPanels[i]->Setup(right[i]->HiraganaWord(), right[i]->VoiceFileName(), player, deal.targets[right[i]]);
        panels.push_back(m_rightPanels[i].Get());
    }
    m_round->Start(setupData, *m_dragConnectComponent, "KanjiCore3", panels);
    // Nothing is awaited here; this statement is what makes the function a coroutine that can
    // return a Task.
    co_return;
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore3
