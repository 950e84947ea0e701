// How the work player answers the same-pattern works: the pattern asked is the one the task drew (the
// title names it), and a picture is right when its row carries it.
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern6/SelectPattern6Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern10/SelectPattern10Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern7/SelectPattern7Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern8/SelectPattern8Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern9/SelectPattern9Controller.h"

namespace MyProject {
namespace {

// The places of the right pictures (isRight) or of the first wrong one.
template <class Work>
std::vector<size_t> Places(const Work& work, bool isRight) {
    std::vector<size_t> out;
    for (size_t i = 0; i < work.Shown().size(); ++i) {
        if (work.Drawn().IsRight(*work.Shown()[i]) != isRight) continue;
        out.push_back(i);
        if (!isRight) break;
    }
    return out;
}

// Every picture with the pattern (right), or the first without it (wrong).
WorkPlayerSupport::AnswerFinder TapPattern() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        const auto* work = task ? task->GetComponent<SelectPattern6::SelectPattern6Controller>() : nullptr;
        if (!work) return taps;
        for (size_t i : Places(*work, isRight)) taps.push_back(work->SpriteButtons().at(i)->GetNode());
        return taps;
    });
}

// Every card with the pattern onto a place of its own (right), or the first card without it onto the
// first place (wrong).
WorkPlayerSupport::AnswerFinder DragPattern() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        const auto* work = task ? task->GetComponent<SelectPattern7::SelectPattern7Controller>() : nullptr;
        if (!work) return moves;
        size_t place = 0;
        for (size_t i : Places(*work, isRight))
            moves.emplace_back(work->Cards().at(i)->GetNode()->Find("Sprite"), work->DropComponents().at(place++)->GetNode());
        return moves;
    });
}

// The same button when every picture carries the pattern, else the different one (right); the other (wrong).
WorkPlayerSupport::AnswerFinder AllWithThePattern() {
    auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        const auto* work = task ? task->GetComponent<SelectPattern8::SelectPattern8Controller>() : nullptr;
        if (!work || work->Pictures().empty()) return nullptr;
        bool allCarry = true;
        for (const PatternSpriteMaster* p : work->Shown().shown) allCarry = allCarry && work->Drawn().IsRight(*p);
        return work->GetNode()->Find(allCarry == isRight ? "Answers/Same" : "Answers/Different");
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

// The panel that gathers the pattern (right) or the other (wrong).
WorkPlayerSupport::AnswerFinder GatheredPanel() {
    auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        const auto* work = task ? task->GetComponent<SelectPattern9::SelectPattern9Controller>() : nullptr;
        if (!work) return nullptr;
        for (const SelectPattern9::SpritePanel* panel : work->Panels())
            if ((panel == work->GatheredPanel()) == isRight) return panel->GetNode();
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

// The card with the samples' pattern (right) or the first other card (wrong) onto the place.
WorkPlayerSupport::AnswerFinder DragSamplesPattern() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        const auto* work = task ? task->GetComponent<SelectPattern10::SelectPattern10Controller>() : nullptr;
        if (!work) return WorkPlayerSupport::Moves{};
        for (size_t i = 0; i < work->Shown().cards.size(); ++i)
            if ((work->Shown().cards[i] == work->Shown().right) == isRight)
                return WorkPlayerSupport::Moves{{work->Cards().at(i)->GetNode()->Find("Sprite"), work->Place()->GetNode()}};
        return WorkPlayerSupport::Moves{};
    });
}

// The controller classes these finders answer in the playable-works table.
const AnswerRegistration registrations[]{
    {"SelectPattern6Controller", {&TapPattern}},
    {"SelectPattern7Controller", {&DragPattern}},
    {"SelectPattern8Controller", {&AllWithThePattern}},
    {"SelectPattern9Controller", {&GatheredPanel}},
    {"SelectPattern10Controller", {&DragSamplesPattern}},
};

}  // namespace
}  // namespace MyProject
