#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore28/SpriteKanjiWordPanel.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/IKanjiReadReview1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject {
class WorkKanjiMissionMaster;
}

namespace MyProject::Kanji::KanjiCore {
class KanjiConnectRound;
}

namespace MyProject::Kanji::KanjiCore::KanjiCore28 {

// Word pictures with their words, one kanji drawn in red without its reading, and opposite the
// readings that kanji has in the words; the child joins each word to the reading of its red kanji. A
// right line shows the reading above the red kanji; once every word is joined each is read in turn,
// its characters hopping and its picture hopping after, and the task is answered. Words whose red
// kanji read the same take either reading. The core sets its title.
class KanjiCore28Controller final : public KanjiCoreControllerBase, public IKanjiReadReview1Controller {
public:
    // As a work row: the row's task table is checked once with CheckRows for this template's panels.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The row's kanji and words.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) override;
    // The kanji is drawn from kanjis; the first words, as many as a column has panels, are shown (the
    // choice count is not used). InvalidOperationException, naming the core, for columns of different
    // lengths, no kanji, fewer words than panels, a word without a kanji_word row or one without the kanji.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<std::string> kanjis, std::vector<std::string> kanjiWords,
                                int choiceCount) override;

    // The load check of a task table for a screen of panelCount words (CheckSharedKanjiRows): at least
    // panelCount words, each holding every kanji of its row.
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name, size_t panelCount);

    const std::string& Kanji() const { return m_kanji; }
    const KanjiConnectRound& Round() const { return *m_round; }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<SpriteKanjiWordPanel>> m_leftPanels;
    std::vector<Platform::Ref<Particle3::TextPanel>> m_rightPanels;

private:
    std::shared_ptr<KanjiConnectRound> m_round;
    std::string m_kanji;

public:
    PLATFORM_FIELDS(KanjiCore28Controller, m_dragConnectComponent, m_leftPanels, m_rightPanels)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore28
