/*
 * Answers a listen-core task for the work player by picking a panel by its index. The finder hands
 * Panel to the listen-then-tap gesture, and the table at the end ties it to the controller's class
 * name.
 */
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/Listen/ListenFinders.h"

#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/SentenceListenCore1/SentenceListenCore1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::ListenFinders {

namespace {
using SentenceListenCore::SentenceListenCore1::SentenceListenCore1Controller;

Platform::Node* Panel(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponent<SentenceListenCore1Controller>() : nullptr;
    if (!core) return nullptr;
    const auto& panels = core->Panels();
    // Equating the two bools serves both answers: with CorrectIndex 1, a right answer takes panel
    // 1 and a wrong one panel 0.
    for (size_t i = 0; i < panels.size(); ++i)
        if ((static_cast<int>(i) == core->CorrectIndex()) == isRight) return panels[i]->GetNode();
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder ListenCorePanel() { return WorkPlayerSupport::ListenThenTapFinder(&Panel); }

}  // namespace MyProject::ListenFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"SentenceListenCore1Controller", {&ListenFinders::ListenCorePanel}},
};
}  // namespace
}  // namespace MyProject
