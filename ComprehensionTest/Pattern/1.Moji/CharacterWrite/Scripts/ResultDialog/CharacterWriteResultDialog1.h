#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableBool.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UILineRenderer.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintRecord.h"

namespace MyProject::CharacterWrite {

class ResultData1;

// One of the dialog's two panels: set up with the result, played (started again) on demand.
class PanelBase : public Platform::Component {
public:
    virtual void Setup(const ResultData1& resultData) = 0;
    virtual void Play() = 0;
};

// Redraws the child's strokes one after another from the touch samples, each sample a fixed time, so
// the replay's pace depends on the samples only.
class ReplayPanel final : public PanelBase {
public:
    struct Stroke {
        uint64_t touchIndex = 0;
        std::vector<PaintRecord> records;
    };
    void Setup(const ResultData1& resultData) override;
    void Play() override;
    Platform::Task<> PlayAsync();

    const std::vector<Stroke>& Strokes() const { return m_paintRecordsArray; }
    const std::vector<Platform::UILineRenderer*>& Lines() const { return m_uiLineRenderers; }
    // The running replay's end (completed when none runs).
    bool IsPlaying() const { return m_isPlaying; }

protected:
    void OnDestroy() override;

private:
    Platform::Ref<Platform::UILineRenderer> m_uiLineRendererSource;
    float m_uiScale = 704.0f;
    float m_duration = 0.05f;
    glm::vec2 m_offset{0.5f, 0.5f};
    std::vector<Platform::UILineRenderer*> m_uiLineRenderers;
    std::vector<Stroke> m_paintRecordsArray;
    std::unique_ptr<Platform::CancellationTokenSource> m_cts;
    bool m_isPlaying = false;

public:
    PLATFORM_FIELDS(ReplayPanel, m_uiLineRendererSource, m_uiScale, m_duration, m_offset)
};

// Lets the child trace the model character again.
class TracePanel final : public PanelBase {
public:
    void Setup(const ResultData1& resultData) override;
    void Play() override;
    Platform::Task<> PlayAsync();

    TraceComponent* Trace() const { return m_traceComponent.Get(); }
    bool IsDakutenOrHandakuten() const { return m_isDakutenOrHandakuten; }

private:
    Platform::Ref<TraceComponent> m_traceComponentSource;
    Platform::Ref<TraceComponent> m_traceComponent;
    std::string m_character;
    bool m_isDakutenOrHandakuten = false;
    const WorkStrokeOrderPatternMaster* m_patternMaster = nullptr;

public:
    PLATFORM_FIELDS(TracePanel, m_traceComponentSource)
};

// The stroke-order picture of the character above a replay of the child's drawing or a tracing field;
// change switches the panels, retry starts the shown one again.
class ResultDialog1 final : public Platform::Component {
public:
    ResultDialog1() = default;
    void Open(ComprehensionTestResultPtr data);
    Platform::Task<> OpenAsync(ComprehensionTestResultPtr data);

    PanelBase* Panel() const;
    bool IsTrace() const { return m_isTrace.Value(); }
    Platform::UI::Image* StrokeOrderImage() const { return m_strokeOrderImage.Get(); }
    ButtonEvent* ChangeButton() const { return m_changeButton.Get(); }
    ButtonEvent* RetryButton() const { return m_retryButton.Get(); }

protected:
    void OnDestroy() override;

private:
    void ShowAndPlay();

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<CloseButton> m_closeButton;
    Platform::Ref<Platform::UI::Image> m_strokeOrderImage;
    std::vector<Platform::Ref<PanelBase>> m_panels;
    Platform::Ref<ButtonEvent> m_changeButton;
    Platform::Ref<ButtonEvent> m_retryButton;
    Sorvel::SelectableBool m_isTrace{false};

public:
    PLATFORM_FIELDS(ResultDialog1, m_dialogAnimation, m_dialogFade, m_closeButton, m_strokeOrderImage, m_panels, m_changeButton, m_retryButton)
};

}  // namespace MyProject::CharacterWrite
