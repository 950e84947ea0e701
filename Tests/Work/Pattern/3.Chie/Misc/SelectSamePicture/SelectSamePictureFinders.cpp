// The sample-picture works: right is the choice that shows the sample's picture (the line from the
// sample to it, the card dragged onto the sample), wrong the other one.
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/SamplePictureMaze/SamplePictureWorkFinders.h"

namespace MyProject {
namespace {

const Platform::Sprite* Shown(Platform::Node* task, const std::string& panel) {
    Platform::Node* picture = task ? task->Find(panel + "/Picture") : nullptr;
    const auto* renderer = picture ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite().get() : nullptr;
}

WorkPlayerSupport::AnswerFinder LineToTheSample() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        const Platform::Sprite* sample = Shown(task, "Left");
        if (!sample) return moves;
        for (const char* right : {"Right1", "Right2"})
            if ((Shown(task, right) == sample) == isRight && moves.empty()) moves.push_back({task->Find("Left/Dot"), task->Find(std::string(right) + "/Dot")});
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder CardOntoTheSample() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        const Platform::Sprite* sample = Shown(task, "Sample");
        if (!sample) return moves;
        // Only the copies are active; a card already dropped can no longer be dragged.
        for (DraggableSpriteCard* card : task->GetComponentsInChildren<DraggableSpriteCard>(false))
            if ((Shown(card->GetNode(), "Plate") == sample) == isRight && moves.empty()) moves.push_back({card->GetNode()->Find("Plate"), task->Find("Sample")});
        return moves;
    });
}

const AnswerRegistration registrations[]{
    {"SelectSamePicture1Controller", {&SamplePictureWorkFinders::SameAsSample}},
    {"SelectSamePicture2Controller", {&LineToTheSample}},
    {"SelectSamePicture3Controller", {&CardOntoTheSample}},
};

}  // namespace
}  // namespace MyProject
