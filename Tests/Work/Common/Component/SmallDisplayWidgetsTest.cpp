// The per-work display widgets: number or reading, number balloon, formula button, character icons.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/Component/Counting/CountingTestSupport.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/FormulaButton/FormulaButton.h"
#include "Work/Scripts/Common/Common/Component/NumberBalloon/NumberBalloon.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Component/NumberOrHiraganaText/NumberOrHiraganaText.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"

namespace MyProject {
namespace {

using Platform::Node;

// The counting fixture supplies Instantiate, and the board is the parent of the widgets under
// test.
class SmallDisplayWidgetsTest : public CountingTest::CountingTest {
protected:
    // The path must exist: the result of Find is used without a check.
    static Platform::TextMesh* TextAt(Node* root, const char* path) { return root->Find(path)->GetComponent<Platform::TextMesh>(); }
    Node* board = Node::Create("Board");
};

TEST(NumberToHiragana, ReadsOneToTenAndNothingElse) {
    // Readings are stored from index 0, so the one for n sits at n - 1.
    const std::vector<std::string> readings{"いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう", "じゅう"};
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(Number::NumberOrHiraganaText::NumberToHiragana(n), readings[static_cast<size_t>(n - 1)]) << n;
    // 0 and 11 are the nearest values outside the range on either side.
    for (int n : {0, 11, -1}) EXPECT_THROW(Number::NumberOrHiraganaText::NumberToHiragana(n), Platform::ArgumentOutOfRangeException) << n;
}

TEST_F(SmallDisplayWidgetsTest, ANumberShowsAsDigitsOrAsItsReadingNeverBoth) {
    Node* node = Instantiate("Common/NumberOrHiraganaText/NumberOrHiraganaText", board);
    auto* widget = node->GetComponent<Number::NumberOrHiraganaText>();
    widget->Setup(true, 9);
    EXPECT_TRUE(node->Find("Reading")->ActiveSelf());
    EXPECT_FALSE(node->Find("Digits")->ActiveSelf());
    EXPECT_EQ(TextAt(node, "Reading")->text(), "きゅう");
    // The same widget is switched over, so the text shown before has to be hidden again as well as
    // the other one shown.
    widget->Setup(false, 9);
    EXPECT_TRUE(node->Find("Digits")->ActiveSelf());
    EXPECT_FALSE(node->Find("Reading")->ActiveSelf());
    EXPECT_EQ(TextAt(node, "Digits")->text(), "9");
    EXPECT_THROW(widget->Setup(false, 12), Platform::ArgumentOutOfRangeException) << "both texts are written, so digits too stop at ten";
}

TEST_F(SmallDisplayWidgetsTest, AFormulaBecomesOneTextPerCharacterInACentredRow) {
    Node* node = Instantiate("Common/FormulaButton/FormulaButton", board);
    auto* button = node->GetComponent<NumberAdditionFormula::NumberAdditionFormula1::FormulaButton>();
    int clicks = 0;
    // The full-width plus takes three bytes in UTF-8, so the string is six bytes long but four
    // characters. Splitting by bytes would give six broken texts.
    button->Setup("3＋4=", [&] { ++clicks; });
    const auto& texts = button->Texts();
    ASSERT_EQ(texts.size(), 4u) << "a full-width plus is one character";
    std::vector<std::string> shown;
    for (auto* t : texts) shown.push_back(t->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "＋", "4", "="}));
    // Texts stand 0.55 apart about the centre: text i of four is at (i - 1.5) * 0.55, so the outer
    // two mirror each other.
    EXPECT_FLOAT_EQ(texts[0]->AsComponent()->GetNode()->LocalPosition().x, -1.5f * 0.55f);
    EXPECT_FLOAT_EQ(texts[3]->AsComponent()->GetNode()->LocalPosition().x, 1.5f * 0.55f);
    node->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallDisplayWidgetsTest, TheHideIndexCoversOnlyThatIconAndKeepsItsCharacter) {
    std::vector<DakutenHandakutenSelect2::CharacterIcon*> icons;
    for (int i = 0; i < 3; ++i)
        icons.push_back(Instantiate("Common/CharacterIcon/CharacterIcon", board)->GetComponent<DakutenHandakutenSelect2::CharacterIcon>());
    // With an int, the second argument is the index of the one icon to cover. Its blank comes on
    // and its character node goes off, while the other two are the other way round.
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(icons, 1, {"か", "き", "く"});
    for (int i = 0; i < 3; ++i) {
        const bool hidden = i == 1;
        EXPECT_EQ(icons[static_cast<size_t>(i)]->GetNode()->Find("Blank")->ActiveSelf(), hidden) << i;
        EXPECT_EQ(icons[static_cast<size_t>(i)]->CharacterText()->AsComponent()->GetNode()->ActiveSelf(), !hidden) << i;
    }
    // The character is written even though its node is off, so uncovering the icon later needs no
    // new text.
    EXPECT_EQ(icons[1]->CharacterText()->text(), "き");

    // 5 is beyond the three icons. It is accepted and uncovers icon 1 again, so a setup also
    // undoes the cover left by the one before.
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(icons, 5, {"が", "ぎ", "ぐ"});
    for (auto* icon : icons) EXPECT_FALSE(icon->GetNode()->Find("Blank")->ActiveSelf()) << "an index outside covers none";
    // A bool picks another overload, which covers all the icons or none. Passing 1 in place of
    // true would compile too, but would cover only icon 1.
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(icons, true, {"a", "b", "c"});
    for (auto* icon : icons) EXPECT_TRUE(icon->GetNode()->Find("Blank")->ActiveSelf());
    // Each icon needs its own character, and one character for three icons runs out at the second.
    EXPECT_THROW(DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(icons, 0, {"a"}), std::out_of_range);
}

// The balloon is set up twice with an answer between, as happens when one widget serves several
// questions. The second setup must undo the picture left by the answer.
TEST_F(SmallDisplayWidgetsTest, ABalloonSetUpAfterARightAnswerShowsItsDefaultPicturesAgain) {
    Node* node = Instantiate("Common/NumberBalloon/NumberBalloon", board);
    auto* balloon = node->GetComponent<NumberSelectOrderSmall2::NumberBalloon>();
    auto* face = node->Find("Face/Balloon")->GetComponent<Platform::SpriteRenderer>();
    const Platform::Color green{0.2f, 0.8f, 0.3f, 1};
    int clicks = 0;
    // One setup feeds four parts: the numeral, the colour of the face and of the string, and as
    // many dots as the number.
    balloon->Setup(4, green, [&] { ++clicks; });
    EXPECT_EQ(TextAt(node, "Face/Number")->text(), "4");
    EXPECT_EQ(face->color(), green);
    EXPECT_EQ(node->Find("String")->GetComponent<Platform::SpriteRenderer>()->color(), green);
    EXPECT_EQ(node->Find("Face/Dots")->GetComponent<NumberDotLayout>()->Dots().size(), 4u);

    node->GetComponent<AnswerButtonAnimation>()->SetIsCorrect(true);
    // A right answer swaps the sprite itself, not only its colour, so setting the colour again
    // would not bring the old look back.
    EXPECT_EQ(face->sprite(), Platform::Resources::Load<Platform::Sprite>("shape/circle_red"));
    // The empty callback takes the place of the counting one, so the click below must leave the
    // counter at 0.
    balloon->Setup(5, green, {});
    EXPECT_EQ(face->sprite(), Platform::Resources::Load<Platform::Sprite>("shape/circle_blue")) << "the default released picture";
    node->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(clicks, 0) << "the new click replaced the old";
}

}  // namespace
}  // namespace MyProject
