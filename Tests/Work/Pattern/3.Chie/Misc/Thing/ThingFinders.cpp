// How the playable-works table answers the thing works.
#include <algorithm>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Thing/ThingFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Common/Component/DragConnectCharacterCore/DragConnectNameFinder.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomHiddenName1/WisdomHiddenName1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectCategory1/WisdomSelectCategory1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectName1/WisdomSelectName1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectOrder1/WisdomSelectOrder1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectThing1/WisdomSelectThing1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectThing2/WisdomSelectThing2Controller.h"

namespace MyProject {
namespace {

using WisdomSelectName1::WisdomSelectName1Controller;
using WisdomSelectThing1::WisdomSelectThing1Controller;
using WisdomSelectThing2::WisdomSelectThing2Controller;

// The button of the picture of the title's kind, or one of another.
Platform::Node* ThingButton(Platform::Node* task, bool isRight) {
    // Asking for the controller doubles as a check of the work: another task has none, and the
    // answer is nullptr, as it is when no button qualifies.
    auto* work = task->GetComponent<WisdomSelectThing1Controller>();
    if (!work) return nullptr;
    // Choices and buttons pair by index, and the shorter list bounds the loop. Comparing the match
    // with isRight lets one loop serve both answers: with choices A, B, C and B correct, true
    // gives button 1 and false gives button 0, the first that is not B.
    for (size_t i = 0; i < work->Choices().size() && i < work->Buttons().size(); ++i)
        if ((work->Choices()[i] == work->Correct()) == isRight) return work->Buttons()[i]->GetNode();
    return nullptr;
}

WorkPlayerSupport::AnswerFinder ThingPicture() {
    return {[](Platform::Node* task) { return ThingButton(task, true); }, [](Platform::Node* task) { return ThingButton(task, false); }};
}

// The description of the picture's own kind, or the other one.
Platform::Node* KindButton(Platform::Node* task, bool isRight) {
    // The same search as ThingButton, over the offered kinds and the text buttons: the first index
    // whose match with Correct() equals isRight wins.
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
    // Answers with drags instead of a tap. The right answer gives a move for a card showing the
    // pair's correct picture, the wrong one a move for each card showing another; the target is
    // the same drop node either way.
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        auto* work = task->GetComponent<WisdomHiddenName1::WisdomHiddenName1Controller>();
        Platform::Node* drop = task->Find("Shown/Drop");
        // An empty list of moves means there is nothing to drag, either because this is another
        // work or because the drop node is not there.
        if (!work || !drop) return moves;
        for (size_t i = 0; i < work->CardPictures().size() && i < work->m_commonSpriteCards.size(); ++i)
            if ((work->CardPictures()[i] == work->Pair().correct) == isRight) moves.emplace_back(work->m_commonSpriteCards[i]->GetNode(), drop);
        return moves;
    });
}

// A wrong picture in the tray is no miss: the task takes it and stays open.
WorkPlayerSupport::AnswerFinder CarryPictures() {
    WorkPlayerSupport::AnswerFinder finder = WorkPlayerSupport::DragFinder(&ThingFinders::CarryMoves);
    // Tells the player that a wrong drag has landed, since no miss will show it. A tray with
    // anything in it counts, whichever picture that is.
    finder.wrongTaken = [](Platform::Node* task) {
        auto* work = task->GetComponent<WisdomSelectCategory1::WisdomSelectCategory1Controller>();
        return work && !work->Tray().empty();
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder OrderCards() { return WorkPlayerSupport::DragFinder(&ThingFinders::OrderMoves); }

// Ties each controller's name to the finder that answers its tasks. The names are plain strings,
// so renaming a controller means changing its row here too. The category row also carries
// WorkResult::AllCorrect, because its wrong drags are not counted as misses.
const AnswerRegistration registrations[]{
    {"WisdomHiddenName1Controller", {&HiddenCard}},
    {"WisdomSelectOrder1Controller", {&OrderCards}},
    {"WisdomSelectCategory1Controller", {&CarryPictures, WorkResult::AllCorrect}},
    {"WisdomSelectName1Controller", {&DragConnectNameFinder::OwnNameLine<WisdomSelectName1Controller, &WisdomSelectName1Controller::CorrectText>}},
    {"WisdomSelectThing1Controller", {&ThingPicture}},
    {"WisdomSelectThing2Controller", {&ThingKind}},
};

}  // namespace

// Works from the tray's present contents, so it can be called again after a wrong drag and still
// give the moves that finish the task. With A and B of the category and X not, and a tray holding
// A and X, the right answer is X to the category's name, then B to the tray; A stays where it is.
WorkPlayerSupport::Moves ThingFinders::CarryMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    auto* work = task->GetComponent<WisdomSelectCategory1::WisdomSelectCategory1Controller>();
    Platform::Node* tray = task->Find("Tray");
    // A wrong picture taken out goes beside the category's name: among the pictures it could lie over
    // one still to carry and be taken instead.
    Platform::Node* away = task->Find("Category");
    if (!work || !tray || !away) return moves;
    // The pictures that belong in the tray. Membership here and in the tray is tested by pointer,
    // so two entries match only when they are the same master object.
    const auto& correct = work->Drawn().correct;
    const auto inTray = [&](const CommonSpriteMaster* picture) { return std::find(work->Tray().begin(), work->Tray().end(), picture) != work->Tray().end(); };
    for (size_t i = 0; i < work->Sprites().size(); ++i) {
        // Sprites and shown pictures share one index, which leads from a picture to the node that
        // is dragged.
        const CommonSpriteMaster* picture = work->Drawn().shown[i];
        const bool ofCategory = std::find(correct.begin(), correct.end(), picture) != correct.end();
        Platform::Node* node = work->Sprites()[i]->GetNode();
        // One wrong picture is enough, so the first one still outside the tray is returned at once
        // as the only move.
        if (!isRight && !ofCategory && !inTray(picture)) return {{node, tray}};
        // Inserted at the front so that all removals come before any carrying in, whatever order
        // the sprites are in. Several wrong pictures therefore leave in reverse sprite order.
        if (isRight && !ofCategory && inTray(picture)) moves.insert(moves.begin(), {node, away});
        if (isRight && ofCategory && !inTray(picture)) moves.emplace_back(node, tray);
    }
    // A wrong answer gets here only when no picture of another category is left outside the tray,
    // and then has no move to offer.
    return isRight ? moves : WorkPlayerSupport::Moves{};
}

WorkPlayerSupport::Moves ThingFinders::OrderMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    auto* work = task->GetComponent<WisdomSelectOrder1::WisdomSelectOrder1Controller>();
    if (!work) return moves;
    // Marks cards already given to a place. Hidden places may share a picture, and without this
    // both would claim the same card: for places A, B, A and cards A, A, B, the places take cards
    // 0, 2 and 1.
    std::vector<bool> used(work->Cards().size(), false);
    for (size_t place = 0; place < work->Panels().size(); ++place) {
        // Only hidden panels need a card; the others are already showing their picture.
        if (!work->Panels()[place]->IsHide()) continue;
        Platform::Node* slot = work->Panels()[place]->GetNode()->Find("Invisible/Drop");
        for (size_t card = 0; card < work->Cards().size(); ++card) {
            // Skips used cards and those whose match with the place's picture is not what was
            // asked for: with isRight a differing card is passed over, without it a matching one.
            if (used[card] || (work->CardPictures()[card] == work->PanelPictures()[place]) != isRight) continue;
            used[card] = true;
            moves.emplace_back(work->Cards()[card]->GetNode()->Find("Sprite"), slot);
            // A wrong answer is a single drag; a right one goes on to the next hidden place.
            if (!isRight) return moves;
            break;
        }
    }
    return moves;
}

}  // namespace MyProject
