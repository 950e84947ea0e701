// The left-or-right screen is answered by the button of the side whose place shows the picture; the
// carrying screens by a drop of the card on the place the title's emphasised words name.
#include <string>
#include <algorithm>
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomLeftRight/WisdomLeftRightFinder.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomLeftRight/Scripts/WisdomLeftRight3/RowPanels.h"

namespace MyProject::WisdomLeftRightFinder {

namespace {

// Gives the button of the picture's side, or of the other side when isRight is false. Returns null
// when there is no task, a place is missing, or both places are in the same state, as the
// picture's side can't be told then.
Platform::Node* SideButton(Platform::Node* task, bool isRight) {
    Platform::Node* left = task ? task->Find("Left") : nullptr;
    Platform::Node* right = task ? task->Find("Right") : nullptr;
    if (!left || !right || left->ActiveSelf() == right->ActiveSelf()) return nullptr;
    const bool standsRight = right->ActiveSelf();
    // Equal flags mean the right button. With the picture on the left and a wrong answer wanted,
    // false == false gives RightButton, the miss.
    return task->Find(standsRight == isRight ? "RightButton" : "LeftButton");
}

// Both lambdas look at the task they are handed at the call, so one finder serves tasks with the
// picture on either side.
WorkPlayerSupport::AnswerFinder ButtonFinder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return SideButton(task, true); };
    finder.wrong = [](Platform::Node* task) { return SideButton(task, false); };
    return finder;
}

// Returns no moves when the title's emphasised word is neither side, or when the card or the drop
// place is missing.
WorkPlayerSupport::Moves SideMoves(Platform::Node* task, bool isRight) {
    const std::string asked = WorkPlayerSupport::EmphasisedText(WorkPlayerSupport::HeaderTitleText());
    if (asked != "みぎ" && asked != "ひだり") return {};
    // "ひだり" asked with isRight false gives false == false, so the card goes to Right/Drop, the
    // wrong side.
    const bool toRight = (asked == "みぎ") == isRight;
    Platform::Node* card = task->Find("Card");
    Platform::Node* drop = task->Find(toRight ? "Right/Drop" : "Left/Drop");
    if (!card || !drop) return {};
    return {{card, drop}};
}

WorkPlayerSupport::AnswerFinder CarryFinder() { return WorkPlayerSupport::DragFinder(&SideMoves); }

// Strips line breaks and plain spaces so that words laid out differently compare equal. Both are
// single bytes in UTF-8, so erasing one byte can't cut a Japanese character.
std::string Squeezed(std::string text) {
    for (const char* space : {"\n", " "})
        for (size_t at = text.find(space); at != std::string::npos; at = text.find(space)) text.erase(at, 1);
    return text;
}

}  // namespace

// A null task gives an empty list, which RowMoves relies on.
std::vector<std::pair<Platform::Node*, std::string>> RowPlaces(Platform::Node* task) {
    std::vector<std::pair<Platform::Node*, std::string>> places;
    for (auto* place : task ? task->GetComponentsInChildren<WisdomLeftRight3::InvisibleSpritePanel>() : std::vector<WisdomLeftRight3::InvisibleSpritePanel*>())
        places.emplace_back(place->GetNode(), Squeezed(place->m_nameText->text()));
    // The order in which components are found needn't be the order on screen, so x decides. Local
    // positions compare properly as long as the places share a parent.
    std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first->LocalPosition().x < b.first->LocalPosition().x; });
    return places;
}

namespace {

// Walks the places from left to right and takes the first that fits: the one with the asked word
// for a right answer, the leftmost with another word for a wrong one. No card or no fitting place
// gives no moves.
WorkPlayerSupport::Moves RowMoves(Platform::Node* task, bool isRight) {
    const std::string asked = Squeezed(WorkPlayerSupport::EmphasisedText(WorkPlayerSupport::HeaderTitleText()));
    Platform::Node* card = task ? task->Find("Card") : nullptr;
    for (const auto& [place, word] : RowPlaces(task))
        if (card && (word == asked) == isRight) return {{card, place->Find("Drop")}};
    return {};
}

WorkPlayerSupport::AnswerFinder RowFinder() { return WorkPlayerSupport::DragFinder(&RowMoves); }

// Ties each controller name to the function that builds its finder. The row finder is entered
// once, under WisdomLeftRight3Controller.
const AnswerRegistration registrations[]{{"WisdomLeftRight1Controller", {&ButtonFinder}}, {"WisdomLeftRight2Controller", {&CarryFinder}},
                                              {"WisdomLeftRight3Controller", {&RowFinder}}};

}  // namespace

}  // namespace MyProject::WisdomLeftRightFinder
