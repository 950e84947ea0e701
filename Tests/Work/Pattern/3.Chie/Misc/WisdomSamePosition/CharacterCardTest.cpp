// The character version's card and sample cell: the card is dragged like every card of the family,
// reports right and wrong drops through its own callbacks, and its shadow shows its character.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSamePosition/Scripts/WisdomSamePosition1/SampleSpritePanel.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSamePosition/Scripts/WisdomSamePosition1/SpriteCard.h"

namespace MyProject::WisdomSamePosition1 {
namespace {

using DragTest::DragBoard;
using DragTest::FramesOf;

// The card's parts share one node, and the shadow is a child. The name Shadow is used both by the
// card's own reference and by the test that looks the child up, so it has to stay the same in
// both.
constexpr const char* kCard = R"({"name": "Card", "components": [
    {"type": "BoxCollider2D", "m_size": [1.2, 1.2]}, {"type": "SortingGroup"}, {"type": "TextMesh"}, {"type": "DragComponent"},
    {"type": "WisdomSamePosition1SpriteCard", "m_characterText": {"node": "", "component": "TextMesh"},
     "m_collider2D": {"node": "", "component": "BoxCollider2D"}, "m_dragComponent": {"node": "", "component": "DragComponent"},
     "m_sortingGroup": {"node": "", "component": "SortingGroup"}, "m_dragShadow": {"node": "Shadow", "component": "DragTextShadow"}}],
  "children": [{"name": "Shadow", "components": [{"type": "TextMesh"}, {"type": "DragTextShadow"}]}]})";

// Each cell is 1.5 wide and used at least 3 away from the other, so the two never overlap and a
// drop point belongs to one cell at most.
constexpr const char* kCell = R"({"name": "Cell", "components": [{"type": "BoxCollider2D", "m_size": [1.5, 1.5]}, {"type": "DropComponent"}]})";

constexpr const char* kSample = R"({"name": "Sample", "components": [{"type": "TextMesh"},
    {"type": "WisdomSamePosition1SampleSpritePanel", "m_characterText": {"node": "", "component": "TextMesh"}}]})";

// A card at (-3, 0), the right cell at (3, 0) and a wrong one at (0, 3); logs what the card reports.
struct CardBoard : DragBoard {
    // Places the nodes first, because the card's callbacks compare against right and wrong. The
    // first function decides whether a cell is correct, and the other three write down what the
    // card reports, including whether it passed the expected cell. They hold this board's address,
    // so the board must stay where it was built.
    CardBoard() {
        card = Place(kCard, {-3, 0})->GetComponent<SpriteCard>();
        right = Place(kCell, {3, 0})->GetComponent<DropComponent>();
        wrong = Place(kCell, {0, 3})->GetComponent<DropComponent>();
        card->Setup(
            "あ", kRed, [this](DropComponent* cell) { return cell == right; }, [this] { events.push_back("begin"); },
            [this](DropComponent* cell) { events.push_back(cell == right ? "correct on right" : "correct elsewhere"); },
            [this](DropComponent* cell) { events.push_back(cell == wrong ? "incorrect on wrong" : "incorrect elsewhere"); });
        engine.Step();
    }
    // Takes the scene down while events and the cell pointers still exist, since the card's
    // callbacks use them.
    ~CardBoard() { DestroyScene(); }
    static Platform::Node* Place(const char* json, glm::vec2 at) {
        Platform::Node* node = Platform::Instantiate(*Platform::Template::Parse(json, "test"));
        node->SetLocalPosition({at, 0});
        return node;
    }
    // Drags from where the card is now, not from its first place. The half second after the drag
    // lets it fly home or settle, so that the tests can compare positions exactly.
    void DragTo(glm::vec2 to) {
        Platform::UITestInput::DragScreen(Screen(At(card->GetNode())), Screen(to), 10);
        engine.Step(11 + FramesOf(0.5f));
    }

    static constexpr Platform::Color kRed{0.9f, 0.2f, 0.2f, 1.0f};
    SpriteCard* card = nullptr;
    DropComponent* right = nullptr;
    DropComponent* wrong = nullptr;
    std::vector<std::string> events;
};

TEST(CharacterCard, ShowsItsCharacterInItsColourAndOnItsShadow) {
    CardBoard b;
    const auto* own = b.card->GetNode()->GetComponent<Platform::TextMesh>();
    EXPECT_EQ(own->text(), "あ");
    EXPECT_EQ(own->GetColor(), CardBoard::kRed);
    EXPECT_EQ(b.card->GetNode()->Find("Shadow")->GetComponent<Platform::TextMesh>()->text(), "あ") << "the raised card's shadow is its character";

    // The sample cell is checked alone: its setup has to pass on both the character and the colour
    // to its text.
    Platform::Node* sample = CardBoard::Place(kSample, {0, -3});
    sample->GetComponent<SampleSpritePanel>()->Setup("ね", CardBoard::kRed);
    EXPECT_EQ(sample->GetComponent<Platform::TextMesh>()->text(), "ね");
    EXPECT_EQ(sample->GetComponent<Platform::TextMesh>()->GetColor(), CardBoard::kRed);
}

// Takes one card through a refused drop, a drop on nothing and an accepted drop. The list is
// emptied between them, so each comparison shows the reports of one drag only.
TEST(CharacterCard, AWrongCellSendsItHomeThroughOnIncorrectARightOneKeepsItThroughOnCorrect) {
    CardBoard b;
    b.DragTo({0, 3});
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin", "incorrect on wrong"}));
    EXPECT_EQ(DragBoard::At(b.card->GetNode()), glm::vec2(-3, 0)) << "refused, it is back home";

    b.events.clear();
    b.DragTo({-6, -3});
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin"})) << "let go over no cell, nothing is judged";
    EXPECT_EQ(DragBoard::At(b.card->GetNode()), glm::vec2(-3, 0));

    b.events.clear();
    // Let go a little off the middle, at (3.2, 0.1), yet the card must end at exactly (3, 0),
    // which shows that it is moved onto the cell and not just left lying.
    b.DragTo({3.2f, 0.1f});
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin", "correct on right"}));
    EXPECT_EQ(DragBoard::At(b.card->GetNode()), glm::vec2(3, 0)) << "settled on the cell";
    EXPECT_FALSE(b.right->CanDrop()) << "the cell takes no other card";
}

// While dragging is off not even the begin callback may come. The same drag is then repeated with
// it on, which proves that the switch and not the gesture held the card back.
TEST(CharacterCard, ACardThatMayNotBeDraggedStaysAndItsOrderIsItsSortingGroups) {
    CardBoard b;
    b.card->SetCanDrag(false);
    b.DragTo({3, 0});
    EXPECT_TRUE(b.events.empty());
    EXPECT_EQ(DragBoard::At(b.card->GetNode()), glm::vec2(-3, 0));
    b.card->SetCanDrag(true);
    b.DragTo({3, 0});
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin", "correct on right"}));

    // The order is set through the interface and read back from the node's sorting group, so the
    // two are shown to be one value.
    static_cast<IHasSortingOrder*>(b.card)->SetSortingOrder(6);
    EXPECT_EQ(b.card->GetNode()->GetComponent<Platform::SortingGroup>()->sortingOrder(), 6);
}

}  // namespace
}  // namespace MyProject::WisdomSamePosition1
