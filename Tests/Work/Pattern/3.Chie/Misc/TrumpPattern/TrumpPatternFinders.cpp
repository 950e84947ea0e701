/*
 * Reads the cards on a work's screen and names the nodes a test player must tap, or the dots it
 * must join, for a right and for a wrong answer. Many finders share one shape: a picker takes the
 * task node and a flag, and the two halves of the AnswerFinder call it with true and with false,
 * so both answers come from one rule. Cards are told apart by sprite name or label text, read
 * afresh at each call, so no finder remembers an earlier screen. The table at the end ties
 * controller names and template endings to the finders.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternFinders.h"
#include <algorithm>
#include <functional>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Base/Scripts/Master/TrumpMaster/TrumpType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/SpotTheDifferenceFinders.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternTwoSided/TrumpPatternTwoSidedController.h"

namespace MyProject::TrumpPatternFinders {

std::vector<Platform::Node*> Choices(Platform::Node* task, const std::string& parentName) {
    std::vector<Platform::Node*> cards;
    Platform::Node* parent = task ? task->Find(parentName) : nullptr;
    if (!parent) return cards;
    // The component search can reach below the first level, so the parent check keeps only direct
    // children; a picture nested inside a card would otherwise count as a card of its own.
    for (SetSpriteComponent* c : parent->GetComponentsInChildren<SetSpriteComponent>(false))
        if (c->GetNode()->Parent() == parent && c->GetNode()->ActiveInHierarchy()) cards.push_back(c->GetNode());
    // Heights are compared exactly: cards at (1, 2), (0, -1) and (-1, 2) come out as (-1, 2), (1,
    // 2), (0, -1). Cards of one row need the very same y, or height decides their order and x is
    // ignored.
    std::sort(cards.begin(), cards.end(), [](Platform::Node* a, Platform::Node* b) {
        const glm::vec3 p = a->LocalPosition(), q = b->LocalPosition();
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    });
    return cards;
}

// Gives an empty name for a null card, a card without a renderer and a renderer without a sprite
// alike, so callers can pass the result of a Find unchecked.
std::string CardShown(Platform::Node* card) {
    auto* renderer = card ? card->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer && renderer->sprite() ? renderer->sprite()->Name() : std::string();
}

namespace {

// Builds both answers from one rule. The rule also gets the whole list, so it can judge a card
// against the others, as OddOne does.
WorkPlayerSupport::AnswerFinder Choose(std::function<bool(Platform::Node* task, Platform::Node* card, const std::vector<Platform::Node*>& all)> isRight) {
    // The rule is captured by value because the finder is called long after Choose has returned.
    auto pick = [isRight](Platform::Node* task, bool right) -> Platform::Node* {
        const std::vector<Platform::Node*> all = Choices(task);
        // The first card in screen order whose verdict equals the flag wins. For heart_7, heart_8,
        // heart_7 under OddOne, the right answer is the second card and the wrong one the first.
        for (Platform::Node* card : all)
            if (isRight(task, card, all) == right) return card;
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

}  // namespace

WorkPlayerSupport::AnswerFinder SameAsSample() {
    return Choose([](Platform::Node* task, Platform::Node* card, const std::vector<Platform::Node*>&) {
        // The task needs no null check here: Choices gives no cards for a null task, so the rule
        // is then not run.
        return CardShown(card) == CardShown(task->Find("Sample/Card"));
    });
}

WorkPlayerSupport::AnswerFinder OddOne() {
    return Choose([](Platform::Node*, Platform::Node* card, const std::vector<Platform::Node*>& all) {
        const std::string shown = CardShown(card);
        // The count includes the card itself, so 1 means that no other card shows its picture.
        return std::count_if(all.begin(), all.end(), [&](Platform::Node* other) { return CardShown(other) == shown; }) == 1;
    });
}

// Cuts at the last slash and then at the last underscore: "cards/heart_7" gives "heart_7", then
// "heart". A name without an underscore is returned whole, and a card without a picture gives an
// empty suit.
std::string SuitShown(Platform::Node* card) {
    const std::string picture = CardShown(card);
    const size_t slash = picture.rfind('/');
    const std::string name = slash == std::string::npos ? picture : picture.substr(slash + 1);
    return name.substr(0, name.rfind('_'));
}

namespace {
WorkPlayerSupport::AnswerFinder SameOrDifferent(bool sameSuit) {
    auto pick = [sameSuit](Platform::Node* task, bool right) -> Platform::Node* {
        const std::vector<Platform::Node*> cards = Choices(task, "Cards");
        // all_of is true for an empty range, so without this return a screen with no cards would
        // be answered as Same. It also covers a null task, which is used below without a check.
        if (cards.empty()) return nullptr;
        const bool alike = std::all_of(cards.begin(), cards.end(), [&](Platform::Node* c) {
            return sameSuit ? SuitShown(c) == SuitShown(cards[0]) : CardShown(c) == CardShown(cards[0]);
        });
        // The wrong answer is simply the other button: cards alike give Same when right and
        // Different when wrong, and cards not alike give the reverse.
        return task->Find(alike == right ? "Answers/Same" : "Answers/Different");
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}
}  // namespace

WorkPlayerSupport::AnswerFinder SameCards() { return SameOrDifferent(false); }

std::string LabelShown(Platform::Node* node) {
    Platform::Node* label = node ? node->Find("Label") : nullptr;
    auto* text = label ? label->GetComponent<Platform::TextMesh>() : nullptr;
    return text ? text->text() : std::string();
}

namespace {
// The suit the header's title names: the one suit name in it.
std::string TitleSuit() {
    const std::string title = WorkPlayerSupport::ShownText(WorkPlayerSupport::HeaderTitleText());
    // The name is looked for anywhere in the title, since it stands inside a sentence. What is
    // returned is the suit's own name, so it can be compared whole with a card's label.
    for (TrumpType suit : TrumpTypeUtils::All)
        if (title.find(TrumpTypeExtensionMethods::GetName(suit)) != std::string::npos) return TrumpTypeExtensionMethods::GetName(suit);
    return {};
}

// A card picture's suit ("heart" of "heart_7") by its name.
std::string SuitNameOfPicture(const std::string& suit) {
    // Picture names use English suit words while labels use the names from GetName; this table is
    // the bridge. The match is exact, and an unlisted word gives an empty name.
    static const std::pair<const char*, TrumpType> suits[]{
        {"club", TrumpType::CLUB}, {"diamond", TrumpType::DIAMOND}, {"heart", TrumpType::HEART}, {"spade", TrumpType::SPADE}};
    for (const auto& [prefix, type] : suits)
        if (suit == prefix) return TrumpTypeExtensionMethods::GetName(type);
    return {};
}

std::vector<Platform::Node*> ActiveChildren(Platform::Node* parent) {
    std::vector<Platform::Node*> out;
    if (!parent) return out;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (Platform::Node* child = parent->GetChild(i); child->ActiveInHierarchy()) out.push_back(child);
    // Only height is compared, which suits a column. Children at the same height come out in no
    // particular order, unlike the cards from Choices.
    std::sort(out.begin(), out.end(), [](Platform::Node* a, Platform::Node* b) { return a->LocalPosition().y > b->LocalPosition().y; });
    return out;
}
}  // namespace

WorkPlayerSupport::AnswerFinder NamedSuit() {
    auto pick = [](Platform::Node* task, bool right) -> Platform::Node* {
        const std::string named = TitleSuit();
        // Goes by the label and not the picture, so a card counts as right by the suit written on
        // it.
        for (Platform::Node* card : Choices(task, "Cards"))
            if ((LabelShown(card) == named) == right) return card;
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

WorkPlayerSupport::AnswerFinder TwoOfASuit() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::vector<Platform::Node*> cards = Choices(task, "Cards");
        std::vector<Platform::Node*> pair;
        for (Platform::Node* card : cards) {
            // The card counts itself, so 2 marks a pair. Heart, spade, heart, club count 2, 1, 2,
            // 1: the right answer is both hearts, the wrong one starts as spade and club.
            const auto same = std::count_if(cards.begin(), cards.end(), [&](Platform::Node* c) { return SuitShown(c) == SuitShown(card); });
            if ((same == 2) == right) pair.push_back(card);
        }
        // One tap is enough for a miss. The empty check matters because resize(1) on an empty list
        // would add a null node.
        if (!right && !pair.empty()) pair.resize(1);
        return pair;
    });
}

WorkPlayerSupport::AnswerFinder EveryCard() {
    // No touch is wrong: the wrong answer of the table is one card touched early, which leaves the
    // task open and counts no miss.
    WorkPlayerSupport::AnswerFinder finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> cards = Choices(task, "Cards");
        // Cutting the list to its first card makes the early touch; the size check keeps an empty
        // list empty.
        if (!right && cards.size() > 1) cards.resize(1);
        return cards;
    });
    // With no miss to look for, the finder brings its own check of the wrong touch: it holds while
    // taps are not blocked.
    finder.wrongTaken = [](Platform::Node*) { return !TapBlocker::IsBlock(); };
    return finder;
}

WorkPlayerSupport::AnswerFinder SuitName() {
    auto pick = [](Platform::Node* task, bool right) -> Platform::Node* {
        // Turns the picture's suit into the name the buttons carry, "heart" into the name of
        // TrumpType::HEART, before any label is compared.
        const std::string asked = SuitNameOfPicture(SuitShown(task->Find("TrumpButton")));
        for (Platform::Node* button : ActiveChildren(task->Find("Choices")))
            if ((LabelShown(button) == asked) == right) return button;
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}
// Compares suits alone: heart_7 beside heart_2 is the same here, but different for SameCards.
WorkPlayerSupport::AnswerFinder SameSuit() { return SameOrDifferent(true); }

WorkPlayerSupport::AnswerFinder OneSuitGroup() {
    auto pick = [](Platform::Node* task, bool right) -> Platform::Node* {
        for (Platform::Node* group : ActiveChildren(task->Find("Groups"))) {
            const std::vector<Platform::Node*> cards = Choices(group, "Cards");
            // A group without cards would pass the all_of below as one suit, so it is skipped.
            if (cards.empty()) continue;
            const bool oneSuit = std::all_of(cards.begin(), cards.end(), [&](Platform::Node* c) { return SuitShown(c) == SuitShown(cards[0]); });
            // The node to tap is the group's button, not the group. The wrong answer is the
            // topmost group of mixed suits.
            if (oneSuit == right) return group->Find("Check");
        }
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

WorkPlayerSupport::AnswerFinder Differing() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return SpotTheDifferenceFinders::Difference(task, true); };
    finder.wrong = [](Platform::Node* task) { return SpotTheDifferenceFinders::Difference(task, false); };
    return finder;
}

WorkPlayerSupport::Moves EqualCardLines(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    auto* work = task ? task->GetComponent<TrumpPattern::TrumpPatternTwoSidedController>() : nullptr;
    // The loops below index two panels and two card buttons on each side, so any other panel count
    // gives no moves at all.
    if (!work || work->m_leftPanels.size() != 2 || work->m_rightPanels.size() != 2) return moves;
    auto dot = [](const auto& panel) { return panel->GetNode()->Find("Dot"); };
    for (size_t i = 0; i < 2; ++i) {
        if (!work->m_leftPanels[i]->GetNode()->ActiveInHierarchy()) continue;
        const std::string shown = CardShown(work->m_leftTrumpButtons[i]->GetNode());
        for (size_t j = 0; j < 2; ++j) {
            // Looks for equal pictures when right and unequal ones when wrong. With A, B on the
            // left and B, A on the right, the right lines join left 0 to right 1 and left 1 to
            // right 0; the wrong one joins left 0 to right 0.
            if ((CardShown(work->m_rightTrumpButtons[j]->GetNode()) == shown) != isRight) continue;
            Platform::Node* left = dot(work->m_leftPanels[i]);
            Platform::Node* right = dot(work->m_rightPanels[j]);
            if (!isRight) return {{left, right}};
            // Only the first line runs from left to right; the later one is turned round, so both
            // drawing directions are played.
            moves.push_back(moves.empty() ? std::pair{left, right} : std::pair{right, left});
        }
    }
    return moves;
}

WorkPlayerSupport::AnswerFinder EqualCards() { return WorkPlayerSupport::LineFinder(&EqualCardLines); }

}  // namespace MyProject::TrumpPatternFinders

// The controller class these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Each key is a controller class name, and the template's ending then chooses the finder. The
// slash at the start of an ending keeps "/pair" from matching "/suit_pair".
const AnswerRegistration registrations[]{
    {"TrumpPatternPickController", [](const PlayedTemplate& t) {
        return ByTemplateEnding(t, {{"/same", {&TrumpPatternFinders::SameAsSample}}, {"/odd", {&TrumpPatternFinders::OddOne}}});
    }},
    {"TrumpPatternSameOrDifferentController", [](const PlayedTemplate& t) {
        return ByTemplateEnding(t, {{"/pair", {&TrumpPatternFinders::SameCards}},
                                    {"/all", {&TrumpPatternFinders::SameCards}},
                                    {"/suit", {&TrumpPatternFinders::SameSuit}}});
    }},
    {"TrumpPatternSpokenSuitController", [](const PlayedTemplate& t) {
        // The touch row names AllCorrect as its result because an early touch there counts no
        // miss, so even the play with a wrong answer ends without one.
        return ByTemplateEnding(t, {{"/named", {&TrumpPatternFinders::NamedSuit}},
                                    {"/suit_pair", {&TrumpPatternFinders::TwoOfASuit}},
                                    {"/touch", {&TrumpPatternFinders::EveryCard, WorkResult::AllCorrect}},
                                    {"/name", {&TrumpPatternFinders::SuitName}}});
    }},
    {"TrumpPatternTwoSidedController", [](const PlayedTemplate& t) {
        return ByTemplateEnding(t, {{"/spot", {&TrumpPatternFinders::Differing}},
                                    {"/groups", {&TrumpPatternFinders::OneSuitGroup}},
                                    {"/lines", {&TrumpPatternFinders::EqualCards}}});
    }},
};
}  // namespace
}  // namespace MyProject
