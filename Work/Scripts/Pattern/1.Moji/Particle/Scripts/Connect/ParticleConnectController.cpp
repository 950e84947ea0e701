/*
 * Builds the line-drawing task from the row's "lines" value and hands it to ParticleConnect for
 * judging. SetupAsync fills a shared Lines object with the begun task, the count that ends it and
 * the panels, loads one or two pictures, then gives the left panels pictures and the right panels
 * sentences in shuffled order. A picture and a sentence belong together when both panels carry the
 * same sentence text, so both sides are built through ParticleConnect::Sentence. The line input
 * starts after the panels are filled, and the hint comes last because it looks for a matching pair
 * among them.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Connect/ParticleConnectController.h"

#include <algorithm>
#include <string>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Connect/ParticleConnect.h"

namespace MyProject::Particle {

PLATFORM_REGISTER_COMPONENT(ParticleConnectController, ParticleConnectController);

namespace {
// Keeps a row and its sprite together, so that shuffling cannot part a picture from its sentence
// and voice.
struct Picture {
    const WorkParticle1PatternMaster* row;
    std::shared_ptr<Platform::Sprite> sprite;
};
}  // namespace

// Takes the first right panel the picture can connect to; when none fits, no hint is set up.
void ParticleConnectController::ShowHintFrom(const WorkMixPatternSetupData& setupData, Particle3::SpritePanel* picture) {
    if (setupData.TaskId() != 1) return;
    for (const auto& panel : m_rightPanels)
        if (picture->CanConnect(panel.Get())) {
            m_dragTutorial->Setup(picture->DragConnectDot(), panel->DragConnectDot());
            return;
        }
}

Platform::Task<> ParticleConnectController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto lines = std::make_shared<ParticleConnect::Lines>();
    lines->totalCount = setupData.Row().Int("lines");
    // Two pictures of one particle need two of its sentences.
    lines->task = Begin(this, setupData, m_masterTable, m_patternMasterTable, lines->totalCount);
    WorkVoicePlayer* player = lines->task->workVoicePlayer.get();
    const WorkParticle1PatternMaster& pattern = *lines->task->patternMaster;

    if (lines->totalCount == 1) {
        std::shared_ptr<Platform::Sprite> sprite = co_await LoadPicture(*lines->task);
        const std::string correct = ParticleConnect::Sentence(pattern, pattern.Particle());
        std::vector<std::string> texts{correct, ParticleConnect::Sentence(pattern, pattern.IncorrectParticle())};
        Sorvel::EnumerableExtensionMethods::Shuffle(texts);
        // The shuffle loses track of the right sentence, so it is found again by text; its place
        // decides which right panel gets the voice.
        const size_t correctIndex = texts[0] == correct ? 0 : 1;

        for (const auto& panel : m_rightPanels) lines->panels.push_back(panel.Get());
        for (const auto& panel : m_leftPanels) lines->panels.push_back(panel.Get());
        m_leftPanels.front()->Setup(correct, sprite, pattern.VoiceFileName(), player);
        // The wrong sentence has no voice of its own: a tap on it plays nothing.
        for (size_t i = 0; i < m_rightPanels.size() && i < texts.size(); ++i)
            m_rightPanels[i]->Setup(texts[i], i == correctIndex ? pattern.VoiceFileName() : std::string(), player);
    } else {
        // The second sentence comes from the same particle's rows without the first one, so the
        // two pictures never share a row.
        const WorkParticle1PatternMaster* patternMaster1 = lines->task->patternMaster;
        std::vector<const WorkParticle1PatternMaster*> others = RowsOfParticle(*m_patternMasterTable, lines->task->particle);
        std::erase(others, patternMaster1);
        const WorkParticle1PatternMaster* patternMaster2 = UsedPatternMasters::Get(others);

        // A copy of the task that differs in its sentence alone, because LoadPicture reads the
        // sentence from the task. It stays in this coroutine's frame while both loads are awaited.
        Particle1Task second = *lines->task;
        second.patternMaster = patternMaster2;
        Platform::Task<std::shared_ptr<Platform::Sprite>> load1 = LoadPicture(*lines->task);
        Platform::Task<std::shared_ptr<Platform::Sprite>> load2 = LoadPicture(second);
        std::shared_ptr<Platform::Sprite> sprite1 = co_await std::move(load1);
        std::shared_ptr<Platform::Sprite> sprite2 = co_await std::move(load2);

        std::vector<Picture> pictures{{patternMaster1, sprite1}, {patternMaster2, sprite2}};
        Sorvel::EnumerableExtensionMethods::Shuffle(pictures);
        // Shuffled apart from the pictures: with pictures {2, 1} and sentences {1, 2}, the top
        // left panel belongs to the second right one. Both orders may also come out equal.
        std::vector<const WorkParticle1PatternMaster*> sentences{patternMaster1, patternMaster2};
        Sorvel::EnumerableExtensionMethods::Shuffle(sentences);

        for (const auto& panel : m_leftPanels) lines->panels.push_back(panel.Get());
        for (const auto& panel : m_rightPanels) lines->panels.push_back(panel.Get());
        const std::string& particle = lines->task->particle;
        for (size_t i = 0; i < m_leftPanels.size() && i < pictures.size(); ++i)
            m_leftPanels[i]->Setup(ParticleConnect::Sentence(*pictures[i].row, particle), pictures[i].sprite, pictures[i].row->VoiceFileName(),
                                   player);
        for (size_t i = 0; i < m_rightPanels.size() && i < sentences.size(); ++i)
            m_rightPanels[i]->Setup(ParticleConnect::Sentence(*sentences[i], particle), sentences[i]->VoiceFileName(), player);
    }

    // The panels must have their sentences by now, since lines are judged by them.
    ParticleConnect::Start(this, *m_dragConnectComponent, lines);
    setupData.SetRowTitle({});
    if (!m_leftPanels.empty()) ShowHintFrom(setupData, m_leftPanels.front().Get());
}

}  // namespace MyProject::Particle
