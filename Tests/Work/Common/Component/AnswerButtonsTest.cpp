// Number, money and comparison answer buttons and the half picture.
#include <set>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/Component/Counting/CountingTestSupport.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject {
namespace {

using Platform::Node;

// Fixture for the answer button tests. The pieces are built from their prefabs under one board
// node, and the tests reach into them by child name ("Panel", "Name", "Picture"), so renaming a
// child in a prefab breaks the lookups here.
class AnswerButtonsTest : public CountingTest::CountingTest {
protected:
    NumberButton* MakeNumberButton() { return Instantiate("Common/NumberButton/NumberButton", board)->GetComponent<NumberButton>(); }
    // Reads the tint from the child named Panel. The lookup has to find an inactive child too,
    // because the hidden marker test switches Panel off and still reads its colour here.
    static Platform::Color PanelColor(const Platform::Component* c) {
        return c->GetNode()->Find("Panel")->GetComponent<Platform::SpriteRenderer>()->color();
    }
    // Turns a colour into text so that it can go into a std::set, which needs an ordering. Alpha
    // is left out, so two colours that differ only in alpha count as one.
    static std::string Key(const Platform::Color& c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

    // Made anew for each test, after the base fixture's constructor has run and before the members
    // of a derived fixture, which may therefore build on it.
    Node* board = Node::Create("Board");
};

TEST_F(AnswerButtonsTest, NumberButtonsShowTheNumeralOrItsKanjiWithAsManyDots) {
    NumberButton* button = MakeNumberButton();
    int clicks = 0;
    button->Setup(7, [&] { ++clicks; });
    EXPECT_EQ(button->NumberText()->text(), "7");
    EXPECT_EQ(button->DotLayout()->Dots().size(), 7u);
    button->GetNode()->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(clicks, 1);

    button->SetupKanji(3, {});
    EXPECT_EQ(button->NumberText()->text(), "三");
    EXPECT_EQ(button->DotLayout()->Dots().size(), 3u) << "the dots still count";
    // The button now holds an empty callback, so this click must neither throw nor reach the first
    // lambda; the count stays at 1.
    button->GetNode()->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(clicks, 1) << "the new setup replaced the click";
    EXPECT_THROW(button->SetupKanji(11, {}), Platform::ArgumentOutOfRangeException);
}

TEST_F(AnswerButtonsTest, RandomColouringGivesEachButtonADifferentStrongColour) {
    std::set<std::string> strong;
    for (const auto& c : NumberButtonColors::COLORS()) strong.insert(Key(c));
    // The set drops duplicates, so a size of eight proves the colours distinct. Without that, two
    // buttons could hold different entries of the list and still look the same to the check of
    // used colours below.
    ASSERT_EQ(strong.size(), 8u) << "eight different strong colours";
    std::vector<NumberButton*> buttons;
    for (int i = 0; i < 4; ++i) buttons.push_back(MakeNumberButton());
    // The choice is random, so one round proves little: four independent draws from eight colours
    // would all differ with a chance of 8*7*6*5 / 8^4, about 41 percent. Five rounds in a row
    // bring that down to about 1 percent.
    for (int round = 0; round < 5; ++round) {
        NumberButtonExtensionMethods::SetColorAtRandom(SetColorComponentExtensionMethods::Targets(buttons));
        std::set<std::string> used;
        for (auto* b : buttons) {
            used.insert(Key(PanelColor(b)));
            EXPECT_TRUE(strong.count(Key(PanelColor(b)))) << "one of the eight";
        }
        EXPECT_EQ(used.size(), 4u) << "round " << round;
    }
    std::vector<NumberButton*> nine;
    // One button more than there are colours. The call has to fail, since a ninth button could
    // only repeat a colour already given out.
    for (int i = 0; i < 9; ++i) nine.push_back(MakeNumberButton());
    EXPECT_THROW(NumberButtonExtensionMethods::SetColorAtRandom(SetColorComponentExtensionMethods::Targets(nine)), std::out_of_range)
        << "eight colours serve at most eight buttons";
}

TEST_F(AnswerButtonsTest, ColouringAllReachesHiddenMarkers) {
    NumberButton* button = MakeNumberButton();
    // With the panel inactive, a search that visits only active nodes would miss it and leave its
    // colour as the prefab has it.
    button->GetNode()->Find("Panel")->SetActive(false);
    NumberButtonExtensionMethods::SetColorAllAtRandom(SetColorComponentExtensionMethods::Targets(std::vector<NumberButton*>{button}));
    std::set<std::string> strong;
    for (const auto& c : NumberButtonColors::COLORS()) strong.insert(Key(c));
    EXPECT_TRUE(strong.count(Key(PanelColor(button))));
    // The colour was drawn at random, so it is copied here to have something to compare with. A
    // false condition must leave the tint exactly as it stands.
    const Platform::Color before = PanelColor(button);
    NumberButtonExtensionMethods::SetColorAtRandomIf(SetColorComponentExtensionMethods::Targets(std::vector<NumberButton*>{button}), false);
    EXPECT_EQ(Key(PanelColor(button)), Key(before));
}

TEST_F(AnswerButtonsTest, AMoneyButtonShowsItsKindAndPopsTheAmountInFullWidthDigits) {
    auto* button = Instantiate("Common/MoneyButton/MoneyButton", board)->GetComponent<MoneyButton>();
    const MoneyMaster& hundred = MoneyMasterTable::FindByValue(100);
    int clicks = 0;
    button->Setup(hundred, [&] { ++clicks; });
    auto* name = button->GetNode()->Find("Name")->GetComponent<Platform::TextMesh>();
    // The expected label comes from the master row and not from a literal, so a reworded name in
    // the master data does not break the test.
    EXPECT_EQ(name->text(), hundred.Name());
    auto* picture = button->GetNode()->Find("Picture")->GetComponent<Platform::SpriteRenderer>();
    // The raw pointers are compared, so the button must show the very sprite the resource loader
    // hands out for this path, and loading a path again must give the same object.
    EXPECT_EQ(picture->sprite().get(), Platform::Resources::Load<Platform::Sprite>("coin/100").get());
    button->GetNode()->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(clicks, 1);

    // The amount is independent of the button's own value: a button set up for 100 shows 250 here.
    // The text changes within the call, before a frame runs; only the scale needs frames.
    button->PlayTweenTextInOut(250);
    EXPECT_EQ(name->text(), "２５０えん") << "any amount, in full-width digits";
    Frames(10);
    EXPECT_GT(name->GetNode()->LocalScale().x, 0.0f) << "the label pops in";

    const MoneyMaster& note = MoneyMasterTable::FindByValue(10000);
    button->Setup(note, {});
    // Coins and notes take their pictures from different folders: 100 leads to coin/100 and 10000
    // to Work/Common/MoneyButton/bill_10000. Setup must pick the path by the kind of money as well
    // as by its value.
    EXPECT_EQ(picture->sprite().get(), Platform::Resources::Load<Platform::Sprite>("Work/Common/MoneyButton/bill_10000").get());
}

TEST_F(AnswerButtonsTest, SameAndDifferentButtonsEachAnswerWithTheirOwnClick) {
    Node* pair = Instantiate("Common/CommonButton/SameDifferentButtons", board);
    std::vector<std::string> answers;
    pair->Find("Same")->GetComponent<SameButton>()->SetOnClick([&] { answers.push_back("same"); });
    pair->Find("Different")->GetComponent<DifferentButton>()->SetOnClick([&] { answers.push_back("different"); });
    // The clicks come in the opposite order to the wiring. If the two callbacks were swapped, the
    // list would read "same", "different" and the comparison would fail.
    pair->Find("Different")->GetComponent<ButtonEvent>()->Click();
    pair->Find("Same")->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(answers, (std::vector<std::string>{"different", "same"}));
}

class HalfSpriteTest : public AnswerButtonsTest {
protected:
    // The x scale of the half stands for how far it is shown: 0 is hidden and 1 is fully out. The
    // tests follow the tween through this one number.
    float HalfScale() const { return half->GetNode()->Find("Body/Half")->LocalScale().x; }
    static std::shared_ptr<Platform::Sprite> MakeSprite() {
        return Platform::Sprite::Create(Platform::Texture2D::Create(64, 64), glm::vec2(0.5f, 0.5f), 100.0f);
    }

    HalfSprite* half = Instantiate("Common/HalfSprite/HalfSprite", board)->GetComponent<HalfSprite>();
};

TEST_F(HalfSpriteTest, SetupSnapsTheHalfAndGivesBothPicturesTheSprite) {
    auto sprite = MakeSprite();
    half->Setup(sprite, false);
    EXPECT_FALSE(half->IsOn());
    // No frame has run since Setup, so the scale must be written directly; a tween started by
    // Setup would not have reached its end yet.
    EXPECT_FLOAT_EQ(HalfScale(), 0.0f);
    EXPECT_EQ(half->GetNode()->Find("Body/Off")->GetComponent<Platform::SpriteRenderer>()->sprite(), sprite);
    EXPECT_EQ(half->GetNode()->Find("Body/Half/Picture/Holder/Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(), sprite);
    EXPECT_FALSE(half->GetNode()->Find("Body/Half/Picture/Number")->ActiveSelf()) << "the number starts hidden";
    half->Setup(sprite, true);
    EXPECT_FLOAT_EQ(HalfScale(), 1.0f);
}

TEST_F(HalfSpriteTest, PlayingTheSameStateTwicePlaysItOnce) {
    half->Setup(MakeSprite(), false);
    half->Play(true);
    Frames(10);
    const float midway = HalfScale();
    EXPECT_GT(midway, 0.0f);
    half->Play(true);
    Frames(1);
    // The bound lets the scale dip slightly but not start over: with a midway scale of 0.5 it must
    // stay at 0.45 or more, while a restarted show would be back near 0 after one frame.
    EXPECT_GE(HalfScale(), midway * 0.9f) << "a second show does not restart from nothing";
    Frames(30);
    EXPECT_FLOAT_EQ(HalfScale(), 1.0f);
    EXPECT_TRUE(half->IsOn());
}

TEST_F(HalfSpriteTest, AHideDuringTheShowStartsFromTheShowsEnd) {
    half->Setup(MakeSprite(), false);
    half->Play(true);
    Frames(3);
    half->Play(false);
    // IsOn gives the state last asked for, not what is on screen: it is already false although the
    // shrink has had no frame to run.
    EXPECT_FALSE(half->IsOn());
    Frames(40);
    EXPECT_FLOAT_EQ(HalfScale(), 0.0f) << "the shrink ends hidden, not at the show's last pose";
}

TEST_F(HalfSpriteTest, ItCountsLikeAnyCountedPicture) {
    half->Setup(MakeSprite(), true);
    // The half picture is passed through the interface that the counting sequence works on, so it
    // must show its number like the other counted pictures do.
    std::vector<IPlayableNumberSequenceEffect*> items{half};
    auto task = SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(items, half);
    Frames(20);
    EXPECT_TRUE(task.IsCompleted());
    auto* number = half->GetNode()->Find("Body/Half/Picture/Number");
    EXPECT_TRUE(number->ActiveSelf());
    EXPECT_EQ(number->GetComponent<Platform::TextMesh>()->text(), "1");
    half->PlayKanjiNumberWithoutVoice(2);
    EXPECT_EQ(number->GetComponent<Platform::TextMesh>()->text(), "二");
    // Ready puts the number back to its hidden start, so the same picture can be counted again.
    half->Ready();
    EXPECT_FALSE(number->ActiveSelf());
    half->SetEnabled(false);
    EXPECT_FALSE(half->IsActiveAndEnabled()) << "a disabled half picture is passed over";
}

}  // namespace
}  // namespace MyProject
