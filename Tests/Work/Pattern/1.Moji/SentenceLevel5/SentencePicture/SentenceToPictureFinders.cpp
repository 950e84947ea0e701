/*
 * Finds the picture panel that the work player taps for a right or a wrong answer. One template
 * serves both sentence-to-picture controllers, as each has the same Screen(), and the static table
 * at the end ties each finder function to its controller's class name.
 */
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentencePicture/SentenceToPictureFinders.h"

#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCompare/Scripts/SentenceCompare1/SentenceCompare1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Scripts/SentenceSprite1/SentenceSprite1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SentencePictureWorks {

namespace {

template <class Controller>
WorkPlayerSupport::AnswerFinder Panels() {
    auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        auto* work = task->GetComponent<Controller>();
        // With any other number of panels 1 - right would not mean the wrong one, so null is
        // returned.
        if (!work || work->Screen().ScreenParts().panels.size() != 2) return nullptr;
        const int right = work->Screen().CorrectIndex();
        return work->Screen().ScreenParts().panels[static_cast<size_t>(isRight ? right : 1 - right)];
    };
    // pick captures nothing and is copied into both lambdas, so the finder can outlive this call.
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

}  // namespace

WorkPlayerSupport::AnswerFinder SpritePanels() { return Panels<SentenceSprite::SentenceSprite1::SentenceSprite1Controller>(); }
WorkPlayerSupport::AnswerFinder ComparePanels() { return Panels<SentenceCompare::SentenceCompare1::SentenceCompare1Controller>(); }

}  // namespace MyProject::SentencePictureWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"SentenceCompare1Controller", {&SentencePictureWorks::ComparePanels}},
    {"SentenceSprite1Controller", {&SentencePictureWorks::SpritePanels}},
};
}  // namespace
}  // namespace MyProject
