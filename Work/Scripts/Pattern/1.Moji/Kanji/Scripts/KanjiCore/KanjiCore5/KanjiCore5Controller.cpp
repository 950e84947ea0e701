#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore5/KanjiCore5Controller.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore5 {

PLATFORM_REGISTER_COMPONENT(KanjiCore5Controller, KanjiCore5Controller);

Platform::Task<> KanjiCore5Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<const KanjiWordMaster*> kanjiWordMasters) {
    KanjiConnectRound::Deal deal =
        KanjiConnectRound::DealWords(setupData, this, m_leftPanels.size(), m_rightPanels.size(), kanjiWordMasters, "kanji core 5");
    m_round = deal.round;
    const std::vector<const KanjiWordMaster*>& left = deal.left;
    const std::vector<const KanjiWordMaster*>& right = deal.right;
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(left.begin(), left.end()), this);
    WorkVoicePlayer* player = m_round->VoicePlayer();
    std::vector<const Platform::Component*> panels;
    // A picture matches by its word (kept, not shown), a word by its target: the same either way.
    for (size_t i = 0; i < m_leftPanels.size(); ++i) {
        m_leftPanels[i]->Setup(left[i]->KanjiWord(), sprites[i], left[i]->VoiceFileName(), player, deal.targets[left[i]]);
        panels.push_back(m_leftPanels[i].Get());
    }
    for (size_t i = 0; i < m_rightPanels.size(); ++i) {
        m_rightPanels[i]->Setup(right[i]->KanjiWord(), right[i]->VoiceFileName(), player, deal.targets[right[i]]);
        panels.push_back(m_rightPanels[i].Get());
    }
    m_round->Start(setupData, *m_dragConnectComponent, "KanjiCore5", panels);
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore5
