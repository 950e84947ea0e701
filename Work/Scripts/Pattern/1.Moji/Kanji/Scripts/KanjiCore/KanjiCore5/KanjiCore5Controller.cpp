/*
 * Turns the template's panels and the given words into a picture-to-word connecting round:
 * SetupAsync gathers the left panels as pictures, lets KanjiConnectRound pair them with the words,
 * and keeps the resulting round in m_round.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore5/KanjiCore5Controller.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore5 {

PLATFORM_REGISTER_COMPONENT(KanjiCore5Controller, KanjiCore5Controller);

Platform::Task<> KanjiCore5Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<const KanjiWordMaster*> kanjiWordMasters) {
    std::vector<Particle3::SpritePanel*> pictures;
    for (const auto& panel : m_leftPanels) pictures.push_back(panel.Get());
    // The right side goes in as a count and a callback, which fills panel i and returns it as a
    // component. m_round is assigned after the await, so a setup that throws leaves it as it was.
    m_round = co_await KanjiConnectRound::PicturesToWordsAsync(
        setupData, this, *m_dragConnectComponent, std::move(pictures), m_rightPanels.size(), std::move(kanjiWordMasters), "kanji core 5", "KanjiCore5",
        [this](size_t i, const KanjiWordMaster& word, WorkVoicePlayer* player, const Particle3::PanelTarget& target) -> const Platform::Component* {
            m_rightPanels[i]->Setup(word.KanjiWord(), word.VoiceFileName(), player, target);
            return m_rightPanels[i].Get();
        });
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore5
