/*
 * Judges a handwritten character and leads each outcome to the host's answer. Both SetupAsync
 * overloads load the recognition patterns and then call SetupImpl, which ties the complete button
 * to AnswerAsync. AnswerAsync compares the strokes with the patterns and either answers through
 * AnswerAsync2, clears the canvas for one more try, or starts PlayStrokeOrderAsync, which answers
 * when the tracing is done. m_isRetry carries the first mismatch over to the next tap, and
 * m_isAnswered tells the canvas that the answer is given. Taps are blocked by scopes inside the
 * routines, and the block is lifted while the child traces.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

#include <algorithm>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/HandwritingRecognitionResultType.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternMasterExtensionMethods.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingNumberMatching.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterTransitionComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/IDrawCharacterOrderController.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintButtons.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintOriginalText.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintWarningDialog.h"
#include "Work/Scripts/Common/DrawCharacterComponent/Sender.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawCharacterComponent, DrawCharacterComponent);

namespace {

using Patterns = std::vector<DrawNumber::WorkHandwritingRecognitionPatternData>;

std::span<const WorkHandwritingRecognitionPatternMaster> Rows() { return WorkHandwritingRecognitionPatternMasterTable::All(); }

// Released on every way out of a routine, failure and cancellation included.
struct BlockScope {
    std::shared_ptr<TapBlocker> block;
    explicit BlockScope(const char* name) : block(TapBlocker::Block(name)) {}
    ~BlockScope() { block->Dispose(); }
};

}  // namespace

// Makes one candidate list per character of the number's text, so m_patternDatas runs parallel to
// m_character. For 10 with isMultipleMatching, the first list covers 1, 0 and 2 and the second
// covers 0 and 1, as there is no neighbour below 0.
Platform::Task<> DrawCharacterComponent::SetupAsync(const WorkMixPatternSetupData& setupData, int number, bool isMultipleMatching,
                                                    OnPlayCorrectAsync onPlayCorrectAsync, bool isForceSuccess) {
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    m_character = std::to_string(number);
    m_isKanji = false;
    m_isForceSuccess = isForceSuccess;
    m_onPlayCorrectAsync = std::move(onPlayCorrectAsync);
    m_isNumber = true;
    std::vector<Platform::Task<Patterns>> loads;
    for (const char digit : m_character) {
        std::vector<std::string> characters{std::string(1, digit)};
        // The range test leaves out a minus sign, which std::to_string writes for a negative
        // number.
        if (isMultipleMatching && digit >= '0' && digit <= '9') {
            if (digit > '0') characters.push_back(std::string(1, static_cast<char>(digit - 1)));
            if (digit < '9') characters.push_back(std::string(1, static_cast<char>(digit + 1)));
        }
        loads.push_back(DrawNumber::WorkHandwritingRecognitionPatternMasterExtensionMethods::CreateDatas(Rows(), this, std::move(characters)));
    }
    m_patternDatas = co_await Platform::WhenAll(std::move(loads));
    // Comes after the load, so that on a first setup the button can't start a judgement before the
    // patterns are there.
    SetupImpl();
}

Platform::Task<> DrawCharacterComponent::SetupAsync(const WorkMixPatternSetupData& setupData, std::string character,
                                                    std::vector<std::string> characters, OnPlayCorrectAsync onPlayCorrectAsync, bool isKanji,
                                                    bool isForceSuccess) {
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    m_character = std::move(character);
    m_isKanji = isKanji;
    m_isForceSuccess = isForceSuccess;
    m_onPlayCorrectAsync = std::move(onPlayCorrectAsync);
    m_isNumber = false;
    // Exactly one list, put in place before the load, so front() in AnswerAsync has an element to
    // return.
    m_patternDatas.assign(1, {});
    m_patternDatas[0] = co_await DrawNumber::WorkHandwritingRecognitionPatternMasterExtensionMethods::CreateDatas(Rows(), this, characters);
    SetupImpl();
}

// Sums the candidates over all the lists; 0 before a setup has run.
size_t DrawCharacterComponent::PatternCount() const {
    size_t count = 0;
    for (const Patterns& patterns : m_patternDatas) count += patterns.size();
    return count;
}

// Needs m_setupData, which both overloads set first. The other pieces are optional and are skipped
// when their reference is empty. The callbacks hold a Ref instead of this, so they can tell when
// the component is gone: the canvas's test then returns true, just as it does after the answer,
// and a click does nothing.
void DrawCharacterComponent::SetupImpl() {
    if (auto* text = m_paintOriginalText.Get()) text->Setup(m_character);
    if (auto* debug = m_paintDebugPanel.Get()) debug->Setup(m_character, *m_setupData);
    IWorkMixScene* scene = m_setupData->WorkMixScene();
    if (auto* surface = m_paintCharacterComponent.Get(); surface && scene)
        surface->Setup(*scene, {}, [self = Platform::Ref<DrawCharacterComponent>(this)] { return !self || self->m_isAnswered; });
    if (auto* button = m_paintCompleteButton.Get())
        button->SetOnClick([self = Platform::Ref<DrawCharacterComponent>(this)] {
            if (self) self->AnswerAsync().Forget();
        });
}

// Does nothing before a setup or without a scene. The drawing is sent and judged only when the
// warning dialog reports false; a warned tap leaves the canvas and m_isRetry as they were, so it
// doesn't use up the one retry.
Platform::Task<> DrawCharacterComponent::AnswerAsync() {
    IWorkMixScene* scene = m_setupData ? m_setupData->WorkMixScene() : nullptr;
    if (!scene) co_return;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
    if (auto* dialog = m_paintWarningDialog.Get()) {
        PaintWarningDialog::OpenDialogAsync openClose = [scene](const std::string& message) { return scene->OpenChildCloseDialog(message); };
        const bool warned = co_await dialog->OpenAsync(m_character, m_isKanji, std::move(openClose));
        if (warned) co_return;
    }
    // Starts only after the dialog has finished, so this routine holds no block while the dialog
    // is open.
    BlockScope block("DrawCharacterComponent.AnswerAsync");
    PaintManager* manager = nullptr;
    if (auto* sender = m_paintCsvSender.Get()) manager = sender->GetPaintManager();
    // Sent before the judgement and before m_isRetry can change below, so a first drawing goes out
    // with false and the one after a mismatch with true.
    if (manager) Sender::Send(m_character, *manager, *m_setupData, m_isRetry);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);

    auto* surface = m_paintCharacterComponent.Get();
    // Taken before any branch resets the canvas. Without a canvas the matching gets an empty
    // stroke list.
    const std::vector<MojiDevTool::StrokePoint> strokeData = surface ? surface->CreateStrokeData() : std::vector<MojiDevTool::StrokePoint>{};
    const auto result = m_isNumber ? HandwritingRecognition::HandwritingNumberMatching::Play(m_character, strokeData, m_patternDatas)
                                   : HandwritingRecognition::HandwritingRecognitionMatching::Play(m_character, strokeData, m_patternDatas.front());
    // The matching runs even when success is forced; only its result is replaced.
    const HandwritingRecognitionResultType type = m_isForceSuccess ? HandwritingRecognitionResultType::SUCCESS : result.ResultType();

    switch (type) {
        case HandwritingRecognitionResultType::SUCCESS:
            if (auto* button = m_paintCompleteButton.Get()) button->PlayCorrect();
            if (m_onPlayCorrectAsync) co_await m_onPlayCorrectAsync();
            co_await AnswerAsync2();
            break;
        case HandwritingRecognitionResultType::ERROR_ORDER:
        case HandwritingRecognitionResultType::ERROR_MIRROR:
            // The character itself is accepted here, so the child gets the same feedback as for a
            // success before the tracing. The tracing isn't awaited: this routine and its block
            // end while PlayStrokeOrderAsync works under its own.
            if (auto* button = m_paintCompleteButton.Get()) button->PlayCorrect();
            if (m_onPlayCorrectAsync) co_await m_onPlayCorrectAsync();
            scene->PlayTweenLightBulbAsync().Forget();
            PlayStrokeOrderAsync().Forget();
            break;
        case HandwritingRecognitionResultType::ERROR_MATCHING:
            // The first mismatch clears the canvas and brings in the model text, then returns
            // without an answer so the child can write again. A second mismatch finds m_isRetry
            // true and goes on to the tracing.
            if (!m_isRetry) {
                m_isRetry = true;
                WorkMixConst::PlayDrawVoice(this);
                if (surface) {
                    co_await surface->PlayOutAsync(0.5f);
                    // Sits between the two plays so that the strokes disappear only once the
                    // canvas has played out.
                    surface->ResetPaint();
                    surface->PlayInAsync(0.0f).Forget();
                }
                if (auto* text = m_paintOriginalText.Get()) text->PlayInAsync().Forget();
            } else {
                PlayStrokeOrderAsync().Forget();
            }
            break;
        default:
            co_await AnswerAsync2();
            break;
    }
}

// Swaps the canvas for a copy of the tracing screen behind the cover, waits for the tracing and
// then answers. If there is no source node, or no component on its copy is an
// IDrawCharacterOrderController, order stays null and the answer follows without tracing.
Platform::Task<> DrawCharacterComponent::PlayStrokeOrderAsync() {
    IWorkMixScene* scene = m_setupData->WorkMixScene();
    IDrawCharacterOrderController* order = nullptr;
    {
        // The inner braces end this block before the wait for the tracing, which needs the child's
        // touches.
        BlockScope block("DrawCharacterComponent.PlayStrokeOrderAsync");
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 0.75);
        if (auto* cover = m_transitionComponent.Get()) co_await cover->PlayInAsync();
        // Hidden only once the cover has faded in, and the copy is set up before the cover fades
        // out, so the switch isn't seen.
        if (auto* root = m_root.Get()) root->SetActive(false);
        if (Platform::Node* source = m_orderController.Get()) {
            Platform::Node* copy = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(source, GetNode());
            // The controller is an interface, so it is looked up by a cast over the copy's
            // components; the first match wins.
            for (auto* component : copy->GetComponents<Platform::Component>())
                if ((order = dynamic_cast<IDrawCharacterOrderController*>(component))) break;
        }
        if (order) co_await order->SetupAsync(*scene, m_character, m_isKanji);
        if (auto* cover = m_transitionComponent.Get()) co_await cover->PlayOutAsync();
        IWorkMixSceneExtensionMethods::SpeechTitleText(*scene);
    }
    // Tying the wait to this node's destruction keeps it from hanging on a tracing that can't
    // finish any more, and from going on to answer afterwards.
    if (order) co_await Platform::AttachExternalCancellation(order->Task(), GetNode()->DestroyToken());
    co_await AnswerAsync2();
}

Platform::Task<> DrawCharacterComponent::AnswerAsync2() {
    // Set before the await, so the test handed to the canvas in SetupImpl is already true while
    // the host handles the answer.
    m_isAnswered = true;
    BlockScope block("DrawCharacterComponent.AnswerAsync2");
    co_await m_setupData->WorkMixScene()->Answer(true, nullptr);
}

}  // namespace MyProject
