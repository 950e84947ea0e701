/*
 * Sets up a line-joining task from two rows that share one particle. SetupAsync takes the first
 * row from Begin and a second, different one from the rows of the same particle, then loads both
 * pictures. Pictures and sentences are shuffled separately and put on the left and right panels.
 * The shared Lines object carries the task and all the panels to ParticleConnect::Start, which
 * comes after the panels are filled.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle3/Particle3Controller.h"

#include <algorithm>
#include <string>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle3/ParticleConnect.h"

namespace MyProject::Particle3 {

PLATFORM_REGISTER_COMPONENT(Particle3Controller, Particle3Controller);

namespace {
// Keeps a row and its sprite together, so that the shuffle cannot part a picture from its
// sentence.
struct Picture {
    const WorkParticle1PatternMaster* row;
    std::shared_ptr<Platform::Sprite> sprite;
};
}  // namespace

Platform::Task<> Particle3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto lines = std::make_shared<ParticleConnect::Lines>();
    // Two pairs have to be joined, one for each row.
    lines->totalCount = 2;
    lines->task = Particle::Begin(this, setupData, m_masterTable, m_patternMasterTable, 2);
    const WorkParticle1PatternMaster* patternMaster1 = lines->task->patternMaster;
    std::vector<const WorkParticle1PatternMaster*> others = Particle::RowsOfParticle(*m_patternMasterTable, lines->task->particle);
    // The first row is removed by pointer, so the second pick cannot be the same row again.
    std::erase(others, patternMaster1);
    const WorkParticle1PatternMaster* patternMaster2 = UsedPatternMasters::Get(others);

    // A copy of the task that differs only in its row. It is a local of the coroutine and so stays
    // alive across both waits below.
    Particle::Particle1Task second = *lines->task;
    second.patternMaster = patternMaster2;
    Platform::Task<std::shared_ptr<Platform::Sprite>> load1 = Particle::LoadPicture(*lines->task);
    Platform::Task<std::shared_ptr<Platform::Sprite>> load2 = Particle::LoadPicture(second);
    std::shared_ptr<Platform::Sprite> sprite1 = co_await std::move(load1);
    std::shared_ptr<Platform::Sprite> sprite2 = co_await std::move(load2);

    std::vector<Picture> pictures{{patternMaster1, sprite1}, {patternMaster2, sprite2}};
    Sorvel::EnumerableExtensionMethods::Shuffle(pictures);
    std::vector<const WorkParticle1PatternMaster*> sentences{patternMaster1, patternMaster2};
    Sorvel::EnumerableExtensionMethods::Shuffle(sentences);

    for (const auto& panel : m_leftPanels) lines->panels.push_back(panel.Get());
    for (const auto& panel : m_rightPanels) lines->panels.push_back(panel.Get());

    // A raw pointer handed to the panels; the task inside lines owns the player.
    WorkVoicePlayer* player = lines->task->workVoicePlayer.get();
    const std::string& particle = lines->task->particle;
    // The bound is the smaller of panels and pictures, so a surplus panel is left without Setup. A
    // picture and the sentence of the same row get an equal Sentence string and voice name,
    // wherever the shuffles put them.
    for (size_t i = 0; i < m_leftPanels.size() && i < pictures.size(); ++i)
        m_leftPanels[i]->Setup(ParticleConnect::Sentence(*pictures[i].row, particle), pictures[i].sprite, pictures[i].row->VoiceFileName(), player);
    for (size_t i = 0; i < m_rightPanels.size() && i < sentences.size(); ++i)
        m_rightPanels[i]->Setup(ParticleConnect::Sentence(*sentences[i], particle), sentences[i]->VoiceFileName(), player);

    ParticleConnect::Start(this, *m_dragConnectComponent, lines);
    setupData.SetRowTitle({});

    // The first panel may hold either row after the shuffle. The check keeps an empty panel list
    // from being indexed.
    if (!m_leftPanels.empty()) ShowHintFrom(setupData, m_leftPanels[0].Get());
}

}  // namespace MyProject::Particle3
