#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"

namespace MyProject {
class KanjiWordMaster;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {
class KanjiConnectRound;

// What the kanji words are joined to: their readings (the words on the left) or their pictures (the
// pictures on the left). It is also the case of the kind's title.
enum class KanjiConnectPartner { Reading, Picture };
PLATFORM_ENUM_NAMES(KanjiConnectPartner, Reading, Picture)

// Kanji words in one column, their partners in the other, each column in its own random order; the
// child joins each word to its partner with a line. The core sets its title.
class KanjiConnectCoreController final : public Sorvel::CacheableBehaviour {
public:
    // Shows as many of the words as a column has panels. The rows must outlive the task (rows of the
    // kanji word table do); see KanjiConnectRound::PickWords for what is refused.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<const KanjiWordMaster*> kanjiWordMasters);

    const KanjiConnectRound& Round() const { return *m_round; }
    // The left column: the kanji words, or the pictures.
    std::vector<Particle3::PanelBase*> LeftPanels() const;

    KanjiConnectPartner m_partner = KanjiConnectPartner::Reading;
    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    // The left column of the reading screen.
    std::vector<Platform::Ref<Particle3::TextPanel>> m_wordPanels;
    // The left column of the picture screen.
    std::vector<Platform::Ref<Particle3::SpritePanel>> m_picturePanels;
    // The readings, or the kanji words.
    std::vector<Platform::Ref<Particle3::TextPanel>> m_rightPanels;

private:
    std::shared_ptr<KanjiConnectRound> m_round;

public:
    PLATFORM_FIELDS(KanjiConnectCoreController, m_partner, m_dragConnectComponent, m_wordPanels, m_picturePanels, m_rightPanels)
};

}  // namespace MyProject::Kanji::KanjiCore
