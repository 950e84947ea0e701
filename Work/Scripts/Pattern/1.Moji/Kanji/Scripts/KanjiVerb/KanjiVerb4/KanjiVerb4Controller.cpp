#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiVerb/KanjiVerb4/KanjiVerb4Controller.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiVerb::KanjiVerb4 {

PLATFORM_REGISTER_COMPONENT(KanjiVerb4Controller, KanjiVerb4Controller);

namespace {
// One reading beside the right one; two that read alike would make a right-looking line a miss.
constexpr int kOthers = 1;
constexpr bool kDistinctReadings = true;
}  // namespace

void KanjiVerb4Controller::CheckRows(const KanjiPictureWords::Table& table, const std::string& name) {
    KanjiPictureWords::Check(table, name, kOthers, kDistinctReadings);
}

Platform::Task<> KanjiVerb4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Read again once the screen stands: a copy outlives the caller's record.
    const WorkMixPatternSetupData data = setupData;
    if (m_rightPanels.size() != kOthers + 1) throw Platform::InvalidOperationException("KanjiVerb4: the template needs two reading panels");
    m_drawn = KanjiPictureWords::Draw(KanjiCore::TaskRowOf(setupData, &CheckRows), kOthers, kDistinctReadings);
    m_round = KanjiCore::KanjiConnectRound::Create(setupData, this, 1);
    m_round->SetPicture(m_spriteButton.Get());
    const KanjiWordMaster& asked = *m_drawn.asked;
    co_await KanjiPictureWords::ShowPictureAsync(*m_spriteButton, asked, m_round->SharedVoicePlayer(), this);

    WorkVoicePlayer* player = m_round->VoicePlayer();
    // A line matches panels holding the very same target: the kanji's and its own reading's.
    const Particle3::PanelTarget target = Particle3::PanelTarget::Of(&asked);
    m_leftPanel->Setup(asked.KanjiWord(), asked.VoiceFileName(), player, target);
    std::vector<const Platform::Component*> panels{m_leftPanel.Get()};
    for (size_t i = 0; i < m_rightPanels.size(); ++i) {
        const KanjiWordMaster* choice = m_drawn.choices[i];
        m_rightPanels[i]->Setup(choice->HiraganaWord(), choice->VoiceFileName(), player, choice == &asked ? target : Particle3::PanelTarget::Of(choice));
        panels.push_back(m_rightPanels[i].Get());
    }
    // The question is asked once the picture and the panels stand.
    m_round->Start(data, *m_dragConnectComponent, "KanjiVerb4", panels);
}

}  // namespace MyProject::Kanji::KanjiVerb::KanjiVerb4
