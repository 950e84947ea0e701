#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointSetupDataCreator.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/SampleArea.h"

namespace MyProject {

class IWorkVoicePlayer;
class WorkRow;

// The dot tests' screen: the models on their sample areas (one, or two laid on top of each other) and an
// empty grid of their size; the child joins dots (a line off the lines to draw is refused as it is drawn)
// and taps decide, once; every line drawn is right. The forced results are every line and every one but
// the first. The level row says the rest:
// - "spacing": the dots' distance, m_scale over the grid's "width" or its "longer_side", or by "grid" size
//   (the m_scale_W_H fields; another size has none);
// - "mirrored": the model and the grid either side of a centre line, the right-hand one shown turned half a
//   turn about y (m_sampleAreaRotate, m_drawAreaRotate), so the child draws the model's mirror image; the
//   lines are still judged in grid points;
// - "line_sound": an accepted line plays m_audioClip ("clip"), POCO ("poco") or nothing ("none"), a refused
//   one IN_CORRECT unless "none";
// - "fade_on_right": a right answer fades the models and the grid's dots;
// - "model_tween": the answer plays the first ("first") or every ("all") correct/incorrect tween under each
//   model, or none.
class DrawPointController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The decide button's work; taps stay blocked until the scene took the answer.
    Platform::Task<> AnswerAsync();
    // The dot spacing of a Width x Height grid by size; ArgumentOutOfRangeException for a grid without one.
    float LayoutSpacing(int width, int height) const;

    const std::optional<DrawPointSetupData>& SetupData() const { return m_setupData; }
    const DrawPointQuestion& Question() const { return m_question; }
    const std::vector<DrawPoint::DrawPointDot*>& Dots() const { return m_dots; }
    ButtonEvent* DecideButton() const { return m_decideButton.Get(); }

private:
    enum class ModelTween { FIRST, ALL, NONE };

    std::vector<glm::vec2> Positions(const DrawPoint::DrawPointStageData& grid, const WorkRow& row) const;
    void StandMirrored(const std::vector<glm::vec2>& positions, bool isLeftHanded);
    // Before the answer delay: the mark, the row's fades and tweens, and the answer sound.
    void Feedback(bool isCorrect);

    Platform::Ref<DrawPoint::DrawPointComponent> m_drawPointComponent;
    Platform::Ref<DrawPoint::DrawPointDot> m_dotSource;
    Platform::Ref<Platform::Node> m_dotParent;
    Platform::Ref<ButtonEvent> m_decideButton;
    std::vector<Platform::Ref<DrawPoint::SampleArea>> m_sampleAreas;
    // The mirrored layout's drawing area and the holders that turn a side over.
    Platform::Ref<Platform::Node> m_drawArea;
    Platform::Ref<Platform::Node> m_sampleAreaRotate;
    Platform::Ref<Platform::Node> m_drawAreaRotate;
    // The sound of an accepted line, for a row whose "line_sound" is "clip".
    std::string m_audioClip;
    Platform::Ref<DrawPointSetupDataCreator> m_setupDataCreator;
    float m_scale = 9.0f;
    float m_scale_2_2 = 4.5f;
    float m_scale_2_3 = 3.0f;
    float m_scale_3_3 = 3.0f;
    float m_scale_3_4 = 3.0f;
    float m_scale_4_4 = 3.0f;

public:
    PLATFORM_FIELDS(DrawPointController, m_drawPointComponent, m_dotSource, m_dotParent, m_decideButton, m_sampleAreas, m_drawArea, m_sampleAreaRotate,
                    m_drawAreaRotate, m_audioClip, m_setupDataCreator, m_scale, m_scale_2_2, m_scale_2_3, m_scale_3_3, m_scale_3_4, m_scale_4_4)

private:
    IComprehensionTestWorkScene* m_scene = nullptr;
    IWorkVoicePlayer* m_workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    std::optional<DrawPointSetupData> m_setupData;
    DrawPointQuestion m_question;
    std::vector<DrawPoint::DrawPointDot*> m_dots;
    bool m_fadeOnRight = false;
    ModelTween m_modelTween = ModelTween::NONE;
};

}  // namespace MyProject
