/*
 * Fills the two columns of a connect task and hands the gesture to a KanjiConnectRound. The
 * partner setting chooses the path: with pictures, the round deals, loads and starts by itself and
 * calls back only to fill the right column; with readings, this controller takes the deal, fills
 * both columns and then calls Start. Either way the round is kept in m_round, which Round()
 * dereferences, so SetupAsync has to finish first.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectCoreController.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"

namespace MyProject::Kanji::KanjiCore {

PLATFORM_REGISTER_COMPONENT(KanjiConnectCoreController, KanjiConnectCoreController);

namespace {
constexpr const char* kKind = "KanjiConnectCore";
constexpr const char* kName = "kanji connect core";
}  // namespace

// Follows the partner setting and the panel lists alone, so it can be called before SetupAsync.
std::vector<Particle3::PanelBase*> KanjiConnectCoreController::LeftPanels() const {
    std::vector<Particle3::PanelBase*> panels;
    if (m_partner == KanjiConnectPartner::Picture)
        for (const auto& panel : m_picturePanels) panels.push_back(panel.Get());
    else
        for (const auto& panel : m_wordPanels) panels.push_back(panel.Get());
    return panels;
}

Platform::Task<> KanjiConnectCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<const KanjiWordMaster*> kanjiWordMasters) {
    if (m_partner == KanjiConnectPartner::Picture) {
        std::vector<Particle3::SpritePanel*> pictures;
        for (const auto& panel : m_picturePanels) pictures.push_back(panel.Get());
        // The round calls the lambda once for each right panel, after the pictures have loaded, so
        // this controller must still be alive then. The returned component joins the panels that
        // make their entrance together.
        m_round = co_await KanjiConnectRound::PicturesToWordsAsync(
            setupData, this, *m_dragConnectComponent, std::move(pictures), m_rightPanels.size(), std::move(kanjiWordMasters), kName, kKind,
            [this](size_t i, const KanjiWordMaster& word, WorkVoicePlayer* player, const Particle3::PanelTarget& target) -> const Platform::Component* {
                m_rightPanels[i]->Setup(word.KanjiWord(), word.VoiceFileName(), player, target);
                return m_rightPanels[i].Get();
            },
            "Picture");
        co_return;
    }
    // Throws when the columns differ in length, so both loops below can index their side of the
    // deal by panel number.
    KanjiConnectRound::Deal deal = KanjiConnectRound::DealWords(setupData, this, m_wordPanels.size(), m_rightPanels.size(), kanjiWordMasters, kName);
    m_round = deal.round;
    WorkVoicePlayer* player = m_round->VoicePlayer();
    std::vector<const Platform::Component*> panels;
    for (size_t i = 0; i < m_wordPanels.size(); ++i) {
        // A word and its reading get the target stored under the same row. If one row is dealt to
        // left[0] and right[2], those two panels match although their places and texts differ.
        m_wordPanels[i]->Setup(deal.left[i]->KanjiWord(), deal.left[i]->VoiceFileName(), player, deal.targets[deal.left[i]]);
        panels.push_back(m_wordPanels[i].Get());
    }
    for (size_t i = 0; i < m_rightPanels.size(); ++i) {
        m_rightPanels[i]->Setup(deal.right[i]->HiraganaWord(), deal.right[i]->VoiceFileName(), player, deal.targets[deal.right[i]]);
        panels.push_back(m_rightPanels[i].Get());
    }
    // Called last, when each panel has its text and target, because it opens the gesture and
    // brings in the panels collected above.
    m_round->Start(setupData, *m_dragConnectComponent, kKind, panels, "Reading");
}

}  // namespace MyProject::Kanji::KanjiCore
