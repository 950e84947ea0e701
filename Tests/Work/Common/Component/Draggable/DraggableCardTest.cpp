/*
 * Drags cards onto drop areas with simulated pointer input and checks what is reported, in which
 * order, and where the card ends up. CardBoard gathers the pick-up signal, the miss and the
 * wrong-answer sound in one list, so the order between these sources can be compared. RowBoard
 * adds three cards and two targets for the forms of Setup that take a whole row. A drag takes
 * effect only while the engine steps, so each one is followed by enough frames for the release and
 * the glide. Two tests only build templates from JSON and read back the numbers they show.
 */
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Common/Component/ShippedWidgets.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableKanjiRubyCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DroppableNumberPanel.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace MyProject {
namespace {

using AudioSeam::SeType;
using DragTest::DragBoard;
using DragTest::FramesOf;

// A drop target that stands for something of the work's (a blank in a sentence, say).
class Slot final : public Sorvel::CacheableBehaviour {};

// The shipped cards over shipped drop areas; counts what every card sends and sounds.
struct CardBoard : DragBoard {
    // The subscription and the sound lookup both capture this board, so they have to be removed
    // before it dies; the destructor does that.
    CardBoard() {
        begins = Sorvel::MessageBroker::Add<BeginDragSignal>([this](const BeginDragSignal&) { events.push_back("begin-signal"); });
        // The lookup is a replaceable global hook. Logging the request here makes the sound
        // visible to the tests, and returning nullopt means that no sound row is ever found.
        AudioSeam::FindBySeType = [this](SeType type) -> std::optional<AudioSeam::SeRow> {
            if (type == SeType::IN_CORRECT) events.push_back("incorrect-sound");
            return std::nullopt;
        };
    }
    // The scene goes first, while the signal subscription and the lookup are still in place for
    // anything its nodes do on the way out. Only then are the two hooks that point at this board
    // taken away.
    ~CardBoard() {
        DestroyScene();
        begins->Dispose();
        AudioSeam::ResetLookups();
    }
    Platform::Node* Place(const char* path, glm::vec2 at) { return shipped.Place(path, at); }
    DropComponent* Area(glm::vec2 at) { return Place("Common/DragAndDrop/DropArea", at)->GetComponent<DropComponent>(); }
    // Drags whatever lies at `from` to `to` and lets the glide finish.
    void DragFromTo(glm::vec2 from, glm::vec2 to) {
        Platform::UITestInput::DragScreen(Screen(from), Screen(to), 10);
        // One frame more than the 10 of the drag, so that the release is handled, then half a
        // second for the glide. A test that wants to look at a card in mid-glide has to call
        // DragScreen itself and step less.
        engine.Step(11 + FramesOf(0.5f));
    }
    // Counts exact matches since the list was last cleared.
    int Count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

    WidgetTest::ShippedWidgets shipped;
    // One log in order of arrival. Tests add their own entries to it when they need the order
    // between the card's signals and the work's callbacks.
    std::vector<std::string> events;
    std::shared_ptr<Sorvel::IDisposable> begins;
    // Declared after events, so it is destroyed before the list its callback writes to.
    TestSupport::MissRecorder misses{[this] { events.push_back("miss"); }};
};

TEST(DraggableSpriteCard, APickUpStopsTheFeedbackAndSignalsBeforeTheWorkHearsOfIt) {
    CardBoard b;
    auto* card = b.Place("Common/Draggable/DraggableSpriteCard", {-3, 0})->GetComponent<DraggableSpriteCard>();
    Platform::Node* picture = card->GetNode()->Find("Sprite");
    // A value the picture never rests at, so the 0 expected below cannot be mistaken for a
    // callback that did not run.
    float yWhenWorkHeard = -1;
    card->Setup(
        nullptr, [](DropComponent*) { return false; },
        [&] {
            b.events.push_back("work-begin");
            yWhenWorkHeard = picture->LocalPosition().y;
        });
    b.engine.Step();
    picture->GetComponent<TweenSpriteCorrect>()->Play();
    b.engine.Step(5);
    // If the picture were already back at 0, the later check for 0 would say nothing about the
    // pick-up ending the hop.
    ASSERT_GT(picture->LocalPosition().y, 0.0f) << "mid-hop";

    // A press without movement is enough to count as a pick-up, so both entries arrive before any
    // drag distance is covered.
    Platform::UITestInput::Press(DragBoard::Screen({-3, 0}));
    b.engine.Step();
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin-signal", "work-begin"}));
    EXPECT_FLOAT_EQ(yWhenWorkHeard, 0.0f) << "the hop was ended at its end pose before the work's callback";
    // Ends the drag that the press began, before the board is torn down.
    Platform::UITestInput::Release(DragBoard::Screen({-3, 0}));
    b.engine.Step();
}

TEST(DraggableSpriteCard, AWrongDropSignalsSoundsAndShakesARightOneDoesNeither) {
    CardBoard b;
    DropComponent* right = b.Area({3, 0});
    DropComponent* wrong = b.Area({0, 3});
    auto* card = b.Place("Common/Draggable/DraggableSpriteCard", {-3, 0})->GetComponent<DraggableSpriteCard>();
    Platform::Node* picture = card->GetNode()->Find("Sprite");
    DropComponent* reported = nullptr;
    // The judge compares pointers: a drop on right is correct and a drop on any other area is not.
    // The two empty arguments are callbacks this test leaves out; the last two hear the verdict.
    card->Setup(
        nullptr, [&](DropComponent* t) { return t == right; }, {}, {}, [&](DropComponent*) { b.events.push_back("work-correct"); },
        [&](DropComponent* t) {
            b.events.push_back("work-incorrect");
            reported = t;
        });
    b.engine.Step();

    Platform::UITestInput::DragScreen(DragBoard::Screen({-3, 0}), DragBoard::Screen({0, 3}), 10);
    // Six frames after the release the card is still on its way, so the angle is read in the
    // middle of the shake.
    b.engine.Step(11 + 6);
    EXPECT_NE(picture->LocalEulerAngles().z, 0.0f) << "the card shakes on its way home";
    b.engine.Step(FramesOf(1.0f));
    // The work's callback comes last, after the miss and the sound have gone out.
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin-signal", "miss", "incorrect-sound", "work-incorrect"}));
    EXPECT_EQ(reported, wrong);
    EXPECT_EQ(DragBoard::At(card->GetNode()), glm::vec2(-3, 0));

    b.events.clear();
    // The same card is used again from its home, which works only because the wrong drop brought
    // it back to (-3, 0).
    b.DragFromTo({-3, 0}, {3, 0});
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin-signal", "work-correct"})) << "a right drop is the work's to answer";
    EXPECT_EQ(DragBoard::At(card->GetNode()), glm::vec2(3, 0));

    b.events.clear();
    // A settled drop does not move home: picked up at (3, 0) and let go over empty space, the card
    // returns to (-3, 0). Letting go over nothing is no miss either, so the pick-up signal stands
    // alone.
    b.DragFromTo({3, 0}, {0, -3});
    EXPECT_EQ(b.events, std::vector<std::string>{"begin-signal"}) << "a card that settled can be picked up again";
    EXPECT_EQ(DragBoard::At(card->GetNode()), glm::vec2(-3, 0)) << "let go over nothing, it goes home";

    card->SetCanDrag(false);
    b.events.clear();
    // The same path over the wrong area gave four events before; with dragging off not even the
    // pick-up signal is sent.
    b.DragFromTo({-3, 0}, {0, 3});
    EXPECT_TRUE(b.events.empty()) << "switched off, it cannot be touched";
}

TEST(DraggableSpriteCard, TypedSetupReportsOnlyDropsOnListedOwners) {
    CardBoard b;
    DropComponent* first = b.Area({3, 2});
    DropComponent* second = b.Area({3, -2});
    DropComponent* unlisted = b.Area({0, 3});
    Slot* slotA = first->GetNode()->AddComponent<Slot>();
    Slot* slotB = second->GetNode()->AddComponent<Slot>();
    // This area carries a Slot too, so what keeps it out of the callbacks is its absence from the
    // list and not a lack of the component.
    unlisted->GetNode()->AddComponent<Slot>();
    auto* card = b.Place("Common/Draggable/DraggableSpriteCard", {-3, 0})->GetComponent<DraggableSpriteCard>();
    std::vector<std::string> work;
    // Index is the position in the list given here: slotA is 0 and slotB is 1. The judge accepts
    // index 1, so only a drop on slotB is correct.
    card->Setup<Slot>(
        {slotA, slotB}, nullptr, [](DraggableData<Slot> d) { return d.Index == 1; }, {},
        [&](DraggableData<Slot> d) { work.push_back("end " + std::to_string(d.Index)); },
        [&](DraggableData<Slot> d) {
            work.push_back("correct " + std::to_string(d.Index));
            EXPECT_EQ(d.Component, slotB);
        },
        [&](DraggableData<Slot> d) { work.push_back("incorrect " + std::to_string(d.Index)); });
    b.engine.Step();

    b.DragFromTo({-3, 0}, {0, 3});
    EXPECT_TRUE(work.empty()) << "an unlisted target reaches none of the work's callbacks";
    EXPECT_EQ(b.Count("miss"), 1) << "but it is a miss";
    EXPECT_EQ(b.Count("incorrect-sound"), 1);
    b.DragFromTo({-3, 0}, {-6, -3});
    EXPECT_TRUE(work.empty()) << "nothing under the card: no end report either";
    // Index 0 is wrong, so the card goes home and the next drag finds it at (-3, 0) again.
    b.DragFromTo({-3, 0}, {3, 2});
    b.DragFromTo({-3, 0}, {3, -2});
    // For a listed target the verdict is reported before the end of the drag, for right and wrong
    // drops alike.
    EXPECT_EQ(work, (std::vector<std::string>{"incorrect 0", "end 0", "correct 1", "end 1"}));
    // One miss from the unlisted area and one from slotA; the drop over nothing added none.
    EXPECT_EQ(b.Count("miss"), 2);
}

TEST(DraggableTextCard, SizesThePlateShadowAndInsetBorder) {
    CardBoard b;
    auto* card = b.Place("Common/Draggable/DraggableTextCard", {0, 0})->GetComponent<DraggableTextCard>();
    auto size = [&](const char* node) { return card->GetNode()->Find(node)->GetComponent<Platform::SpriteRenderer>()->size(); };
    card->SetSize({4, 1});
    EXPECT_EQ(size("Plate"), glm::vec2(4, 1));
    EXPECT_EQ(size("Shadow"), glm::vec2(4, 1));
    // The border is 0.25 smaller than the plate in both directions: 4 - 0.25 = 3.75 and 1 - 0.25 =
    // 0.75.
    EXPECT_EQ(size("Plate/Border"), glm::vec2(3.75f, 0.75f));
    // Changes the width of all three sprites and keeps their heights. The border now gets the full
    // 5, where SetSize would have given it 4.75.
    card->SetSizeX(5);
    EXPECT_EQ(size("Plate"), glm::vec2(5, 1));
    EXPECT_EQ(size("Shadow"), glm::vec2(5, 1));
    EXPECT_EQ(size("Plate/Border"), glm::vec2(5, 0.75f)) << "a width alone is not inset";
}

// Three cards in a row below two drop targets, as a fill-the-blank or count-and-match task lays them
// out.
template <class Card>
struct RowBoard : CardBoard {
    // Tests address these by index and by position, so the two must stay in step: cards 0, 1 and 2
    // lie at x -4, 0 and 4 on y -3, and targets 0 and 1 at (-2, 2) and (2, 2).
    explicit RowBoard(const char* path) {
        for (float x : {-4.0f, 0.0f, 4.0f}) cards.push_back(Place(path, {x, -3})->template GetComponent<Card>());
        targets = {Area({-2, 2}), Area({2, 2})};
    }
    int Order(int i) const { return cards[i]->SortingOrder(); }
    std::vector<Card*> cards;
    std::vector<DropComponent*> targets;
};
struct TextCardBoard : RowBoard<DraggableTextCard> {
    TextCardBoard() : RowBoard("Common/Draggable/DraggableTextCard") {}
};
struct NumberCardBoard : RowBoard<DraggableNumberCard> {
    NumberCardBoard() : RowBoard("Common/Draggable/DraggableNumberCard") {}
};

TEST(DraggableTextCardList, TheRightCardAnswersAndAPickedCardComesToTheFront) {
    TextCardBoard b;
    std::vector<std::string> work;
    // Texts go to the cards by index, so card 1 holds the answer. No targets are passed in this
    // form: the card alone decides, whichever area it is dropped on.
    DraggableTextCardExtensionMethods::Setup(
        b.cards, "き", {"あ", "き", "く"},
        [&](DraggableTextCard* card) -> Platform::Task<> {
            work.push_back("correct " + card->CharacterText()->text());
            co_return;
        },
        [&] { work.push_back("incorrect"); });
    b.engine.Step();
    EXPECT_EQ(b.cards[2]->CharacterText()->text(), "く");

    b.DragFromTo({4, -3}, {-2, 2});
    // Cards rest at order 5 and the picked one is raised to 6, where it stays after it has gone
    // home.
    EXPECT_EQ(std::vector<int>({b.Order(0), b.Order(1), b.Order(2)}), std::vector<int>({5, 5, 6}));
    b.DragFromTo({0, -3}, {2, 2});
    // Picking card 1 puts card 2 back to 5, so one card at a time is in front.
    EXPECT_EQ(std::vector<int>({b.Order(0), b.Order(1), b.Order(2)}), std::vector<int>({5, 6, 5}));
    EXPECT_EQ(work, (std::vector<std::string>{"incorrect", "correct き"}));
    EXPECT_EQ(b.Count("miss"), 1);
}

TEST(DraggableTextCardList, TypedFormPairsEachBlankWithItsCharacter) {
    TextCardBoard b;
    Platform::Node* sentence = Platform::Node::Create("Sentence");
    auto* sentenceText = sentence->AddComponent<Platform::TextMesh>();
    sentenceText->SetFontSize(7);
    sentenceText->SetText("いぬ");
    std::vector<std::string> work;
    std::vector<int> voices;
    // Blank texts pair with the targets by index and card texts with the cards. The callbacks
    // therefore get two different indexes: i counts cards and k counts blanks.
    DraggableTextCardExtensionMethods::Setup(
        b.cards, b.targets, {"い", "ぬ"}, {"ぬ", "ね", "い"},
        [&](int i, DraggableTextCard*, int k) -> Platform::Task<> {
            work.push_back("correct card " + std::to_string(i) + " blank " + std::to_string(k));
            co_return;
        },
        [&](int k) { work.push_back("incorrect blank " + std::to_string(k)); }, [&](int i) { voices.push_back(i); }, {sentenceText});
    // The cards take their width from the sentence's text and not from their own: its preferred
    // width at font size 7 plus 0.75. Card 1 stands for the row here.
    const float width = sentenceText->preferredWidth() + 0.75f;
    EXPECT_FLOAT_EQ(b.cards[1]->GetNode()->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->size().x, width);
    b.engine.Step();

    // A miss on purpose: card 0 holds the text of blank 1. It glides home afterwards, which the
    // third drag relies on when it starts from (-4, -3) again.
    b.DragFromTo({-4, -3}, {-2, 2});  // ぬ on the blank of い
    b.DragFromTo({4, -3}, {-2, 2});   // い on its blank
    b.DragFromTo({-4, -3}, {2, 2});   // ぬ on its blank
    EXPECT_EQ(work, (std::vector<std::string>{"incorrect blank 0", "correct card 2 blank 0", "correct card 0 blank 1"}));
    // One entry for each pick-up, by card index, so the wrong first try is voiced as well.
    EXPECT_EQ(voices, (std::vector<int>{0, 2, 0})) << "the work's voice replaces the kana's";
}

TEST(DraggableTextCardList, AlignLaysThePlatesSideBySideAndMakesThatHome) {
    TextCardBoard b;
    DraggableTextCardExtensionMethods::Setup(b.cards, "", {"あ", "い", "う"}, {}, {});
    const float widths[] = {2, 3, 1};
    // Widths have to be set before Align, which reads them from the plates to find the centres.
    for (int i = 0; i < 3; ++i) b.cards[i]->SetSizeX(widths[i]);
    DraggableTextCardExtensionMethods::Align(b.cards, 0.5f);
    // 2 + 0.5 + 3 + 0.5 + 1 = 7 wide, centred: centres at -2.5, 0.5 and 3.
    EXPECT_FLOAT_EQ(b.cards[0]->GetNode()->LocalPosition().x, -2.5f);
    EXPECT_FLOAT_EQ(b.cards[1]->GetNode()->LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(b.cards[2]->GetNode()->LocalPosition().x, 3.0f);
    // Without this a wrong drop would send the card back to where it lay before the row was
    // aligned.
    for (auto* card : b.cards) EXPECT_EQ(card->Drag()->DefaultLocalPosition(), glm::vec2(card->GetNode()->LocalPosition())) << "home moved";
}

TEST(DraggableKanjiRubyCard, WritesOneTextPerKanjiAndItsTypedFormReportsUnlistedOwners) {
    CardBoard b;
    DropComponent* listed = b.Area({3, 2});
    DropComponent* unlisted = b.Area({3, -2});
    Slot* slot = listed->GetNode()->AddComponent<Slot>();
    // Both areas have a Slot but only the first is passed to Setup, so this one tests an owner
    // outside the list.
    Slot* stranger = unlisted->GetNode()->AddComponent<Slot>();
    auto* card = b.Place("Common/Draggable/DraggableKanjiRubyCard", {-3, 0})->GetComponent<DraggableKanjiRubyCard>();
    std::vector<std::pair<int, Slot*>> judged;
    // The judge refuses everything, so the card comes home after each drop and can be dragged from
    // (-3, 0) twice.
    card->Setup<Slot>(
        {slot}, {KanjiRubyData("山", "やま"), KanjiRubyData("川", "かわ")},
        [&](DraggableData<Slot> d) {
            judged.emplace_back(d.Index, d.Component);
            return false;
        },
        {}, {});
    std::vector<Platform::TextMesh*> texts = card->GetNode()->GetComponentsInChildren<Platform::TextMesh>();
    // Stops the test before texts[1] is read if there are fewer texts than kanji.
    ASSERT_EQ(texts.size(), 2u);
    // Looks for the kanji inside the text, since the text may hold more than the bare character.
    EXPECT_NE(texts[1]->text().find("川"), std::string::npos);
    b.engine.Step();

    b.DragFromTo({-3, 0}, {3, -2});
    b.DragFromTo({-3, 0}, {3, 2});
    // An owner outside the list arrives with index -1 and its own component. DraggableSpriteCard's
    // typed form behaves differently and keeps such drops from the work, so a judge used here must
    // not take Index as a valid position without a check.
    EXPECT_EQ(judged, (std::vector<std::pair<int, Slot*>>{{-1, stranger}, {0, slot}})) << "the work sees every owner";
    EXPECT_EQ(b.Count("miss"), 2);
}

TEST(DraggableNumberCardList, AWrongNumberIsAMissAndGoesHomeTheRightOneAnswers) {
    NumberCardBoard b;
    std::vector<std::string> work;
    // Card 1 gets the 4 that is asked for; its neighbours hold 3 and 5.
    DraggableNumberCardExtensionMethods::Setup(
        b.cards, 4, {3, 4, 5},
        [&](DraggableNumberCard* card) -> Platform::Task<> {
            work.push_back("correct " + std::to_string(card->Number()));
            co_return;
        },
        [&] { work.push_back("incorrect"); });
    EXPECT_EQ(b.cards[2]->GetNode()->Find("Plate/Number")->GetComponent<Platform::TextMesh>()->text(), "5");
    b.engine.Step();

    b.DragFromTo({-4, -3}, {-2, 2});
    EXPECT_EQ(work, std::vector<std::string>{"incorrect"});
    // The work's own entry is kept in a separate list, so these are only the things the card sends
    // by itself.
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin-signal", "miss", "incorrect-sound"}));
    // Compared with a tolerance because the position is the end of a glide in floating point.
    EXPECT_LT(glm::distance(DragBoard::At(b.cards[0]->GetNode()), glm::vec2(-4, -3)), 1e-4f) << "back home";
    EXPECT_EQ(b.cards[0]->SortingOrder(), 6) << "the picked card was in front";
    b.DragFromTo({0, -3}, {2, 2});
    EXPECT_EQ(work, (std::vector<std::string>{"incorrect", "correct 4"}));
    // Card 0 drops back from 6 to 5 as soon as card 1 is picked up.
    EXPECT_EQ(std::vector<int>({b.cards[0]->SortingOrder(), b.cards[1]->SortingOrder()}), std::vector<int>({5, 6}));
}

// A card or panel whose template has a dot block shows its number as that many dots as well.
TEST(DraggableNumberCard, CardsAndPanelsWithADotBlockShowTheirNumberAsDots) {
    // A bare engine is enough, as nothing is dragged or sounded in this test.
    Platform::Engine engine;
    // This block is pasted into both templates below. Its references start with Dots/, so it works
    // only as a direct child named Dots of the template's root.
    const std::string dots = R"({"name": "Dots", "components": [{"type": "NumberDotLayout",
        "m_numberDotSource": {"node": "Dots/Dot", "component": "NumberDot"}, "m_interval": 0.3, "m_maxCount": 15}],
        "children": [{"name": "Dot", "active": false, "components": [{"type": "SpriteRenderer"}, {"type": "NumberDot"}]}]})";
    const std::string card = R"({"name": "Card", "components": [{"type": "DragComponent"}, {"type": "DraggableNumberCard",
        "m_collider2D": {"node": "Plate", "component": "BoxCollider2D"}, "m_dragComponent": {"node": "", "component": "DragComponent"},
        "m_numberText": {"node": "Plate", "component": "TextMesh"}, "m_numberDotLayout": {"node": "Dots", "component": "NumberDotLayout"}}],
        "children": [{"name": "Plate", "components": [{"type": "BoxCollider2D"}, {"type": "TextMesh"}]}, )" + dots + "]}";
    const std::string panel = R"({"name": "Panel", "components": [{"type": "BoxCollider2D"}, {"type": "DropComponent"}, {"type": "DroppableNumberPanel",
        "m_numberText": {"node": "Text", "component": "TextMesh"}, "m_numberDotLayout": {"node": "Dots", "component": "NumberDotLayout"},
        "m_dropComponent": {"node": "", "component": "DropComponent"}}],
        "children": [{"name": "Text", "components": [{"type": "TextMesh"}]}, )" + dots + "]}";
    // Setup is what fills in the numbers; instantiating a template only links the text and the dot
    // block to the card or panel.
    auto* numberCard = Platform::Instantiate(*Platform::Template::Parse(card, "card"))->GetComponent<DraggableNumberCard>();
    auto* numberPanel = Platform::Instantiate(*Platform::Template::Parse(panel, "panel"))->GetComponent<DroppableNumberPanel>();
    numberCard->Setup(7, [](DropComponent*) { return true; });
    numberPanel->Setup(4);
    // As many dots as the number says, 7 here and 4 for the panel, both well under the layout's
    // m_maxCount of 15.
    EXPECT_EQ(numberCard->GetNode()->Find("Dots")->GetComponent<NumberDotLayout>()->Dots().size(), 7u);
    EXPECT_EQ(numberCard->GetNode()->Find("Plate")->GetComponent<Platform::TextMesh>()->text(), "7");
    EXPECT_EQ(numberPanel->GetNode()->Find("Dots")->GetComponent<NumberDotLayout>()->Dots().size(), 4u);
    EXPECT_EQ(numberPanel->GetNode()->Find("Text")->GetComponent<Platform::TextMesh>()->text(), "4");
}

TEST(DraggableNumberCardList, TypedFormIsRightOnlyOnThePanelOfItsNumber) {
    NumberCardBoard b;
    std::vector<std::string> work;
    // Panel 0 stands for 5 and panel 1 for 3, while the cards hold 3, 4 and 5. Card 1 therefore
    // fits no panel. The first callback gets the panel's index, not its number.
    DraggableNumberCardExtensionMethods::Setup<DropComponent>(
        b.cards, b.targets, {5, 3}, {3, 4, 5},
        [&](int k, DraggableNumberCard* card) { work.push_back(std::to_string(card->Number()) + " on " + std::to_string(k)); },
        [&] { work.push_back("incorrect"); });
    b.engine.Step();
    // The card returns home from this wrong panel, so the next drag can start at the same place.
    b.DragFromTo({-4, -3}, {-2, 2});  // 3 on the panel of 5
    b.DragFromTo({-4, -3}, {2, 2});   // 3 on its own
    b.DragFromTo({4, -3}, {-2, 2});   // 5 on its own
    // The 3 was right on panel 1 and the 5 on panel 0; the one wrong try is reported without a
    // number.
    EXPECT_EQ(work, (std::vector<std::string>{"incorrect", "3 on 1", "5 on 0"}));
    DraggableNumberCardExtensionMethods::SetCanDrag(b.cards, false);
    b.events.clear();
    // Card 1 has not been touched yet and still lies at (0, -3), so the silence comes from the
    // switch and not from an empty spot.
    b.DragFromTo({0, -3}, {0, 0});
    EXPECT_TRUE(b.events.empty()) << "switched off";
}

// A card of counted pictures: the inactive source picture is copied into Pictures.
constexpr const char* kNumberSpriteCard = R"({"name": "Card", "components": [
    {"type": "SortingGroup"}, {"type": "DragComponent"},
    {"type": "DraggableNumberSpriteCard", "m_collider2D": {"node": "Plate", "component": "BoxCollider2D"},
     "m_dragComponent": {"node": "", "component": "DragComponent"}, "m_sortingGroup": {"node": "", "component": "SortingGroup"},
     "m_spriteButtonParent": {"node": "Pictures"}, "m_spriteButtonSource": {"node": "Source", "component": "SpriteButtonWithNumberSimple"},
     "m_layoutSpacing": [1, 1]}],
  "children": [
    {"name": "Plate", "components": [{"type": "BoxCollider2D", "m_size": [3, 3]}, {"type": "SpriteRenderer", "m_sortingOrder": 21}]},
    {"name": "Pictures"},
    {"name": "Source", "active": false, "components": [
      {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
      {"type": "SpriteButtonWithNumberSimple", "m_buttonEvent": {"node": "Source", "component": "ButtonEvent"},
       "m_spriteRenderer": {"node": "Source/Picture", "component": "SpriteRenderer"}, "m_correctNumberEffect": {"node": "Source/Number", "component": "CorrectNumberEffect"}}],
     "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer"}]},
                  {"name": "Number", "active": false, "components": [{"type": "TextMesh"}, {"type": "CorrectNumberEffect"}]}]}]})";

TEST(DraggableNumberSpriteCard, ShowsItsNumberAsRowsOfPicturesThatAllShakeOnAWrongDrop) {
    CardBoard b;
    DropComponent* wrong = b.Area({3, 0});
    Platform::Node* node = Platform::Instantiate(*Platform::Template::Parse(kNumberSpriteCard, "Card"));
    // Puts the 3 by 3 plate under the point where the drag below begins.
    node->SetLocalPosition({-3, 0, 0});
    auto* card = node->GetComponent<DraggableNumberSpriteCard>();
    // The judge refuses just the one area, so the drop on it below has to be a miss.
    card->Setup(7, Platform::Resources::Load<Platform::Sprite>("common_sprite/id4"),
                [wrong](DropComponent* t) { return t != wrong; });
    ASSERT_EQ(card->SpriteButtons().size(), 7u);
    // Counts pictures by their y, which works because pictures of one row share exactly the same
    // value.
    std::map<float, int> rows;
    for (auto* picture : card->SpriteButtons()) {
        EXPECT_EQ(picture->GetNode()->Parent(), node->Find("Pictures"));
        ++rows[picture->GetNode()->LocalPosition().y];
    }
    std::vector<int> perRow;
    // The map sorts y upwards, so it is walked backwards to begin with the top row: 7 pictures
    // give 3, 3 and 1.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) perRow.push_back(it->second);
    EXPECT_EQ(perRow, (std::vector<int>{3, 3, 1})) << "rows of three from the top";

    // A last argument of 0 is refused, and the refusal must leave the first Setup in force. The
    // judge passed here would accept any area, yet the drop below still counts as a miss.
    EXPECT_THROW(card->Setup(4, nullptr, [](DropComponent*) { return true; }, {}, {}, {}, 0), Platform::ArgumentOutOfRangeException);
    b.engine.Step();
    Platform::UITestInput::DragScreen(DragBoard::Screen({-3, 0}), DragBoard::Screen({3, 0}), 10);
    // Six frames after the release, while the shake is still running.
    b.engine.Step(11 + 6);
    for (auto* picture : card->SpriteButtons()) EXPECT_NE(picture->GetNode()->LocalEulerAngles().z, 0.0f) << "every picture shakes";
    EXPECT_EQ(b.Count("miss"), 1);
    // Gives the glide and the shakes time to end before the board is torn down.
    b.engine.Step(60);
}

TEST(DroppableNumberPanel, ShowsItsNumberAndNamesItsDropTarget) {
    CardBoard b;
    // This template has no m_numberDotLayout, so Setup also has to work for a panel that shows its
    // number as text only.
    const char* json = R"({"name": "Panel", "components": [
        {"type": "BoxCollider2D", "m_size": [2, 2]}, {"type": "DropComponent"},
        {"type": "DroppableNumberPanel", "m_numberText": {"node": "Number", "component": "TextMesh"},
         "m_dropComponent": {"node": "", "component": "DropComponent"}}],
      "children": [{"name": "Number", "components": [{"type": "TextMesh"}]}]})";
    Platform::Node* node = Platform::Instantiate(*Platform::Template::Parse(json, "Panel"));
    auto* panel = node->GetComponent<DroppableNumberPanel>();
    panel->Setup(6);
    EXPECT_EQ(node->Find("Number")->GetComponent<Platform::TextMesh>()->text(), "6");
    // The panel hands out the drop target on its own node, which is what a drag reports when a
    // card lands on it.
    EXPECT_EQ(panel->DropComponent(), node->GetComponent<DropComponent>());
}

}  // namespace
}  // namespace MyProject
