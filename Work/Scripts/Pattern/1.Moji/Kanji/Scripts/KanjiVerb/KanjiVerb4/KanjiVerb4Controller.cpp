#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiVerb/KanjiVerb4/KanjiVerb4Controller.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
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
    if (m_rightPanels.size() != kOthers + 1) throw Platform::InvalidOperationException("KanjiVerb4: the template needs two reading panels");
    m_drawn = KanjiPictureWords::Draw(KanjiCore::TaskRowOf(setupData, &CheckRows), kOthers, kDistinctReadings);
    m_round = KanjiCore::KanjiConnectRound::Create(setupData, this, 1);
    m_round->SetPicture(m_spriteButton.Get());

    WorkVoicePlayer* player = m_round->VoicePlayer();
    const KanjiWordMaster& asked = *m_drawn.asked;
    // A line matches panels holding the very same target: the kanji's and its own reading's.
    const Particle3::PanelTarget target = Particle3::PanelTarget::Of(&asked);
    m_leftPanel->Setup(asked.KanjiWord(), asked.VoiceFileName(), player, target);
    std::vector<const Platform::Component*> panels{m_leftPanel.Get()};
    for (size_t i = 0; i < m_rightPanels.size(); ++i) {
        const KanjiWordMaster* choice = m_drawn.choices[i];
        m_rightPanels[i]->Setup(choice->HiraganaWord(), choice->VoiceFileName(), player, choice == &asked ? target : Particle3::PanelTarget::Of(choice));
        panels.push_back(m_rightPanels[i].Get());
    }
    m_round->Start(setupData, *m_dragConnectComponent, "KanjiVerb4", panels);
    // Last: the setup data is not read once the picture is awaited.
    co_await KanjiPictureWords::ShowPictureAsync(*m_spriteButton, asked, m_round->SharedVoicePlayer(), this);
}

}  // namespace MyProject::Kanji::KanjiVerb::KanjiVerb4
