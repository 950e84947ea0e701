// Answers the same-picture works from the sprites their pictures show.
#include "Tests/Work/Pattern/3.Chie/Misc/SamePicture/SamePictureFinders.h"

#include <algorithm>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SamePictureFinders {

// Reads the loaded sprites off the active picture nodes and turns them into the node to tap for a
// right or a wrong answer. Both finders go through Shown and compare sprite pointers, so two
// pictures are alike only when they hold the same sprite object. A null holder gives an empty
// list, which both finders treat as no answer. The table at the end ties each controller name to
// the finder for its screen.
std::vector<const Platform::Sprite*> Shown(Platform::Node* holder) {
    std::vector<const Platform::Sprite*> sprites;
    for (int i = 0; holder && i < holder->ChildCount(); ++i) {
        Platform::Node* child = holder->GetChild(i);
        auto* renderer = child->ActiveSelf() ? child->GetComponent<Platform::SpriteRenderer>() : nullptr;
        if (renderer && renderer->sprite()) sprites.push_back(renderer->sprite().get());
    }
    return sprites;
}

namespace {
// Fewer than two sprites give false, where all_of alone would give true for an empty list.
bool AllOne(const std::vector<const Platform::Sprite*>& sprites) {
    return sprites.size() >= 2 && std::all_of(sprites.begin(), sprites.end(), [&](const Platform::Sprite* s) { return s == sprites.front(); });
}
}  // namespace

Platform::Node* SameOrDifferent(Platform::Node* task, bool isRight) {
    const std::vector<const Platform::Sprite*> shown = Shown(task ? task->Find("Pictures") : nullptr);
    // A null task also ends here, as its list is empty, so the Find below has a task to work on.
    if (shown.size() < 2) return nullptr;
    // With alike pictures and isRight false, true == false picks the Different button as the wrong
    // answer.
    return task->Find(AllOne(shown) == isRight ? "Answers/Same" : "Answers/Different");
}

Platform::Node* SameGroup(Platform::Node* task, bool isRight) {
    Platform::Node* panels = task ? task->Find("Panels") : nullptr;
    for (int i = 0; panels && i < panels->ChildCount(); ++i) {
        Platform::Node* panel = panels->GetChild(i);
        if (!panel->ActiveSelf()) continue;
        const std::vector<const Platform::Sprite*> shown = Shown(panel->Find("Pictures"));
        // The count must be tested too: a panel with one sprite or none makes AllOne false and
        // would pass for the wrong answer.
        if (shown.size() == 2 && AllOne(shown) == isRight) return panel;
    }
    return nullptr;
}

namespace {

// Target is a template argument, so the lambdas need no capture and each instantiation is a plain
// function whose address the table can hold.
template <Platform::Node* (*Target)(Platform::Node*, bool)>
WorkPlayerSupport::AnswerFinder Tap() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Target(task, true); };
    finder.wrong = [](Platform::Node* task) { return Target(task, false); };
    return finder;
}

const AnswerRegistration registrations[]{{"SamePicture1Controller", {&Tap<&SameOrDifferent>}},
                                         {"SamePicture2Controller", {&Tap<&SameOrDifferent>}},
                                         {"SamePicture3Controller", {&Tap<&SameGroup>}}};

}  // namespace
}  // namespace MyProject::SamePictureFinders
