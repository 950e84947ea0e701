/*
 * Finds the answers of a word-order screen by matching the entries its slots want against the
 * choices it offers, which gives choice indices in slot order. Those indices become card-to-slot
 * drags or button taps, and the finder picks between the two at each call by whether the screen
 * has cards. The component is looked up from the task each time, so nothing of one task is carried
 * into the next.
 */
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/WordCombine/WordCombineFinders.h"

#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/WordCombine/SentenceWordCombineCore.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::WordCombineWorks {

namespace {

using SentenceLevel5::SentenceWordCombineCore;

// The choice of each slot's entry, slot by slot; for a wrong answer the choice of the last entry alone,
// meant for slot 0.
std::vector<int> Choices(const SentenceWordCombineCore& work, bool isRight) {
    const std::vector<std::string>& placed = work.Placed();
    const std::vector<std::string>& choices = work.Choices();
    // With a single entry the last one would also be the right one for slot 0, so there is no
    // wrong answer to give.
    if (placed.size() < 2) return {};
    std::vector<int> out;
    // Entries are matched by text, so they must differ for each to give one index. Placed a, b, c
    // against choices b, c, a gives 2, 0, 1; the wrong answer looks up c alone and gives 1.
    for (const std::string& entry : isRight ? placed : std::vector<std::string>{placed.back()})
        for (size_t i = 0; i < choices.size(); ++i)
            if (choices[i] == entry) out.push_back(static_cast<int>(i));
    return out;
}

}  // namespace

WorkPlayerSupport::AnswerFinder Order() {
    auto drags = WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        auto* work = task->GetComponent<SentenceWordCombineCore>();
        if (!work || work->Cards().empty()) return moves;
        const std::vector<int> choices = Choices(*work, isRight);
        // The position in the list is the slot, so the single index of a wrong answer lands on
        // slot 0.
        for (size_t s = 0; s < choices.size(); ++s)
            moves.emplace_back(work->Cards()[static_cast<size_t>(choices[s])]->GetNode(), work->Slots()[s]->GetNode());
        return moves;
    });
    auto taps = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> nodes;
        auto* work = task->GetComponent<SentenceWordCombineCore>();
        if (!work || work->Buttons().empty()) return nodes;
        // A tap names no slot; the order of the taps alone decides which slot each word fills.
        for (int i : Choices(*work, isRight)) nodes.push_back(work->Buttons()[static_cast<size_t>(i)]->GetNode());
        return nodes;
    });
    WorkPlayerSupport::AnswerFinder out;
    // Both finders are captured by copy, since the lambda outlives this function's locals.
    out.answer = [drags, taps](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* work = task->GetComponent<SentenceWordCombineCore>();
        if (!work) return false;
        return work->Cards().empty() ? taps.answer(player, task, isRight) : drags.answer(player, task, isRight);
    };
    return out;
}

}  // namespace MyProject::WordCombineWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"SentenceWordCombineCore", {&WordCombineWorks::Order}},
};
}  // namespace
}  // namespace MyProject
