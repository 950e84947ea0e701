#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/SetupData/DrawPointFlipSetupData1.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/SetupDataCreator/DrawPointFlipSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Misc/SampleArea.h"

namespace MyProject {

class IWorkVoicePlayer;

// The model on one side of a centre line, an empty grid on the other shown as its mirror image: the
// child draws the model reflected at the line. The mirror is the display's alone (the right-hand side
// turned half a turn about y), so lines are judged against the model in grid points.
class DrawPointFlipController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    Platform::Task<> AnswerAsync();

    const std::optional<DrawPointFlipSetupData1>& SetupData() const { return m_setupData; }
    const DrawPointQuestion& Question() const { return m_question; }
    const std::vector<DrawPoint::DrawPointDot*>& Dots() const { return m_dots; }
    ButtonEvent* DecideButton() const { return m_decideButton.Get(); }

private:
    Platform::Ref<DrawPoint::DrawPointComponent> m_drawPointComponent;
    Platform::Ref<DrawPoint::SampleArea> m_sampleArea;
    Platform::Ref<DrawPoint::DrawPointDot> m_dotSource;
    Platform::Ref<Platform::Node> m_dotParent;
    Platform::Ref<Platform::Node> m_drawArea;
    Platform::Ref<Platform::Node> m_sampleAreaRotate;
    Platform::Ref<Platform::Node> m_drawAreaRotate;
    Platform::Ref<ButtonEvent> m_decideButton;
    Platform::Ref<DrawPointFlipSetupDataCreator1> m_setupDataCreator;
    float m_scale = 9.0f;
    std::string m_titleText;
    std::vector<std::string> m_titleVoices;

public:
    PLATFORM_FIELDS(DrawPointFlipController1, m_drawPointComponent, m_sampleArea, m_dotSource, m_dotParent, m_drawArea, m_sampleAreaRotate, m_drawAreaRotate,
                    m_decideButton, m_setupDataCreator, m_scale, m_titleText, m_titleVoices)

private:
    IComprehensionTestWorkScene* m_scene = nullptr;
    IWorkVoicePlayer* m_workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    std::optional<DrawPointFlipSetupData1> m_setupData;
    DrawPointQuestion m_question;
    std::vector<DrawPoint::DrawPointDot*> m_dots;
};

}  // namespace MyProject
