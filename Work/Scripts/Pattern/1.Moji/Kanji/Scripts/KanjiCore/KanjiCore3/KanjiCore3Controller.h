#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"

namespace MyProject {
class KanjiWordMaster;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {
class KanjiConnectRound;
}

namespace MyProject::Kanji::KanjiCore::KanjiCore3 {

// Kanji words in one column, the same words' readings in hiragana in the other, each column in its own
// random order; the child joins each word to its reading with a line. The core sets its title.
class KanjiCore3Controller final : public Sorvel::CacheableBehaviour {
public:
    // Shows as many of the words as a column has panels. The rows must outlive the task (rows of the
    // kanji word table do); see KanjiConnectRound::PickWords for what is refused.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<const KanjiWordMaster*> kanjiWordMasters);

    const KanjiConnectRound& Round() const { return *m_round; }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<Particle3::TextPanel>> m_leftPanels;
    std::vector<Platform::Ref<Particle3::TextPanel>> m_rightPanels;

private:
    std::shared_ptr<KanjiConnectRound> m_round;

public:
    PLATFORM_FIELDS(KanjiCore3Controller, m_dragConnectComponent, m_leftPanels, m_rightPanels)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore3
