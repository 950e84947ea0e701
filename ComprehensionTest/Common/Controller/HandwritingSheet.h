#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include "Base/Scripts/MyProject.MojiDevTool/Data/HandwritingRecognitionResultData.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/System/SplineGroup/Trace/PaintDrawArea.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintButtons.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintWarningDialog.h"

namespace Platform {
class Camera;
}

namespace MyProject {

class IComprehensionTestWorkScene;

// The sheet a test question is answered on by hand: the canvas, its prompt to write more and the three
// buttons (erase, decide, check), as the controllers that read the writing share them.
struct HandwritingSheet {
    Platform::Ref<PaintDrawArea> area;
    Platform::Ref<PaintDeleteButton> deleteButton;
    Platform::Ref<PaintDecideButton> decideButton;
    Platform::Ref<PaintCheckButton> checkButton;
    Platform::Ref<PaintCharacterComponent> surface;
    Platform::Ref<PaintWarningDialog> warning;

    // Decide while nothing is decided, check once something is.
    void ShowDecided(bool isDecide) const;
    // Binds the canvas to the camera and the area, refusing to draw while refuse() is true; onDraw
    // replaces the handler an earlier Bind left (drawId); the buttons' clicks run the three actions.
    void Bind(Platform::Camera* camera, std::function<bool()> refuse, uint64_t& drawId, std::function<void()> onDraw, std::function<void()> onDelete,
              std::function<void()> onDecide, std::function<void()> onCheck) const;
    // The same for a controller answering through Delete, DecideAsync and CheckAsync, while it lives.
    template <class Controller>
    void BindTo(Controller* controller, Platform::Camera* camera, std::function<bool()> refuse, uint64_t& drawId,
                std::function<void(Controller&)> onDraw) const {
        Platform::Ref<Controller> self(controller);
        Bind(
            camera, std::move(refuse), drawId,
            [self, onDraw = std::move(onDraw)] {
                if (self) onDraw(*self.Get());
            },
            [self] {
                if (self) self->Delete();
            },
            [self] {
                if (self) self->DecideAsync().Forget();
            },
            [self] {
                if (self) self->CheckAsync().Forget();
            });
    }
    void Unbind(uint64_t& drawId) const;
};

// The writing on the sheet judged against the candidates' patterns; nothing when the child was asked to
// write more, the owner went away meanwhile, or nothing counts as drawn.
Platform::Task<std::optional<HandwritingRecognition::HandwritingRecognitionResultData>> ReadWritingAsync(HandwritingSheet sheet, const Platform::Component* owner,
                                                                                 IComprehensionTestWorkScene* scene, std::string correctCharacter,
                                                                                 std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patterns);
// The same with the verdict left to judge (a number of several digits is read digit by digit).
using WritingJudge = std::function<HandwritingRecognition::HandwritingRecognitionResultData(std::span<const MojiDevTool::StrokePoint>)>;
Platform::Task<std::optional<HandwritingRecognition::HandwritingRecognitionResultData>> ReadWritingAsync(HandwritingSheet sheet, const Platform::Component* owner,
                                                                                 IComprehensionTestWorkScene* scene, std::string correctCharacter,
                                                                                 WritingJudge judge);

}  // namespace MyProject
