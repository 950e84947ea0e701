#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCorePanels.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// A picture and two words; the child joins the picture to its name with a line.
//
// The driver hands over the picture record, the right and a wrong word (different texts, shown as
// written) and, rarely, a second wrong picture. The core owns the rest: it sets the header title and
// its voice, judges every line (two panels of equal words are a right pair), counts a wrong line as
// one miss and calls the host's Answer() itself after the right one. The setup task ends once the
// screen is ready; it never waits for the answer.
class DragConnectCharacterCoreController final : public Sorvel::CacheableBehaviour {
public:
    // The records must outlive the task (rows of the shared catalogue do). Without a wrong picture
    // the second picture panel is hidden and the picture stays in the first.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster* correctCommonSpriteMaster,
                                const CommonSpriteMaster* incorrectCommonSpriteMaster, std::string correctText, std::string incorrectText);

    const std::vector<Platform::Ref<DragConnectCharacterCore::SpritePanel>>& SpritePanels() const { return m_spritePanels; }
    const std::vector<Platform::Ref<DragConnectCharacterCore::TextPanel>>& TextPanels() const { return m_textPanels; }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<DragConnectCharacterCore::SpritePanel>> m_spritePanels;
    std::vector<Platform::Ref<DragConnectCharacterCore::TextPanel>> m_textPanels;

private:
    // Its position in the fixed order: sprite panels, then text panels; -1 for a dot of no panel.
    int PanelIndexOf(const DragConnectDot* dot) const;
    const IPanelData* DatumOf(const DragConnectDot* dot) const;
    Platform::Component* PanelAt(int index) const;
    Platform::Task<> AnswerAsync(Platform::Ref<DragConnectDot> startDot, Platform::Ref<DragConnectDot> endDot,
                                 Platform::Ref<DragConnectComponentLine> line, bool isCorrect);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_correctCommonSpriteMaster = nullptr;
    std::vector<DragConnectCharacterCore::SpritePanelData> m_spriteData;
    std::vector<TextPanelData> m_textData;

public:
    PLATFORM_FIELDS(DragConnectCharacterCoreController, m_dragConnectComponent, m_spritePanels, m_textPanels)
};

}  // namespace MyProject
