#pragma once
#include <memory>
#include <optional>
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
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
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

// Lets the child trace the model character again. The tracing field is drawn in world units, which a
// canvas over the screen would hide: it stands on a stage of its own far from the scene, whose camera draws
// into a texture the panel shows, and touches on that picture are mapped back onto the stage.
class TracePanel final : public PanelBase {
public:
    void Setup(const ResultData1& resultData) override;
    void Play() override;
    Platform::Task<> PlayAsync();

    TraceComponent* Trace() const { return m_traceComponent.Get(); }
    bool IsDakutenOrHandakuten() const { return m_isDakutenOrHandakuten; }
    Platform::RawImage* View() const { return m_view.Get(); }
    Platform::Camera* StageCamera() const { return m_stageCamera.Get(); }
    // The stage point under a screen point, through the picture; nullopt outside it.
    std::optional<glm::vec3> ScreenToStage(glm::vec2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Moves the stage out of the canvas and gives its camera the picture's texture, once.
    void PrepareStage();

    Platform::Ref<TraceComponent> m_traceComponentSource;
    Platform::Ref<Platform::RawImage> m_view;
    Platform::Ref<Platform::Camera> m_stageCamera;
    Platform::Ref<Platform::Node> m_stage;
    glm::vec3 m_stagePosition{-1000.0f, 1000.0f, 0.0f};
    int m_textureSize = 512;
    std::shared_ptr<Platform::RenderTexture> m_texture;
    Platform::Ref<TraceComponent> m_traceComponent;
    std::string m_character;
    bool m_isDakutenOrHandakuten = false;
    const WorkStrokeOrderPatternMaster* m_patternMaster = nullptr;

public:
    PLATFORM_FIELDS(TracePanel, m_traceComponentSource, m_view, m_stageCamera, m_stage, m_stagePosition, m_textureSize)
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
