#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/SetupData/DrawPointSetupData1.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/SetupDataCreator/DrawPointSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Misc/SampleArea.h"

namespace MyProject {

class IWorkVoicePlayer;

// A model shape on a dot grid beside an empty grid of its size: the child joins dots (a line off the
// model is refused as it is drawn) and taps decide; every model line drawn is right.
class DrawPointController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The decide button's work; taps stay blocked until the scene took the answer.
    Platform::Task<> AnswerAsync();

    const std::optional<DrawPointSetupData1>& SetupData() const { return m_setupData; }
    const DrawPointQuestion& Question() const { return m_question; }
    const std::vector<DrawPoint::DrawPointDot*>& Dots() const { return m_dots; }
    ButtonEvent* DecideButton() const { return m_decideButton.Get(); }
    DrawPointSetupDataCreator1* SetupDataCreator() const { return m_setupDataCreator.Get(); }

private:
    Platform::Ref<DrawPoint::DrawPointComponent> m_drawPointComponent;
    Platform::Ref<DrawPoint::SampleArea> m_sampleArea;
    Platform::Ref<DrawPoint::DrawPointDot> m_dotSource;
    Platform::Ref<Platform::Node> m_dotParent;
    std::string m_audioClip;
    Platform::Ref<ButtonEvent> m_decideButton;
    Platform::Ref<DrawPointSetupDataCreator1> m_setupDataCreator;
    float m_scale = 9.0f;
    // The question's title and its voice, as the level's template gives them.
    std::string m_titleText;
    std::vector<std::string> m_titleVoices;

public:
    PLATFORM_FIELDS(DrawPointController1, m_drawPointComponent, m_sampleArea, m_dotSource, m_dotParent, m_audioClip, m_decideButton, m_setupDataCreator,
                    m_scale, m_titleText, m_titleVoices)

private:
    IComprehensionTestWorkScene* m_scene = nullptr;
    IWorkVoicePlayer* m_workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    std::optional<DrawPointSetupData1> m_setupData;
    DrawPointQuestion m_question;
    std::vector<DrawPoint::DrawPointDot*> m_dots;
};

}  // namespace MyProject
