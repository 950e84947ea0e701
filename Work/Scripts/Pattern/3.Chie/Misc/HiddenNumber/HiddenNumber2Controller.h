#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumber2Panels.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::HiddenNumber::HiddenNumber2 {

// A picture and its name; the child draws a line from the name to the one of two numbers that hides
// in it. A wrong line is a miss and the task stays open; a right one shows the number red in the name.
class HiddenNumber2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int kWrongCount = 1;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The right and one wrong number, shuffled.
    static std::vector<int> PanelNumbers(int number, const std::vector<int>& wrongNumbers);

    int CorrectNumber() const { return m_correctNumber; }
    // Right when the line joins the name and the right number, from either end.
    bool IsCorrect(DragConnectDot* startDot, DragConnectDot* endDot) const;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;  // carries the picture's button and its hop
    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    Platform::Ref<NamePanel> m_namePanel;
    std::vector<Platform::Ref<NumberPanel>> m_numberPanels;

private:
    Platform::Task<> AnswerAsync(DragConnectDot* startDot, DragConnectDot* endDot, DragConnectComponentLine* line, bool isCorrect);
    void PlayVoiceOf(DragConnectDot* dot);
    void PlayName();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_picture = nullptr;
    int m_correctNumber = 0;

public:
    PLATFORM_FIELDS(HiddenNumber2Controller, m_spriteRenderer, m_dragConnectComponent, m_namePanel, m_numberPanels)
};

}  // namespace MyProject::HiddenNumber::HiddenNumber2
