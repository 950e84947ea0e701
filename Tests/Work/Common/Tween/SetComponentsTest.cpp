/*
 * Checks the helpers that change a colour, sprite, text or scale through marker components placed
 * below a target. A test builds a target with child nodes, puts a marker beside the drawing it
 * stands for, and calls a helper with the target; the helper finds the marker, and the marker acts
 * on its own node. Single forms need a marker and throw without one, while the All forms accept
 * finding none. List forms pair targets with values by index or give one value to every target.
 * The tween tests also step the fixture's frame clock.
 */
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Text.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"
#include "Work/Scripts/Common/Common/Tween/GetParentComponent/GetParentComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"

namespace MyProject {
namespace {

using Platform::Color;
using Platform::Node;
using namespace SetColorComponentExtensionMethods;
using namespace SetSpriteComponentExtensionMethods;
using namespace SetTextComponentExtensionMethods;
using namespace SetLocalScaleComponentExtensionMethods;
using namespace GetParentComponentExtensionMethods;
namespace ColorTypes = CommonSpriteColorTypeExtensionMethods;

// The target handed to the helpers. It has no behaviour, as only its node and the markers below it
// matter.
class Choice final : public Platform::Component {};

// Neither white nor any colour the tests apply, so a drawing that was left alone can be
// recognised.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

class SetComponentsTest : public TweenTest::FrameClockTest {
protected:
    // A member, so the master data scope opens before each test body and closes after it.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};

    Choice* MakeChoice(const char* name = "Choice") { return Node::Create(name)->AddComponent<Choice>(); }
    // The node may start inactive; components are added to it afterwards in the same way as to an
    // active one.
    static Node* Child(Choice* choice, const char* name, bool active = true) {
        Node* node = Node::Create(name, choice->GetNode());
        node->SetActive(active);
        return node;
    }
    // The height is fixed at 64 pixels, so the width alone sets the aspect ratio, and
    // pixelsPerUnit is what the scaling helpers react to.
    static std::shared_ptr<Platform::Sprite> MakeSprite(int width, float pixelsPerUnit) {
        return Platform::Sprite::Create(Platform::Texture2D::Create(width, 64), glm::vec2(0.5f, 0.5f), pixelsPerUnit);
    }
};

TEST_F(SetComponentsTest, MarkAsRedPaintsTheMarkedTextAndLeavesAnUnmarkedSiblingAlone) {
    Choice* choice = MakeChoice();
    auto* picture = Child(choice, "Picture")->AddComponent<Platform::SpriteRenderer>();
    picture->SetColor(kGrey);
    Node* label = Child(choice, "Label");
    auto* text = label->AddComponent<Platform::Text>();
    // Only the label gets a marker. The picture was created first and can be coloured too, but
    // without a marker it must keep its grey.
    label->AddComponent<SetColorComponent>();

    MarkAsRed2(choice);

    EXPECT_EQ(text->color(), ColorTypes::GetColor(CommonSpriteColorType::RED));
    EXPECT_EQ(picture->color(), kGrey);
}

TEST_F(SetComponentsTest, ApplyColoursTheSpriteOrTheTextAloneElseLineAndImageTogether) {
    const Color blue{0, 0, 1, 1};
    // The first four flags say which drawings the node has, the last four which of them must take
    // the colour.
    struct Case { bool sprite, text, line, image; bool spriteSet, textSet, lineSet, imageSet; };
    // The rows step through the precedence: a sprite wins over a text, a text wins over line and
    // image, and with neither of the first two the line and the image are both coloured.
    for (const Case& c : {Case{true, true, false, false, true, false, false, false}, Case{false, true, true, true, false, true, false, false},
                          Case{false, false, true, true, false, false, true, true}, Case{false, false, false, true, false, false, false, true}}) {
        Node* node = Node::Create("Marked");
        auto* sprite = c.sprite ? node->AddComponent<Platform::SpriteRenderer>() : nullptr;
        auto* text = c.text ? node->AddComponent<Platform::Text>() : nullptr;
        auto* line = c.line ? node->AddComponent<Platform::LineRenderer>() : nullptr;
        auto* image = c.image ? node->AddComponent<Platform::UI::Image>() : nullptr;
        auto* marker = node->AddComponent<SetColorComponent>();
        marker->Apply(blue);
        // Names the row by its drawings in failure messages; the second row, for example, reads
        // "0111".
        const std::string label = std::to_string(c.sprite) + std::to_string(c.text) + std::to_string(c.line) + std::to_string(c.image);
        if (sprite) {
            EXPECT_EQ(sprite->color() == blue, c.spriteSet) << label;
        }
        if (text) {
            EXPECT_EQ(text->color() == blue, c.textSet) << label;
        }
        if (line) {
            // A line has a colour at each end, and both have to change or the line would show a
            // gradient.
            EXPECT_EQ(line->startColor() == blue, c.lineSet) << label;
            EXPECT_EQ(line->endColor() == blue, c.lineSet) << label;
        }
        if (image) {
            EXPECT_EQ(image->color() == blue, c.imageSet) << label;
        }
        EXPECT_EQ(marker->GetColor(), blue) << label << ": read from the drawing that took it";
    }
    // With no drawing on the node there is no colour to read, so GetColor throws rather than
    // returning a default.
    EXPECT_THROW(Node::Create("Bare")->AddComponent<SetColorComponent>()->GetColor(), Platform::NullReferenceException);
}

TEST_F(SetComponentsTest, ColourAllReachesInactiveMarkersWhileTextAndSpriteAllSkipThem) {
    Choice* choice = MakeChoice();
    Node* shown = Child(choice, "Shown");
    Node* hidden = Child(choice, "Hidden", false);
    // Both nodes get the same components, so being active is the only difference between them.
    for (Node* node : {shown, hidden}) {
        node->AddComponent<Platform::Text>();
        node->AddComponent<SetColorComponent>();
        node->AddComponent<SetTextComponent>();
    }
    Node* shownPicture = Child(choice, "ShownPicture");
    Node* hiddenPicture = Child(choice, "HiddenPicture", false);
    for (Node* node : {shownPicture, hiddenPicture}) {
        node->AddComponent<Platform::SpriteRenderer>();
        node->AddComponent<SetSpriteComponent>();
    }
    const Color green{0, 1, 0, 1};
    auto sprite = MakeSprite(64, 100);

    SetColor2All(choice, green);
    SetText2All(choice, "あ");
    SetSprite2All(choice, sprite);

    EXPECT_EQ(shown->GetComponent<Platform::Text>()->color(), green);
    // The hidden text takes the colour but below keeps its empty string: the colour search
    // includes inactive nodes, while the text and sprite searches do not.
    EXPECT_EQ(hidden->GetComponent<Platform::Text>()->color(), green);
    EXPECT_EQ(shown->GetComponent<Platform::Text>()->text(), "あ");
    EXPECT_EQ(hidden->GetComponent<Platform::Text>()->text(), "");
    EXPECT_EQ(shownPicture->GetComponent<Platform::SpriteRenderer>()->sprite(), sprite);
    EXPECT_EQ(hiddenPicture->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);
}

TEST_F(SetComponentsTest, SingleFormsTakeTheFirstActiveMarkerAndFailWithoutOne) {
    Choice* choice = MakeChoice();
    // Created before the active one, so a search that ignored activity would pick this node first
    // and fail the test.
    Node* hidden = Child(choice, "Hidden", false);
    hidden->AddComponent<Platform::Text>();
    hidden->AddComponent<SetTextComponent>();
    Node* shown = Child(choice, "Shown");
    shown->AddComponent<Platform::Text>();
    shown->AddComponent<SetTextComponent>();

    SetText2(choice, "first");
    EXPECT_EQ(shown->GetComponent<Platform::Text>()->text(), "first");
    EXPECT_EQ(hidden->GetComponent<Platform::Text>()->text(), "");

    // A target without markers: every single form has to throw here, whatever kind of marker it
    // looks for.
    Choice* bare = MakeChoice("Bare");
    EXPECT_THROW(MarkAsRed2(bare), Platform::NullReferenceException);
    EXPECT_THROW(SetText2(bare, "x"), Platform::NullReferenceException);
    EXPECT_THROW(SetSprite2(bare, MakeSprite(64, 100)), Platform::NullReferenceException);
    EXPECT_THROW(SetLocalScale2(bare, 1), Platform::NullReferenceException);
    EXPECT_THROW(GetParent2(bare), Platform::NullReferenceException);
    EXPECT_NO_THROW(SetColor2All(bare, kGrey)) << "nothing to colour is no fault for the All forms";
}

TEST_F(SetComponentsTest, TextsNumbersTagsAndTheAquaQuestionMark) {
    std::vector<Choice*> choices;
    for (int i = 0; i < 3; ++i) {
        Choice* choice = MakeChoice();
        Node* label = Child(choice, "Label");
        label->AddComponent<Platform::Text>();
        label->AddComponent<SetTextComponent>();
        choices.push_back(choice);
    }
    // Looks the text up again at each call, so it gives the current value and not one remembered
    // from before.
    auto textOf = [&](int i) { return choices[i]->GetNode()->GetComponentInChildren<Platform::Text>()->text(); };
    // Turns the choices into the list of component pointers that the list forms take.
    const auto targets = Targets(choices);

    // Numbers are written without needless decimals: 3 becomes "3" and not "3.0", and sign and
    // fraction are kept.
    SetText2(targets, std::vector<double>{3, 0.5, -12.25});
    EXPECT_EQ(textOf(0), "3");
    EXPECT_EQ(textOf(1), "0.5");
    EXPECT_EQ(textOf(2), "-12.25");

    SetText2(targets, std::vector<std::string>{"<color=#ff0000>い</color>ぬ", "b", "c"});
    // With false the call must do nothing, so the tagged text survives; the same call with true
    // then strips the tags and keeps the characters between them.
    RemoveTag2If(targets, false);
    EXPECT_EQ(textOf(0), "<color=#ff0000>い</color>ぬ");
    RemoveTag2If(targets, true);
    EXPECT_EQ(textOf(0), "いぬ");

    // Writes the full-width question mark and colours the text as well, though this label carries
    // only a text marker and no colour marker.
    SetAquaQuestionText2(choices[1]);
    EXPECT_EQ(textOf(1), "？");
    EXPECT_EQ(choices[1]->GetNode()->GetComponentInChildren<Platform::Text>()->color(), ColorTypes::GetColor(CommonSpriteColorType::AQUA));

    SetEmpty2(choices[2]);
    EXPECT_EQ(textOf(2), "");
    // Two values for three targets: the lookup of the third throws instead of leaving that target
    // unchanged in silence.
    EXPECT_THROW(SetText2(targets, std::vector<std::string>{"too", "few"}), std::out_of_range);
}

TEST_F(SetComponentsTest, RemoveAndMarkAsRedStripsTheTagsBeforePaintingRed) {
    Choice* choice = MakeChoice();
    Node* label = Child(choice, "Label");
    auto* text = label->AddComponent<Platform::Text>();
    // Both markers are needed on the label, one for removing the tags and one for the red.
    label->AddComponent<SetTextComponent>();
    label->AddComponent<SetColorComponent>();
    text->SetText("<color=#0000ff>ね</color>こ");

    // The condition is tried as false first, to show that the tags are still there for the second
    // call to remove.
    RemoveAndMarkAsRed2If(choice, false, {choice});
    EXPECT_EQ(text->text(), "<color=#0000ff>ね</color>こ");
    RemoveAndMarkAsRed2If(choice, true, {choice});
    EXPECT_EQ(text->text(), "ねこ");
    EXPECT_EQ(text->color(), ColorTypes::GetColor(CommonSpriteColorType::RED));
}

TEST_F(SetComponentsTest, SpriteAndScaleFollowThePicturesPixelsPerUnit) {
    // second chooses SetSpriteAndScale2; afterOne and afterTwo are the scales expected after the
    // first and the second call on the same picture.
    struct Case { const char* what; int width; float ppu; bool second; float afterOne, afterTwo; };
    // The scale is multiplied and not set, so repeated calls add up: at 100 pixels per unit 0.8
    // becomes 0.4 and then 0.2, while at 200 it stays at 0.8. The rate form also looks at the
    // picture, keeping the scale for one 512 wide and halving it for one 64 wide.
    for (const Case& c : {Case{"100 ppu halves every time", 64, 100, false, 0.4f, 0.2f},
                          Case{"200 ppu keeps the scale", 64, 200, false, 0.8f, 0.8f},
                          Case{"rate form: 100 ppu at 512 wide keeps it", 512, 100, true, 0.8f, 0.8f},
                          Case{"rate form: other 100 ppu halves", 64, 100, true, 0.4f, 0.2f}}) {
        Choice* choice = MakeChoice();
        Node* picture = Child(choice, "Picture");
        // Starts away from 1, so a helper that set a fixed scale could not pass for one that
        // multiplies.
        picture->SetLocalScale({0.8f, 0.8f, 0.8f});
        auto* renderer = picture->AddComponent<Platform::SpriteRenderer>();
        picture->AddComponent<SetSpriteComponent>();
        auto sprite = MakeSprite(c.width, c.ppu);
        // Applies the same sprite twice on purpose, because only the second call shows whether the
        // factor builds up.
        for (float expected : {c.afterOne, c.afterTwo}) {
            if (c.second) SetSpriteAndScale2(choice, sprite);
            else SetSpriteAndScale(choice, sprite);
            EXPECT_NEAR(picture->LocalScale().x, expected, 1e-5) << c.what;
            EXPECT_NEAR(picture->LocalScale().z, expected, 1e-5) << c.what << ": uniform";
        }
        EXPECT_EQ(renderer->sprite(), sprite) << c.what;
    }
}

TEST_F(SetComponentsTest, SpritesGoToTheRendererElseTheImage) {
    Choice* withImage = MakeChoice();
    Node* ui = Child(withImage, "Image");
    auto* image = ui->AddComponent<Platform::UI::Image>();
    ui->AddComponent<SetSpriteComponent>();
    auto sprite = MakeSprite(64, 100);
    SetSpriteAndScale2(withImage, sprite);
    EXPECT_EQ(image->sprite(), sprite);
    // The same sprite would halve the scale of a sprite renderer; on an image the scale stays at
    // 1.
    EXPECT_EQ(ui->LocalScale(), glm::vec3(1.0f)) << "an image takes the sprite alone";

    Node* bare = Node::Create("Bare");
    EXPECT_THROW(bare->AddComponent<SetSpriteComponent>()->Apply(sprite), Platform::NullReferenceException);
}

TEST_F(SetComponentsTest, LightColoursComeInRunsOfFiveDifferentOnesAtHalfAlpha) {
    // Holds only red, green and blue. The alpha is left out because the helper changes it, and it
    // is checked on its own below.
    std::set<std::tuple<float, float, float>> light;
    for (auto type : {CommonSpriteColorType::YELLOW, CommonSpriteColorType::ORANGE, CommonSpriteColorType::YELLOW_GREEN,
                      CommonSpriteColorType::AQUA, CommonSpriteColorType::PINK}) {
        const Color c = ColorTypes::GetMostLightColor(type);
        light.insert({c.r, c.g, c.b});
    }
    // The later checks rely on this: if two of the light colours were equal, five different picks
    // could not be told from a repeat.
    ASSERT_EQ(light.size(), 5u);

    std::vector<Choice*> choices;
    // Seven targets are more than one run of five, so the last two have to start a second run and
    // may repeat colours of the first.
    for (int i = 0; i < 7; ++i) {
        Choice* choice = MakeChoice();
        choice->GetNode()->AddComponent<Platform::SpriteRenderer>();
        choice->GetNode()->AddComponent<SetColorComponent>();
        choices.push_back(choice);
    }
    SetMostLightColorAtRandomOver5(Targets(choices));

    std::set<std::tuple<float, float, float>> firstRun;
    for (int i = 0; i < 7; ++i) {
        const Color c = choices[i]->GetNode()->GetComponent<Platform::SpriteRenderer>()->color();
        EXPECT_FLOAT_EQ(c.a, 0.5f) << i;
        EXPECT_TRUE(light.contains({c.r, c.g, c.b})) << i;
        // Only the first five are collected. The order is random, so the test asks that they
        // differ and not which colour goes where.
        if (i < 5) firstRun.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(firstRun.size(), 5u);
    // One more than the five that exist. The call throws rather than repeating a colour within a
    // run.
    EXPECT_THROW(GetMostLightColorAtRandom(6), std::exception) << "no more than five different light colours";
}

TEST_F(SetComponentsTest, ScaleMarkersAndTheMovedNode) {
    Choice* choice = MakeChoice();
    Node* body = Child(choice, "Body");
    // Three different values, so a factor applied to one axis alone, or one axis copied to the
    // others, would be noticed.
    body->SetLocalScale({1, 2, 3});
    auto* marker = body->AddComponent<SetLocalScaleComponent>();
    auto* moved = Child(choice, "Moved")->AddComponent<GetParentComponent>();

    MultiplyLocalScale2(choice, 0.5f);
    EXPECT_EQ(body->LocalScale(), glm::vec3(0.5f, 1.0f, 1.5f)) << "every axis";
    // This overload takes the markers themselves instead of a target to search from; doubling
    // undoes the halving above.
    MultiplyLocalScale2(std::vector<SetLocalScaleComponent*>{marker}, 2.0f);
    EXPECT_EQ(body->LocalScale(), glm::vec3(1.0f, 2.0f, 3.0f));
    // Setting, unlike multiplying, replaces all three axes with the one value, so the old 1 : 2 :
    // 3 proportions are lost.
    SetLocalScale2(choice, 0.7f);
    EXPECT_EQ(body->LocalScale(), glm::vec3(0.7f));
    EXPECT_FLOAT_EQ(GetLocalScale2(choice), 0.7f);
    // The result is the marker component, not its node.
    EXPECT_EQ(GetParent2(choice), moved);
}

TEST_F(SetComponentsTest, DOColor2TweensFromTheMarkersColourAndTheListJoinsThemInOneSequence) {
    const Color red{1, 0, 0, 1};
    std::vector<Platform::SpriteRenderer*> sprites;
    std::vector<Choice*> choices;
    for (int i = 0; i < 2; ++i) {
        Choice* choice = MakeChoice();
        Node* body = Child(choice, "Body");
        sprites.push_back(body->AddComponent<Platform::SpriteRenderer>());
        // Grey has a red of 0.5, so halfway through the tween the red must lie between 0.5 and 1;
        // a start from white would hold it at 1.
        sprites.back()->SetColor(kGrey);
        body->AddComponent<SetColorComponent>();
        choices.push_back(choice);
    }
    Platform::Tween single = DOColor2(choices[0], red, 0.5f);
    StepSeconds(0.25);
    EXPECT_GT(sprites[0]->color().r, kGrey.r);
    EXPECT_LT(sprites[0]->color().r, 1.0f) << "from grey, not from white";
    // The tween is registered under the choice and not under the sprite or the marker, so killing
    // by the choice finds exactly one.
    EXPECT_EQ(Platform::DOKill(choices[0]), 1) << "the target is the tween's target";
    EXPECT_FALSE(single.IsActive());

    // The killed tween left its sprite somewhere between grey and red, so it is reset to start
    // level with the other.
    sprites[0]->SetColor(kGrey);
    Platform::Sequence both = DOColor2(Targets(choices), red, 0.5f);
    // Two tweens of 0.5 s run side by side and last 0.5 s together; one after the other they would
    // take 1 s.
    EXPECT_FLOAT_EQ(both.Duration(), 0.5f) << "joined, not appended";
    StepSeconds(0.6);
    for (auto* sprite : sprites) EXPECT_EQ(sprite->color(), red);
    // This choice has no colour marker, and the tween form fails just like the other single forms.
    EXPECT_THROW(DOColor2(MakeChoice(), red, 0.5f), Platform::NullReferenceException);
}

TEST_F(SetComponentsTest, FitWidthByHeightActsOnAUIImageOnly) {
    Choice* choice = MakeChoice();
    Node* picture = Child(choice, "Picture");
    auto* rect = picture->AddComponent<Platform::RectTransform>();
    // The height of 50 is kept and the width follows the sprite: 256 / 64 = 4, and 4 * 50 = 200.
    rect->SetSizeDelta({100, 50});
    auto* image = picture->AddComponent<Platform::UI::Image>();
    picture->AddComponent<SetSpriteComponent>();
    auto wide = MakeSprite(256, 100.0f);  // 256 x 64
    SetSpriteAndFitWidthByHeight2(choice, wide);
    EXPECT_EQ(image->sprite(), wide);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 200.0f) << "four times as wide as its height";
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 50.0f);

    Choice* scenePicture = MakeChoice();
    Node* body = Child(scenePicture, "Body");
    auto* renderer = body->AddComponent<Platform::SpriteRenderer>();
    body->AddComponent<SetSpriteComponent>();
    SetSpriteAndFitWidthByHeight2(scenePicture, wide);
    // The renderer does not even receive the sprite, so this helper cannot replace the plain
    // sprite forms for scene pictures.
    EXPECT_EQ(renderer->sprite(), nullptr) << "a sprite renderer is left alone";
}

TEST_F(SetComponentsTest, ListFormsWithOneValueReachEveryTargetAndNestedListsGoByIndex) {
    std::vector<Choice*> choices;
    std::vector<Node*> bodies;
    for (int i = 0; i < 3; ++i) {
        Choice* choice = MakeChoice();
        Node* body = Child(choice, "Body");
        body->AddComponent<Platform::SpriteRenderer>();
        body->AddComponent<SetSpriteComponent>();
        body->AddComponent<Platform::Text>();
        body->AddComponent<SetTextComponent>();
        choices.push_back(choice);
        bodies.push_back(body);
    }
    auto sprite = MakeSprite(64, 100.0f);
    // One sprite for the whole list: each target gets it, and each body goes from scale 1 to 0.5.
    SetSpriteAndScale(Targets(choices), sprite);
    for (Node* body : bodies) {
        EXPECT_EQ(body->GetComponent<Platform::SpriteRenderer>()->sprite(), sprite);
        EXPECT_FLOAT_EQ(body->LocalScale().x, 0.5f);
    }
    // Works on the scale left by the call above, so 0.5 becomes 0.25.
    SetSpriteAndScale2(Targets(choices), sprite, 2.0f);
    for (Node* body : bodies) EXPECT_FLOAT_EQ(body->LocalScale().x, 0.25f) << "a small 100-pixels-per-unit picture halves again";
    // A separate sprite object, so finding it on every body proves that the nested form replaced
    // the earlier one.
    auto other = MakeSprite(32, 100.0f);
    // One value for nested lists goes to every target of every inner list, here one target and
    // then two.
    SetSprite2(std::vector<std::vector<const Platform::Component*>>{Targets(std::vector<Choice*>{choices[0]}),
                                                                    Targets(std::vector<Choice*>{choices[1], choices[2]})},
               other);
    for (Node* body : bodies) EXPECT_EQ(body->GetComponent<Platform::SpriteRenderer>()->sprite(), other);

    const std::vector<std::vector<const Platform::Component*>> lists{Targets(std::vector<Choice*>{choices[0]}),
                                                                     Targets(std::vector<Choice*>{choices[1], choices[2]})};
    // Values are matched first by the outer index and then by the inner one: 3 goes to the only
    // target of the first list, 0.5 and 12 to the two of the second.
    SetText2(lists, std::vector<std::vector<double>>{{3}, {0.5, 12}});
    EXPECT_EQ(bodies[0]->GetComponent<Platform::Text>()->text(), "3");
    EXPECT_EQ(bodies[1]->GetComponent<Platform::Text>()->text(), "0.5");
    EXPECT_EQ(bodies[2]->GetComponent<Platform::Text>()->text(), "12");
    // The values have one inner list where the targets have two, so the outer lookup already
    // throws.
    EXPECT_THROW(SetText2(lists, std::vector<std::vector<double>>{{3}}), std::out_of_range);
}

}  // namespace
}  // namespace MyProject
