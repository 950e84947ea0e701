#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyPanel/KanjiRubyPanel.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"

namespace MyProject::Kanji::KanjiCore {
class KanjiConnectRound;
}

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin5 {

// Two moneys of the task row: their pictures in one column, their kanji names with readings in the
// other, each column in its own random order; the child joins each picture to its name with a line.
// The round is the kanji connect screens' own.
class KanjiMoneyCoin5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const Kanji::KanjiCore::KanjiConnectRound& Round() const { return *m_round; }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<Particle3::SpritePanel>> m_leftPanels;
    std::vector<Platform::Ref<Particle3::KanjiRubyPanel>> m_rightPanels;
    MoneySpriteSetting m_moneySpriteSetting;
    // Of the node holding each picture panel (a SetLocalScaleComponent).
    float m_coinScale = 1.0f;
    float m_billScale = 1.0f;

private:
    std::shared_ptr<Kanji::KanjiCore::KanjiConnectRound> m_round;

public:
    PLATFORM_FIELDS(KanjiMoneyCoin5Controller, m_dragConnectComponent, m_leftPanels, m_rightPanels, m_moneySpriteSetting, m_coinScale, m_billScale)
};

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin5
