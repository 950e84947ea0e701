#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/SetupData/DrawPointOverlapSetupData1.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/SetupDataCreator/DrawPointOverlapSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Misc/SampleArea.h"

namespace MyProject {

class IWorkVoicePlayer;

// Two model shapes, each on its own grid, and one empty grid of their size: the child draws the shape
// the two make laid on top of each other (a line of neither is refused as it is drawn) and taps decide.
class DrawPointOverlapController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    Platform::Task<> AnswerAsync();
    // The dot spacing of a Width x Height grid; ArgumentOutOfRangeException for a grid without one.
    float LayoutSpacing(int width, int height) const;

    const std::optional<DrawPointOverlapSetupData1>& SetupData() const { return m_setupData; }
    const DrawPointQuestion& Question() const { return m_question; }
    ButtonEvent* DecideButton() const { return m_decideButton.Get(); }

private:
    Platform::Ref<DrawPoint::DrawPointComponent> m_drawPointComponent;
    std::vector<Platform::Ref<DrawPoint::SampleArea>> m_sampleAreas;
    Platform::Ref<DrawPoint::DrawPointDot> m_dotSource;
    Platform::Ref<Platform::Node> m_dotParent;
    Platform::Ref<ButtonEvent> m_decideButton;
    Platform::Ref<DrawPointOverlapSetupDataCreator1> m_setupDataCreator;
    float m_scale_2_2 = 4.5f;
    float m_scale_2_3 = 3.0f;
    float m_scale_3_3 = 3.0f;
    float m_scale_3_4 = 3.0f;
    float m_scale_4_4 = 3.0f;
    std::string m_titleText;
    std::vector<std::string> m_titleVoices;

public:
    PLATFORM_FIELDS(DrawPointOverlapController1, m_drawPointComponent, m_sampleAreas, m_dotSource, m_dotParent, m_decideButton, m_setupDataCreator, m_scale_2_2,
                    m_scale_2_3, m_scale_3_3, m_scale_3_4, m_scale_4_4, m_titleText, m_titleVoices)

private:
    IComprehensionTestWorkScene* m_scene = nullptr;
    IWorkVoicePlayer* m_workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    std::optional<DrawPointOverlapSetupData1> m_setupData;
    DrawPointQuestion m_question;
};

}  // namespace MyProject
