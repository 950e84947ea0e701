#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyPanel/KanjiRubyPanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"

namespace MyProject {
class WorkKanjiMissionMaster;
}

namespace MyProject::Kanji::KanjiCore {
class KanjiConnectRound;
}

namespace MyProject::Kanji::KanjiHuman::KanjiHuman2 {

// The task's words (its Kanjis, each a word) as pictures in one column and as kanji words with their
// readings in the other, each column in its own random order; the child joins each picture to its
// word with a line. The round is the kanji connect screens' own: a wrong line is one miss, and the
// task ends once every pair is joined.
class KanjiHuman2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // At load: every word of a task a kanji_word row with a picture. Throws MasterDataException
    // "<table>: task N: <fault>".
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    const Kanji::KanjiCore::KanjiConnectRound& Round() const { return *m_round; }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<Particle3::SpritePanel>> m_leftPanels;
    std::vector<Platform::Ref<Particle3::KanjiRubyPanel>> m_rightPanels;

private:
    std::shared_ptr<Kanji::KanjiCore::KanjiConnectRound> m_round;

public:
    PLATFORM_FIELDS(KanjiHuman2Controller, m_dragConnectComponent, m_leftPanels, m_rightPanels)
};

}  // namespace MyProject::Kanji::KanjiHuman::KanjiHuman2
