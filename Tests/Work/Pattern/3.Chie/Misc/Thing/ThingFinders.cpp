// How the playable-works table answers the thing works.
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Common/Component/DragConnectCharacterCore/DragConnectNameFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomHiddenName1/WisdomHiddenName1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectName1/WisdomSelectName1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectThing1/WisdomSelectThing1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectThing2/WisdomSelectThing2Controller.h"

namespace MyProject {
namespace {

using WisdomSelectName1::WisdomSelectName1Controller;
using WisdomSelectThing1::WisdomSelectThing1Controller;
using WisdomSelectThing2::WisdomSelectThing2Controller;

// The button of the picture of the title's kind, or one of another.
Platform::Node* ThingButton(Platform::Node* task, bool isRight) {
    auto* work = task->GetComponent<WisdomSelectThing1Controller>();
    if (!work) return nullptr;
    for (size_t i = 0; i < work->Choices().size() && i < work->Buttons().size(); ++i)
        if ((work->Choices()[i] == work->Correct()) == isRight) return work->Buttons()[i]->GetNode();
    return nullptr;
}

WorkPlayerSupport::AnswerFinder ThingPicture() {
    return {[](Platform::Node* task) { return ThingButton(task, true); }, [](Platform::Node* task) { return ThingButton(task, false); }};
}

// The description of the picture's own kind, or the other one.
Platform::Node* KindButton(Platform::Node* task, bool isRight) {
    auto* work = task->GetComponent<WisdomSelectThing2Controller>();
    if (!work) return nullptr;
    for (size_t i = 0; i < work->Offered().size() && i < work->m_textButtons.size(); ++i)
        if ((work->Offered()[i] == work->Correct()) == isRight) return work->m_textButtons[i]->GetNode();
    return nullptr;
}

WorkPlayerSupport::AnswerFinder ThingKind() {
    return {[](Platform::Node* task) { return KindButton(task, true); }, [](Platform::Node* task) { return KindButton(task, false); }};
}

// The card of the hidden thing (or the other one) onto the shown picture.
WorkPlayerSupport::AnswerFinder HiddenCard() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        auto* work = task->GetComponent<WisdomHiddenName1::WisdomHiddenName1Controller>();
        Platform::Node* drop = task->Find("Shown/Drop");
        if (!work || !drop) return moves;
        for (size_t i = 0; i < work->CardPictures().size() && i < work->m_commonSpriteCards.size(); ++i)
            if ((work->CardPictures()[i] == work->Pair().correct) == isRight) moves.emplace_back(work->m_commonSpriteCards[i]->GetNode(), drop);
        return moves;
    });
}

const AnswerRegistration registrations[]{
    {"WisdomHiddenName1Controller", {&HiddenCard}},
    {"WisdomSelectName1Controller", {&DragConnectNameFinder::OwnNameLine<WisdomSelectName1Controller, &WisdomSelectName1Controller::CorrectText>}},
    {"WisdomSelectThing1Controller", {&ThingPicture}},
    {"WisdomSelectThing2Controller", {&ThingKind}},
};

}  // namespace
}  // namespace MyProject
