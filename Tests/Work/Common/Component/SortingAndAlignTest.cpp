/*
 * Tests two helpers that work on lists of components through an interface: one hands out drawing
 * orders, the other lays texts out in a centred row. Card and Word are minimal implementations
 * that record or supply just the value the helper needs.
 */
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ITextAlignner.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"

namespace MyProject {
namespace {

using Platform::Node;

class Card final : public Platform::Component, public IHasSortingOrder {
public:
    void SetSortingOrder(int sortingOrder) override { order = sortingOrder; }
    // Starts at -1, which no test hands out, so a card that was passed over would be noticed.
    int order = -1;
};

class Word final : public Platform::Component, public ITextAlignner {
public:
    glm::vec2 PreferredSize() const override { return {width, 0.4f}; }
    // Set per word by the test, and read by the helper through PreferredSize.
    float width = 1;
};

TEST(IHasSortingOrder, TheFrontCardDrawsOneAboveTheRest) {
    Platform::Engine engine;
    std::vector<Card*> cards;
    for (int i = 0; i < 4; ++i) cards.push_back(Node::Create("Card")->AddComponent<Card>());
    IHasSortingOrderExtensionMethods::SetSortingOrders(cards, cards[2], 10);
    EXPECT_EQ(cards[0]->order, 10);
    EXPECT_EQ(cards[1]->order, 10);
    EXPECT_EQ(cards[2]->order, 11);
    EXPECT_EQ(cards[3]->order, 10);
    Card* lone = Node::Create("Lone")->AddComponent<Card>();
    // The front card needn't be in the list: it still gets the base order plus one, 3 + 1 = 4.
    IHasSortingOrderExtensionMethods::SetSortingOrders(std::vector<Card*>{}, lone, 3);
    EXPECT_EQ(lone->order, 4);
}

TEST(ITextAlignner, ARowIsSetByItsWidthsAndCentredByItsOuterEdges) {
    Platform::Engine engine;
    struct Case { std::vector<float> widths; std::vector<float> gaps; float firstX; std::vector<float> expected; };
    // First case: 1 + 0.5 + 2 + 0.5 + 1 = 5 wide, so the left edge is -2.5 and the centres are -2,
    // 0 and 2. In the last case only the gap of 0 is used; the 2 and the 9 are left over and
    // ignored.
    for (const Case& c : {Case{{1, 2, 1}, {0.5f, 0.5f}, 10, {-2, 0, 2}}, Case{{3}, {}, 5, {0}}, Case{{1, 1}, {0, 2, 9}, -4, {-0.5f, 0.5f}}}) {
        std::vector<Word*> words;
        for (float w : c.widths) {
            Node* node = Node::Create("Word");
            node->SetLocalPosition({99, 1.5f, -2});
            words.push_back(node->AddComponent<Word>());
            words.back()->width = w;
        }
        // The first word starts somewhere else in each case, yet the row is centred on 0. Only x
        // may change, so y and z carry values that would show a reset.
        words[0]->GetNode()->SetLocalPosition({c.firstX, 1.5f, -2});
        ITextAlignnerExtensionMethods::Align(words, c.gaps);
        for (size_t k = 0; k < words.size(); ++k) {
            EXPECT_FLOAT_EQ(words[k]->GetNode()->LocalPosition().x, c.expected[k]) << "text " << k << " of " << words.size();
            EXPECT_EQ(words[k]->GetNode()->LocalPosition().y, 1.5f);
            EXPECT_EQ(words[k]->GetNode()->LocalPosition().z, -2.0f);
        }
    }
    EXPECT_THROW(ITextAlignnerExtensionMethods::Align(std::vector<Word*>{}, {}), Platform::ArgumentException);
}

}  // namespace
}  // namespace MyProject
