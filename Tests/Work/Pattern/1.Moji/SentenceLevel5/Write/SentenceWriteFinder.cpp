#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/Write/SentenceWriteFinder.h"

#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SentenceWriteWorks {

std::vector<std::string> TitleChoices(const std::string& title) {
    const std::string open = "「", close = "」";
    std::vector<std::string> choices;
    for (size_t at = title.find(open); at != std::string::npos; at = title.find(open, at + 1)) {
        const size_t end = title.find(close, at);
        if (end == std::string::npos) break;
        choices.push_back(title.substr(at + open.size(), end - at - open.size()));
    }
    return choices;
}

namespace {
// The other character the title offers, unless it is the asked kana's voiced twin (the recogniser
// tells か from が by a hair, so a writing a little off passes for either); else a far shape. Either
// way one the recogniser, judging against the candidates, takes for no writing of the asked one.
std::string WrongCharacter(Platform::Node* task) {
    const std::string asked = DrawCharacterWorks::AskedCharacter(task);
    std::vector<std::string> candidates = TitleChoices(WorkPlayerSupport::HeaderTitleText()), others;
    for (const std::string& choice : candidates)
        if (DrawCharacterWorks::PlainKana(choice) != DrawCharacterWorks::PlainKana(asked)) others.push_back(choice);
    if (candidates.empty()) candidates = {asked};
    return DrawCharacterWorks::NoWritingOf(asked, candidates, others);
}
}  // namespace

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        return DrawCharacterWorks::Write(player, task, isRight ? DrawCharacterWorks::AskedCharacter(task) : WrongCharacter(task));
    };
    finder.wrongTaken = [](Platform::Node* task) {
        const auto* canvas = task->GetComponentInChildren<DrawCharacterComponent>();
        return canvas && canvas->IsRetry();
    };
    return finder;
}

}  // namespace MyProject::SentenceWriteWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"SentenceWriteController", {&SentenceWriteWorks::Finder, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
