/*
 * Sets up a handwriting test for one character and reports what the glyph check says about each
 * drawing. Setup finds the task's character, loads its patterns and stroke-order picture, and only
 * then connects the signal, the canvas and the complete button. A press runs the check on the
 * strokes drawn so far; the check's messages come back as signals, which are gathered in m_log and
 * shown. The log is therefore shared between the signal handler, which appends, and the check,
 * which empties it at its start.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/GlyphCheckerTest/GlyphCheckerTest1/GlyphCheckerTest1Controller.h"

#include <memory>
#include "Base/Master/GlyphCheckerTestMaster/Master/Generated/Scripts/Runtime/WorkGlyphCheckerTest1Master.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternMasterExtensionMethods.h"
#include "Base/Scripts/MyProject.MojiDevTool/GlyphChecker/GlyphCheckRun.h"
#include "Base/Scripts/MyProject.MojiDevTool/GlyphChecker/GlyphCheckerSignal.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::Kanji::GlyphCheckerTest::GlyphCheckerTest1 {

PLATFORM_REGISTER_COMPONENT(GlyphCheckerTest1Controller, GlyphCheckerTest1Controller);

namespace {

// A task asks one character to write.
void CheckRows(const MasterTableObject<WorkGlyphCheckerTest1Master>& table, const std::string& name) {
    // Throws at the first row without a character, naming table and task, so the faulty row can be
    // found from the message.
    for (const WorkGlyphCheckerTest1Master& row : table)
        if (row.Kanji().empty()) throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": no character");
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks has no first character to keep and gives an empty string. For "
    // ab\n" first is 1 and the last kept index 2, so the length is 2 - 1 + 1 = 2 and "ab" remains.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

Platform::Task<> GlyphCheckerTest1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_character = KanaTaskTable::FindTaskRow<WorkGlyphCheckerTest1Master>(setupData, &CheckRows).Kanji();
    m_log.clear();

    auto patterns = DrawNumber::WorkHandwritingRecognitionPatternMasterExtensionMethods::CreateDatas(
        WorkHandwritingRecognitionPatternMasterTable::All(), this, m_character);
    // Stays empty when no stroke-order renderer is assigned; there is then no picture to wait for.
    std::vector<Platform::Task<>> pictures;
    if (auto* picture = m_strokeOrderSpriteRenderer.Get()) pictures.push_back(picture->SetupAsync(m_character));
    // Stored before the button gets its handler further down, so a press cannot run a check
    // against patterns not yet loaded.
    m_patternDatas = co_await patterns;
    co_await Platform::WhenAll(std::move(pictures));

    Sorvel::IDisposableAddToExtensionMethods::AddTo(
        Sorvel::MessageBroker::Add<MojiDevTool::GlyphCheckerSignal>(
            [self = Platform::Ref<GlyphCheckerTest1Controller>(this)](const MojiDevTool::GlyphCheckerSignal& signal) {
                // The handler holds a Ref and tests it, so a signal that arrives after the
                // controller is gone does nothing.
                if (self) self->OnMessage(signal.Message);
            }),
        this);

    // Never answered: drawing goes on while taps are free and no warning is open.
    if (auto* surface = m_paintCharacterComponent.Get(); surface && m_scene) {
        // With a draw area assigned, drawing is bound to that area and the work area's camera;
        // without one, the surface is set up from the scene alone.
        if (auto* area = m_paintDrawArea.Get())
            surface->Setup(m_scene->WorkArea().Camera(), PaintDrawArea::AreaGetter(area), [] { return false; });
        else
            surface->Setup(*m_scene, {}, [] { return false; });
    }
    if (auto* button = m_paintCompleteButton.Get())
        button->SetOnClick([self = Platform::Ref<GlyphCheckerTest1Controller>(this)] {
            // The click handler cannot await, so the check is let run by itself; its own tap block
            // keeps further taps out until it ends.
            if (self) self->CheckAsync().Forget();
        });
    setupData.SetRowTitle({{"kanji", m_character, ""}});
}

void GlyphCheckerTest1Controller::OnMessage(const std::string& message) {
    // The stored log keeps its closing line break so the next message starts on a new line; only
    // the shown copy is trimmed. Messages "a" and "b" store "a\nb\n" and show "a\nb".
    m_log += message + "\n";
    if (auto* text = m_logText.Get()) text->SetText(Trimmed(m_log));
}

Platform::Task<> GlyphCheckerTest1Controller::CheckAsync() {
    // Held to the routine's end, however it ends.
    const std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("GlyphCheckerTest1Controller.CheckAsync");
    const Platform::Ref<GlyphCheckerTest1Controller> self(this);
    auto* surface = m_paintCharacterComponent.Get();
    // Without a canvas the check still runs, on an empty list of strokes.
    const std::vector<MojiDevTool::StrokePoint> strokeData = surface ? surface->CreateStrokeData() : std::vector<MojiDevTool::StrokePoint>{};
    if (m_scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // The screen keeps the last run's text until this run's first line arrives.
    m_log.clear();
    HandwritingRecognition::HandwritingRecognitionMatching::Play(m_character, strokeData, m_patternDatas);
    MojiDevTool::GlyphCheckRun::Play(m_character, strokeData, m_patternDatas);
    // Logs what the two runs above have reported by now, since m_log was emptied just before them.
    Platform::Log::Info(m_log);
    if (auto* scroll = m_scrollRect.Get()) scroll->SetNormalizedPosition({0.0f, 1.0f});
    if (auto* layout = m_layoutGroup.Get()) {
        // The layout group is off for one frame and then on again, after the log text has changed.
        layout->SetEnabled(false);
        co_await Platform::NextFrame();
        // The controller may have been destroyed during the frame waited, so nothing of it is
        // touched before this test. Leaving here still releases the tap block.
        if (!self) co_return;
        layout->SetEnabled(true);
    }
}

}  // namespace MyProject::Kanji::GlyphCheckerTest::GlyphCheckerTest1
