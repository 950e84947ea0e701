#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCorePanels.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkVerb2Master;
class WorkVerbPatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Verb {

// Verb pictures on one side, verb words on the other, joined by lines from dot to dot: one picture and
// two words (the right verb and a wrong one) on tasks 1 to 4, two pictures and their two words on the
// fifth task, where both pairs must be joined.
class Verb3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The picture's scale on its panel by the verb's size class.
    static float ScaleOf(int sizeId) { return sizeId == 2 ? 0.59375f : 0.6875f; }
    // Load checks: a row offers two different verbs for the fifth task, a verb a wrong verb of another text.
    static void CheckRow(const WorkVerb2Master& row, const std::string& where);
    static void CheckVerb(const WorkVerbPatternMaster& verb, const std::string& where);
    int Total() const { return m_total; }
    int Count() const { return m_count; }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<DragConnectCharacterCore::SpritePanel>> m_spritePanels;
    std::vector<Platform::Ref<DragConnectCharacterCore::TextPanel>> m_textPanels;

private:
    // The panel a dot belongs to and its datum (null for a panel without one).
    std::pair<Platform::Component*, const IPanelData*> PanelOf(const DragConnectDot* dot) const;
    Platform::Task<> AnswerAsync(Platform::Ref<DragConnectDot> startDot, Platform::Ref<DragConnectDot> endDot,
                                 Platform::Ref<DragConnectComponentLine> line, bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::vector<DragConnectCharacterCore::SpritePanelData> m_spriteData;
    std::vector<TextPanelData> m_textData;
    // Picture panel 0 and 1, word panel 0 and 1, each with its datum or null.
    std::vector<std::pair<Platform::Component*, const IPanelData*>> m_panelTable;
    int m_total = 1;
    int m_count = 0;

public:
    PLATFORM_FIELDS(Verb3Controller, m_dragConnectComponent, m_spritePanels, m_textPanels)
};

}  // namespace MyProject::Verb
