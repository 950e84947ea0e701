/*
 * Sets up a line-joining task with one picture and two sentences from a single row, one with the
 * right particle and one with the wrong one. SetupAsync waits for the picture, shuffles the
 * sentences, fills the panels and then hands the shared Lines object to ParticleConnect::Start.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle3/Particle4Controller.h"

#include <string>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle3/ParticleConnect.h"

namespace MyProject::Particle3 {

PLATFORM_REGISTER_COMPONENT(Particle4Controller, Particle4Controller);

Platform::Task<> Particle4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto lines = std::make_shared<ParticleConnect::Lines>();
    // One line is enough here: the wrong sentence has no picture to be joined to.
    lines->totalCount = 1;
    lines->task = Particle::Begin(this, setupData, m_masterTable, m_patternMasterTable);
    const WorkParticle1PatternMaster& pattern = *lines->task->patternMaster;
    std::shared_ptr<Platform::Sprite> sprite = co_await Particle::LoadPicture(*lines->task);

    const std::string correct = ParticleConnect::Sentence(pattern, pattern.Particle());
    std::vector<std::string> texts{correct, ParticleConnect::Sentence(pattern, pattern.IncorrectParticle())};
    Sorvel::EnumerableExtensionMethods::Shuffle(texts);
    // The shuffle loses the position, so it is found again by text. If the order became wrong,
    // right, then texts[0] differs from correct and the index is 1.
    const size_t correctIndex = texts[0] == correct ? 0 : 1;

    for (const auto& panel : m_rightPanels) lines->panels.push_back(panel.Get());
    lines->panels.push_back(m_leftPanel.Get());

    WorkVoicePlayer* player = lines->task->workVoicePlayer.get();
    // The picture panel gets the same string as the right sentence's panel, so the two agree in
    // text and voice.
    m_leftPanel->Setup(correct, sprite, pattern.VoiceFileName(), player);
    // The wrong sentence has no voice of its own: a tap on it plays nothing.
    for (size_t i = 0; i < m_rightPanels.size() && i < texts.size(); ++i)
        m_rightPanels[i]->Setup(texts[i], i == correctIndex ? pattern.VoiceFileName() : std::string(), player);

    ParticleConnect::Start(this, *m_dragConnectComponent, lines);
    setupData.SetRowTitle({});

    // The hint comes last, when the panels already hold their sentences and the lines have been
    // started.
    ShowHintFrom(setupData, m_leftPanel.Get());
}

}  // namespace MyProject::Particle3
