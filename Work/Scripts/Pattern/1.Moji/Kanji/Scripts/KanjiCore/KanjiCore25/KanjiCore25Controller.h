#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore7/KanjiCore7Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore25 {

// One kanji into every word of a task: kanji core 7 shows the words under their pictures with the kanji
// left out of each and one card of it per word, each with its reading in its own word. The template
// holds one core 7 per number of words (element k for k + 2 words); the one that fits is switched on.
// Title, screen and answer are core 7's.
class KanjiCore25Controller final : public KanjiCoreControllerBase {
public:
    // As a work row: the row's task table is checked once for words this template can show.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // A kanji drawn from the row's kanji, into all its words.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) override;
    // InvalidOperationException, naming the core, for a number of words no core 7 of the template
    // serves; core 7 refuses what it cannot show.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string kanji, std::vector<std::string> kanjiWords);

    // The load check of a task table for this template: 2 to m_controllers.size() + 1 words, each
    // holding every kanji of its row (CheckSharedKanjiRows).
    void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) const;

    std::vector<Platform::Ref<KanjiCore7::KanjiCore7Controller>> m_controllers;

    PLATFORM_FIELDS(KanjiCore25Controller, m_controllers)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore25
