#include "Tests/Work/Pattern/2.Kazu/Number/NumberReview/NumberReviewFinders.h"
#include <map>
#include <memory>
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/PlayableWorks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberReview/Scripts/NumberReview1/NumberReview1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberReviewFinders {

namespace {
using WorkPlayerSupport::AnswerFinder;

struct Replayed {
    Platform::Node* screen = nullptr;
    const AnswerFinder* finder = nullptr;
};

// The replayed works' finders, made once per review finder: some remember what a task showed.
struct Finders {
    std::map<std::string, AnswerFinder> byWork;

    Replayed Of(Platform::Node* task) {
        auto* review = task ? task->GetComponent<NumberReview1::NumberReview1Controller>() : nullptr;
        if (!review || !review->InnerNode()) return {};
        const std::string& workId = review->PatternId();
        auto it = byWork.find(workId);
        if (it == byWork.end()) {
            for (const PlayableWork& work : PlayableWorks())
                if (work.workId == workId && work.finder) it = byWork.emplace(workId, work.finder()).first;
            if (it == byWork.end()) return {};
        }
        return {review->InnerNode(), &it->second};
    }
};
}  // namespace

AnswerFinder ReplayedWork() {
    auto finders = std::make_shared<Finders>();
    AnswerFinder finder;
    finder.answer = [finders](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        // The replayed finder answers on the replayed screen, by its gesture or by a tap on its target.
        const Replayed r = finders->Of(task);
        if (!r.finder) return false;
        if (r.finder->answer) return r.finder->answer(player, r.screen, isRight);
        Platform::Node* target = isRight ? (r.finder->right ? r.finder->right(r.screen) : nullptr)
                                         : (r.finder->wrong ? r.finder->wrong(r.screen) : nullptr);
        if (!target) return false;
        Platform::UITestInput::Tap(target);
        return true;
    };
    // Every replayed work counts a wrong answer as a miss, so no wrongTaken.
    return finder;
}

}  // namespace MyProject::NumberReviewFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberReview1Controller", {&NumberReviewFinders::ReplayedWork}},
};
}  // namespace
}  // namespace MyProject
