/*
 * Wires a drawing canvas and its buttons to callbacks, and later turns the strokes into a
 * recognition result. The caller owns the draw handler's id: Bind writes it, and Unbind needs the
 * same variable back. Both ReadWritingAsync overloads end in the one that takes a judge. A sheet
 * may lack its buttons, canvas or warning dialog; the steps that need them are skipped.
 */
#include "ComprehensionTest/Common/Controller/HandwritingSheet.h"
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Platform/Core/Node.h"

namespace MyProject {

void HandwritingSheet::ShowDecided(bool isDecide) const {
    if (auto* button = decideButton.Get()) button->GetNode()->SetActive(!isDecide);
    if (auto* button = checkButton.Get()) button->GetNode()->SetActive(isDecide);
}

void HandwritingSheet::Bind(Platform::Camera* camera, std::function<bool()> refuse, uint64_t& drawId, std::function<void()> onDraw,
                            std::function<void()> onDelete, std::function<void()> onDecide, std::function<void()> onCheck) const {
    if (PaintCharacterComponent* canvas = surface.Get()) {
        canvas->Setup(camera, PaintDrawArea::AreaGetter(area.Get()), std::move(refuse));
        // An id of 0 means no handler is registered. Removing the old one first keeps a second
        // Bind on the same canvas from leaving two handlers on it.
        if (drawId) canvas->RemoveOnDraw(drawId);
        drawId = canvas->AddOnDraw(std::move(onDraw));
    }
    if (auto* button = deleteButton.Get()) button->OnClick = std::move(onDelete);
    if (auto* button = decideButton.Get()) button->OnClick = std::move(onDecide);
    if (auto* button = checkButton.Get()) button->OnClick = std::move(onCheck);
}

void HandwritingSheet::Unbind(uint64_t& drawId) const {
    if (PaintCharacterComponent* canvas = surface.Get(); canvas && drawId) canvas->RemoveOnDraw(drawId);
    // Cleared even when the canvas is gone, so a repeated Unbind does nothing and a later Bind
    // finds no stale id.
    drawId = 0;
}

Platform::Task<std::optional<HandwritingRecognition::HandwritingRecognitionResultData>> ReadWritingAsync(HandwritingSheet sheet, const Platform::Component* owner,
                                                                                 IComprehensionTestWorkScene* scene, std::string correctCharacter,
                                                                                 std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patterns) {
    // The text is copied into the judge, but the patterns are only a view, so their storage must
    // outlive the returned task.
    WritingJudge judge = [correctCharacter, patterns](std::span<const MojiDevTool::StrokePoint> strokes) {
        return HandwritingRecognition::HandwritingRecognitionMatching::Play(correctCharacter, strokes, patterns);
    };
    return ReadWritingAsync(std::move(sheet), owner, scene, std::move(correctCharacter), std::move(judge));
}

Platform::Task<std::optional<HandwritingRecognition::HandwritingRecognitionResultData>> ReadWritingAsync(HandwritingSheet sheet, const Platform::Component* owner,
                                                                                 IComprehensionTestWorkScene* scene, std::string correctCharacter,
                                                                                 WritingJudge judge) {
    if (!sheet.surface || !scene) co_return std::nullopt;
    Platform::Ref<const Platform::Component> self(owner);
    if (PaintWarningDialog* warning = sheet.warning.Get()) {
        const bool isWarned = co_await warning->OpenAsync(correctCharacter, *scene);
        // The dialog may stay open for a while, so the owner and the canvas are both tested again
        // before the strokes are touched.
        if (!self || isWarned || !sheet.surface) co_return std::nullopt;
    }
    if (!sheet.surface->IsDraw()) co_return std::nullopt;
    const std::vector<MojiDevTool::StrokePoint> strokes = sheet.surface->CreateStrokeData();
    co_return judge(strokes);
}

}  // namespace MyProject
