/*
 * Shows a judged character again: its stroke-order picture with one of two panels, a replay of the
 * recorded strokes or a field for tracing. ResultDialog1 first gives the result to the panels,
 * then ShowAndPlay activates the one m_isTrace selects and starts it. OpenAsync stays suspended
 * until the close button or the fade completes its task. A panel's Play starts a coroutine without
 * waiting for it, so a new Play first clears away what an earlier one left.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/ResultDialog/CharacterWriteResultDialog1.h"
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteLoader.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TweenExtensions/TweenUILineRendererExtensionMethods.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/ResultData/CharacterWriteResultData1.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentCollectionExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransformUtility.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/TweenTask.h"

namespace MyProject::CharacterWrite {

PLATFORM_REGISTER_COMPONENT_SCOPED(ReplayPanel, CharacterWriteReplayPanel, "CharacterWriteReplayPanel");
PLATFORM_REGISTER_COMPONENT_SCOPED(TracePanel, CharacterWriteTracePanel, "CharacterWriteTracePanel");
PLATFORM_REGISTER_COMPONENT_SCOPED(ResultDialog1, CharacterWriteResultDialog1, "CharacterWriteResultDialog1");

// --- replay -------------------------------------------------------------------------------------------

void ReplayPanel::Setup(const ResultData1& resultData) {
    m_paintRecordsArray.clear();
    // Strokes in the order each first occurs, samples in recording order.
    for (const PaintRecord& record : resultData.Records()) {
        // Looked up anew for each sample, because emplace_back may move the strokes. Touch indices
        // 3, 5, 3, 5 give two strokes of two samples each, so touches that overlap in time are
        // replayed one after the other.
        Stroke* stroke = nullptr;
        for (Stroke& s : m_paintRecordsArray)
            if (s.touchIndex == record.TouchIndex()) stroke = &s;
        if (!stroke) stroke = &m_paintRecordsArray.emplace_back(Stroke{record.TouchIndex(), {}});
        stroke->records.push_back(record);
    }
}

void ReplayPanel::Play() { PlayAsync().Forget(); }

// Draws one line per stroke and awaits each before the next begins. A new call cancels the run
// before it, removes its lines and starts again from the first stroke.
Platform::Task<> ReplayPanel::PlayAsync() {
    if (m_cts) m_cts->Cancel();
    m_cts = std::make_unique<Platform::CancellationTokenSource>(
        Platform::CancellationTokenSource::CreateLinkedTokenSource(Platform::CancellationToken{}, GetNode()->DestroyToken()));
    const Platform::CancellationToken token = m_cts->Token();
    // Comes after the cancel, since the earlier run's tween draws on these very lines.
    Sorvel::ComponentCollectionExtensionMethods::DestroyNodeAll(m_uiLineRenderers);
    m_uiLineRenderers.clear();
    if (Platform::UILineRenderer* source = m_uiLineRendererSource.Get())
        m_uiLineRenderers = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(source, static_cast<int>(m_paintRecordsArray.size()));
    // Copies, because a Setup or Play during an await replaces the members while this coroutine is
    // still walking them.
    const std::vector<Stroke> strokes = m_paintRecordsArray;
    const std::vector<Platform::UILineRenderer*> lines = m_uiLineRenderers;
    m_isPlaying = true;
    Platform::Ref<ReplayPanel> self(this);
    for (size_t i = 0; i < strokes.size() && i < lines.size(); ++i) {
        std::vector<glm::vec2> points;
        // Moves the origin, then scales to panel units: with the default offset and scale, (0.75,
        // 0.5) becomes (0.25, 0) and then (176, 0).
        for (const PaintRecord& record : strokes[i].records) points.push_back((record.ScreenPoint() - m_offset) * m_uiScale);
        // Twenty samples at the default 0.05 give a duration of 1.0, five give 0.25.
        const float duration = m_duration * static_cast<float>(points.size());
        Platform::Tween tween = TweenUILineRendererExtensionMethods::DOPoints(lines[i], std::move(points), duration)
                                    .SetEase(Platform::Ease::Linear)
                                    .SetUpdate(true)
                                    .SetLink(GetNode());
        co_await Platform::ToTask(tween, token, Platform::TweenCancelBehaviour::Kill);
        // A cancelled run leaves m_isPlaying alone: the flag belongs to the newer run, and
        // clearing it here could report that one as finished.
        if (token.IsCancellationRequested() || !self) co_return;
    }
    m_isPlaying = false;
}

void ReplayPanel::OnDestroy() {
    if (m_cts) m_cts->Cancel();
}

// --- trace --------------------------------------------------------------------------------------------

void TracePanel::Setup(const ResultData1& resultData) {
    m_character = resultData.Character();
    m_isDakutenOrHandakuten = DakutenHandakutenUtils::IsDakutenOrHandakuten(m_character);
    m_patternMaster = WorkStrokeOrderPatternMasterTable::FindByCharacterCanBeNull(m_character);
}

void TracePanel::Play() { PlayAsync().Forget(); }

void TracePanel::PrepareStage() {
    Platform::Node* stage = m_stage.Get();
    // m_texture doubles as the mark that the stage has been moved. OnEnable and PlayAsync both
    // call this, and whichever comes first does the work.
    if (!stage || m_texture) return;
    stage->SetParent(nullptr, false);
    stage->SetLocalPosition(m_stagePosition);
    stage->SetLocalScale(glm::vec3(1.0f));
    m_texture = Platform::RenderTexture::Create(m_textureSize, m_textureSize, 16);
    if (Platform::Camera* camera = m_stageCamera.Get()) camera->SetTargetTexture(m_texture);
    if (Platform::RawImage* view = m_view.Get()) view->SetTexture(m_texture);
}

void TracePanel::OnEnable() {
    PrepareStage();
    if (Platform::Node* stage = m_stage.Get()) stage->SetActive(true);
}

void TracePanel::OnDisable() {
    // Once detached, the stage no longer follows the panel's active state, so OnEnable and this
    // handler pass it on.
    if (Platform::Node* stage = m_stage.Get()) stage->SetActive(false);
}

void TracePanel::OnDestroy() {
    if (Platform::Camera* camera = m_stageCamera.Get()) camera->SetTargetTexture(nullptr);
    // Once moved out it is no longer destroyed with the dialog.
    if (Platform::Node* stage = m_stage.Get(); stage && m_texture) Platform::Destroy(stage);
    if (m_texture) m_texture->Release();
}

// Goes from the screen to the picture's rectangle, then to 0..1 across it, then to the stage
// camera's near plane.
std::optional<glm::vec3> TracePanel::ScreenToStage(glm::vec2 screenPoint) const {
    const Platform::RawImage* view = m_view.Get();
    const Platform::Camera* camera = m_stageCamera.Get();
    if (!view || !camera) return std::nullopt;
    const Platform::RectTransform* rect = view->GetNode()->GetComponent<Platform::RectTransform>();
    const Platform::Canvas* canvas = view->canvas();
    glm::vec2 local;
    if (!rect || !Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, canvas ? canvas->EventCamera() : nullptr, local))
        return std::nullopt;
    const Platform::Rect area = rect->rect();
    // The size tests also keep the divisions below from dividing by zero. For a 512 x 512
    // rectangle starting at (-256, -256), the local point (0, 128) gives (0.5, 0.75).
    if (area.width <= 0 || area.height <= 0 || !area.Contains(local)) return std::nullopt;
    const glm::vec2 uv{(local.x - area.x) / area.width, (local.y - area.y) / area.height};
    return camera->ViewportToWorldPoint({uv.x, uv.y, camera->nearClipPlane()});
}

Platform::Task<> TracePanel::PlayAsync() {
    // Held until the coroutine ends, so it spans the new field's whole SetupAsync.
    auto block = TapBlocker::Block("CharacterWriteTracePanel.Play");
    PrepareStage();
    if (TraceComponent* current = m_traceComponent.Get()) Platform::Destroy(current->GetNode());
    m_traceComponent = nullptr;
    TraceComponent* source = m_traceComponentSource.Get();
    if (!source) co_return;
    TraceComponent* trace = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(source);
    m_traceComponent = trace;
    Platform::Ref<TraceComponent> alive(trace);
    co_await trace->SetupAsync(m_character, m_isDakutenOrHandakuten, nullptr, nullptr, nullptr);
    if (!alive) co_return;
    if (auto* tracer = trace->GetNode()->GetComponentInChildren<SplineGroup::SplineGroupTracer>()) {
        Platform::Ref<TracePanel> self(this);
        // Touches land on the panel's picture while the field stands on the stage, so the tracer
        // needs this mapping. With the panel gone it yields nullopt.
        tracer->SetScreenToWorld([self](glm::vec2 screenPoint) { return self ? self->ScreenToStage(screenPoint) : std::nullopt; });
    }
    const glm::vec3 at = trace->GetNode()->LocalPosition();
    // A character without a pattern row is placed at (0, 0); z stays as the new copy had it.
    const glm::vec2 offset = m_patternMaster ? m_patternMaster->Offset() : glm::vec2(0.0f);
    trace->SetLocalPosition({offset.x, offset.y, at.z});
}

// --- dialog -------------------------------------------------------------------------------------------

PanelBase* ResultDialog1::Panel() const {
    // False gives index 0 and true index 1. A shorter list or an empty slot gives null, which the
    // callers test for.
    const size_t index = m_isTrace.ToByte();
    return index < m_panels.size() ? m_panels[index].Get() : nullptr;
}

void ResultDialog1::ShowAndPlay() {
    // Hiding every panel first leaves at most one active after a switch. The chosen one is
    // activated before Play, so it starts on an active node.
    for (const auto& panel : m_panels)
        if (panel) panel->GetNode()->SetActive(false);
    if (PanelBase* panel = Panel()) {
        panel->GetNode()->SetActive(true);
        panel->Play();
    }
}

void ResultDialog1::Open(ComprehensionTestResultPtr data) { OpenAsync(std::move(data)).Forget(); }

Platform::Task<> ResultDialog1::OpenAsync(ComprehensionTestResultPtr data) {
    Platform::Ref<ResultDialog1> self(this);
    if (DialogAnimation* animation = m_dialogAnimation.Get()) animation->OpenAsync().Forget();
    if (PanelBase* panel = Panel()) panel->GetNode()->SetActive(true);
    auto close = std::make_shared<Platform::TaskCompletionSource<bool>>();
    std::shared_ptr<Sorvel::IDisposable> backKey = AndroidBackKey::Add(this, m_closeButton.Get());
    // The destructor gives back the back-key registration on every way out: an early return, the
    // normal end or an exception.
    struct Release {
        std::shared_ptr<Sorvel::IDisposable> key;
        ~Release() {
            if (key) key->Dispose();
        }
    } release{backKey};
    const std::shared_ptr<const ResultData1> result = CastExtensionMethods::To<ResultData1>(data);
    std::shared_ptr<Platform::Sprite> strokeOrder = co_await StrokeOrderSpriteLoader::LoadAsync(this, result->Character());
    if (!self) co_return;
    for (const auto& panel : m_panels)
        if (panel) panel->Setup(*result);
    if (Platform::UI::Image* image = m_strokeOrderImage.Get()) image->SetSprite(std::move(strokeOrder));
    // Fade and close button share one completion source. TrySetResult lets a second tap pass
    // without effect, and the captured shared pointer keeps the source alive for taps that come
    // after the wait.
    auto complete = [close] { close->TrySetResult(true); };
    if (DialogFade* fade = m_dialogFade.Get()) fade->SetOnClick(complete);
    if (CloseButton* button = m_closeButton.Get()) button->SetOnClick(complete);
    // Flips the flag only; the OnChange handler below switches the panels.
    if (ButtonEvent* button = m_changeButton.Get()) button->SetOnClick([self] {
        if (self) self->m_isTrace.Not();
    });
    if (ButtonEvent* button = m_retryButton.Get()) button->SetOnClick([self] {
        if (self) self->ShowAndPlay();
    });
    m_isTrace.OnChange() = [self] {
        if (self) self->ShowAndPlay();
    };
    ShowAndPlay();
    // The wait is also tied to the node's destroy token, so it does not hang on a tap that can no
    // longer come.
    co_await Platform::AttachExternalCancellation(close->GetTask(), GetNode()->DestroyToken());
    if (!self) co_return;
    // Hidden before the closing animation runs; for a TracePanel this switches its detached stage
    // off as well.
    if (PanelBase* panel = Panel()) panel->GetNode()->SetActive(false);
    if (DialogAnimation* animation = m_dialogAnimation.Get()) co_await animation->CloseAsync();
}

void ResultDialog1::OnDestroy() { m_isTrace.Dispose(); }

}  // namespace MyProject::CharacterWrite
