// The sample-picture works: right is the choice that shows the sample's picture (or the line from the
// sample to it), wrong the other one.
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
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

const AnswerRegistration registrations[]{
    {"SelectSamePicture1Controller", {&SamplePictureWorkFinders::SameAsSample}},
    {"SelectSamePicture2Controller", {&LineToTheSample}},
};

}  // namespace
}  // namespace MyProject
