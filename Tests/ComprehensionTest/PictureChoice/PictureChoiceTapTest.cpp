/*
 * Clicks one button on a shipped template and compares what follows with a table row. The first
 * test runs each row with one template switch on and again with it off, gathers the tap's effects
 * in a Tapped, and lets the row's reader function turn them into a short phrase to compare. The
 * second test compares the voices asked for and checks that the answer is held back while a voice
 * plays. Both read the right index from the screen before the click, and finish by checking the
 * index in the reported answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/FruitSelect/Scripts/SetupData/FruitSelectSetupData.h"
#include "ComprehensionTest/Pattern/3.Chie/UseThingSelect/Scripts/SetupData/UseThingSelectSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/PictureChoice/PictureChoiceTesting.h"
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentFinder.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"
#include "Tests/Support/HeardVoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
namespace {

using PictureChoice::Item;

// The items of the question on screen, in button order, as the family's source reads its record back.
std::vector<Item> ItemsOf(const HeldVoiceBoard::Screen& screen) {
    // The component is fetched by its base type and cast across to the interface, so this helper
    // needs no knowledge of which family's creator sits on the node.
    const auto* source = dynamic_cast<const PictureChoice::IPictureChoiceSource*>(screen.root->Find("SetupDataCreator")->GetComponent<Platform::Component>());
    // An empty list makes the callers' size comparison with the buttons fail, so a creator that is
    // no picture-choice source ends the test there instead of being dereferenced.
    if (!source) return {};
    return source->Read(screen.forced.ForceCorrectData()).question.choices;
}

// Which feedback widgets left their rest pose in the frames after a tap: a hop moves, a wobble turns.
struct Motion {
    // Records the rest poses, so it has to be built before the click; built later, it would take a
    // pose in mid-tween as the rest.
    explicit Motion(Platform::Node* root) {
        for (TweenSpriteCorrect* widget : root->GetComponentsInChildren<TweenSpriteCorrect>(true))
            rest[widget->GetNode()] = {widget->GetNode()->LocalPosition(), widget->GetNode()->LocalEulerAngles()};
    }
    // Compares after every step and not just at the end, because a widget may be back at rest by
    // the last frame. Nodes are added to the sets and not removed, so one frame away from rest is
    // enough to count.
    void Watch(Platform::Engine& engine, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            for (auto& [node, pose] : rest) {
                if (std::abs(node->LocalPosition().y - pose.position.y) > 0.01f) moved.insert(node);
                // The remainder folds the difference into -180 to 180 degrees, so the wrap at a
                // full turn is not taken for a swing: 359.8 against a rest of 0.2 differs by
                // 359.6, which folds to -0.4 and stays under the 0.5 limit.
                if (std::abs(std::remainder(node->LocalEulerAngles().z - pose.angles.z, 360.0f)) > 0.5f) turned.insert(node);
            }
        }
    }
    struct Pose {
        glm::vec3 position, angles;
    };
    // Holds just the nodes that carry a TweenSpriteCorrect; any other node can't appear in moved
    // or turned, whatever it does.
    std::map<Platform::Node*, Pose> rest;
    std::set<Platform::Node*> moved, turned;
};

// What a tap did, as a case of the table below reads it.
struct Tapped {
    Platform::Node* button = nullptr;
    // buttons and items run in parallel, and index picks the tapped entry from both.
    std::vector<Platform::Node*> buttons;
    std::vector<Item> items;
    int index = -1;
    // Borrowed from the test's local variable, so a Tapped must not be used after that Motion is
    // gone.
    Motion* motion = nullptr;
    std::vector<std::string> heard;  // the voices asked for
};

// Compares the three colour channels within a small tolerance for float rounding. Alpha is left
// out, so a faded red still counts as red.
bool IsRed(const Platform::Color& c) {
    const Platform::Color red = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
    return std::abs(c.r - red.r) < 1e-3f && std::abs(c.g - red.g) < 1e-3f && std::abs(c.b - red.b) < 1e-3f;
}

std::string LabelColour(const Tapped& t) { return IsRed(t.button->Find("Text")->GetComponent<Platform::TextMesh>()->color()) ? "red" : "its own colour"; }

std::string CaptionColour(const Tapped& t) { return IsRed(t.button->Find("Caption")->GetComponent<Platform::SpriteRenderer>()->color()) ? "red" : "its own colour"; }

// Looks up the button node itself, not its children, so a swing of a picture inside it does not
// count.
std::string ButtonSwing(const Tapped& t) { return t.motion->turned.count(t.button) ? "swings" : "stays"; }

// Compares the pictures of the tapped button with the nodes Motion saw leave their height. The
// phrase for a single picture matches no expected text in the table, so a question that can't tell
// the whole group from its first picture fails instead of passing by luck.
std::string PicturesHop(const Tapped& t) {
    const std::vector<Platform::Node*> pictures = [&] {
        std::vector<Platform::Node*> out;
        for (TweenSpriteCorrect* p : t.button->Find("Pictures")->GetComponentsInChildren<TweenSpriteCorrect>(false)) out.push_back(p->GetNode());
        return out;
    }();
    if (pictures.size() < 2) return "a group of one picture, which shows nothing";
    size_t hopped = 0;
    // count on a set gives 0 or 1, so the sum is the number of pictures that hopped. With three
    // pictures of which just the second moved, the result is "1 of 3 hop".
    for (Platform::Node* p : pictures) hopped += t.motion->moved.count(p);
    if (hopped == pictures.size()) return "every picture hops";
    if (hopped == 1 && t.motion->moved.count(pictures.front())) return "the first picture hops";
    return std::to_string(hopped) + " of " + std::to_string(pictures.size()) + " hop";
}

std::string Speech(const Tapped& t) {
    const Item& item = t.items.at(static_cast<size_t>(t.index));
    // Checked first, since with equal voices the two later comparisons could not tell the
    // picture's name from the item.
    if (item.pictureVoice == item.voice) return "a row whose picture and item say the same, which shows nothing";
    if (t.heard.empty()) return "nothing";
    // The whole list is compared, so one extra voice defeats the match: a picture voice followed
    // by the item voice falls through to the last line and shows the raw name of the first voice.
    if (t.heard == std::vector<std::string>{item.pictureVoice}) return "the tapped picture's name";
    if (t.heard == std::vector<std::string>{item.voice}) return "the tapped item";
    return t.heard.front();
}

// The plate of the picture that brings its ground (the first button's), and the others'.
std::string Plates(const Tapped& t) {
    // A plate counts as hidden when its alpha is zero; the node itself may still be active.
    const auto shown = [&](size_t i) { return t.buttons.at(i)->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->color().a > 0.0f ? "shown" : "hidden"; };
    // A single hidden plate among the rest turns the whole word to hidden, so "others shown" means
    // each of them is shown.
    std::string others = "shown";
    for (size_t i = 1; i < t.buttons.size(); ++i)
        if (std::string(shown(i)) != "shown") others = "hidden";
    return std::string("grounded ") + shown(0) + ", others " + others;
}

// A copy of a picture row that brings its own background.
const CommonSpriteMaster* Grounded(std::list<CommonSpriteMaster>& keep, const CommonSpriteMaster& row) {
    // A std::list keeps its elements in place as it grows, so pointers handed out earlier stay
    // valid when the next copy is added. Every field is taken from the row except the one passed
    // as true, which marks the picture as bringing its background.
    return &keep.emplace_back(row.CommonSpriteId(), row.CommonSpriteGroupId(), row.Name(), row.LongVowelName(), row.SmallCharacterNameHiragana(),
                              row.SmallCharacterNameKatakana(), row.KatakanaName(), row.SpriteCategoryId(), row.SpriteSubCategoryIds(), row.IsUseWorkNumber(),
                              row.IsSmall(), row.IsSmallWidth(), row.VoiceFileName(), row.SpriteDirectoryName(), row.Color(), true, row.IsLoanword());
}

// Each switch a family's level row sets on the picture-choice screens, on and off on one shipped level:
// the same tap does what the switch says only when it is on.
TEST(PictureChoiceScreens, EachTemplateSwitchChangesWhatATapDoes) {
    // Owns the grounded copies. It is declared ahead of the loops because the questions built from
    // them hold bare pointers into it.
    std::list<CommonSpriteMaster> keep;
    const ComprehensionTestWorkPatternStatus status("review", WorkType::CHIE, 1, false);
    // The drawn question again, its first picture bringing its own ground (no shipped picture does).
    using Ground = std::function<ComprehensionTestResultPtr(const ComprehensionTestResultPtr&)>;
    // Works on copies of the setup data, so the drawn result stays as it was. Replacing the first
    // picture in place keeps the order, and with it the right index, valid.
    const Ground fruitWithGround = [&](const ComprehensionTestResultPtr& drawn) -> ComprehensionTestResultPtr {
        FruitSelect::SetupData1 q = CastExtensionMethods::To<ChoiceIndexResultData<FruitSelect::SetupData1>>(drawn)->SetupData();
        FruitSelect::Items choices = q.m_choicePatternMasters;
        choices[0] = Grounded(keep, *choices[0]);
        return ChoiceIndexResultDataCreator::Create(status, true, FruitSelect::SetupData1(q.m_correctIndex, choices, q.m_pairPatternMasters), 0);
    };
    const Ground useWithGround = [&](const ComprehensionTestResultPtr& drawn) -> ComprehensionTestResultPtr {
        UseThingSelect::SetupData5 q = CastExtensionMethods::To<ChoiceIndexResultData<UseThingSelect::SetupData5>>(drawn)->SetupData();
        UseThingSelect::Pictures pictures = q.m_commonSpriteMasters;
        pictures[0] = Grounded(keep, *pictures[0]);
        return ChoiceIndexResultDataCreator::Create(status, true, UseThingSelect::SetupData5(q.m_correctIndex, q.m_choiceSentences, q.m_patternMasters, pictures),
                                                    0);
    };
    // One switch on one template: seen reduces the tap to a phrase, which must equal on or off
    // according to the switch's value.
    struct Case {
        const char* what;
        const char* templateName;
        const char* param;
        bool tapRight;
        std::string (*seen)(const Tapped&);
        std::string on, off;
        Ground ground;  // the question shown; the drawn one when empty
    };
    const Case cases[] = {
        {"a right tap marks the sentence red", "CategorySelectController2", "mark_red", true, &LabelColour, "red", "its own colour", nullptr},
        {"a right tap marks the caption red", "CategorySelectController5", "mark_red", true, &CaptionColour, "red", "its own colour", nullptr},
        {"a wrong tap swings its sentence", "CategorySelectController2", "shake_wrong_button", false, &ButtonSwing, "swings", "stays", nullptr},
        {"the tapped group hops whole", "CategorySelectController5", "tween_every_picture", true, &PicturesHop, "every picture hops", "the first picture hops",
         nullptr},
        {"a wrong tap names the tapped picture", "UseThingSelectController1", "speak_tapped_always", false, &Speech, "the tapped picture's name", "nothing",
         nullptr},
        {"a right tap names the tapped picture", "UseThingSelectController1", "speak_tapped_always", true, &Speech, "the tapped picture's name", "the tapped item",
         nullptr},
        {"a picture with its own ground stands without its plate, row of pictures", "FruitSelectController1", "alpha_by_background", true, &Plates,
         "grounded hidden, others shown", "grounded shown, others shown", fruitWithGround},
        {"a picture with its own ground stands without its plate, captioned groups", "UseThingSelectController5", "alpha_by_background", true, &Plates,
         "grounded hidden, others shown", "grounded shown, others shown", useWithGround},
    };
    for (const Case& c : cases) {
        for (const bool isOn : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (isOn ? " (on)" : " (off)"));
            // A new board for each run starts with no played voices and no answers, which the
            // reads of the whole played list and of answer 0 rely on.
            HeldVoiceBoard::Board board;
            ComprehensionTestResultPtr review;
            if (c.ground) {
                // This screen serves just to draw a question. It is gone at the end of the block,
                // before the screen under test is built on the same board; the altered question
                // lives on in review.
                HeldVoiceBoard::Screen drawn(board, c.templateName);
                ASSERT_TRUE(drawn.ready);
                review = c.ground(drawn.forced.ForceCorrectData());
            }
            HeldVoiceBoard::Screen screen(board, c.templateName, nlohmann::json::object(), review, {{c.param, isOn}});
            ASSERT_TRUE(screen.ready);
            Tapped tapped;
            const PictureChoice::ShownQuestion shown = PictureChoiceTesting::ShownOf(screen.root);
            tapped.buttons = shown.choices;
            tapped.items = ItemsOf(screen);
            // Must hold before the index is used on both lists, and also stops the run when
            // ItemsOf found no source.
            ASSERT_EQ(tapped.items.size(), tapped.buttons.size());
            // The wrong choice is the one after the right one, wrapping at the end: with three
            // choices and the right one at 2, (2 + 1) % 3 taps button 0.
            tapped.index = c.tapRight ? shown.correctIndex : (shown.correctIndex + 1) % static_cast<int>(shown.choices.size());
            tapped.button = tapped.buttons.at(static_cast<size_t>(tapped.index));
            // Sits between building the screen and clicking, so it sees the buttons at rest.
            Motion motion(screen.root);
            tapped.motion = &motion;
            tapped.button->GetComponent<ButtonEvent>()->Click();
            motion.Watch(board.engine, 15);
            // Read after the watched frames, so a voice asked for a few frames after the click is
            // included, and before the held voice is ended.
            tapped.heard = board.host.voices.played;
            EXPECT_EQ(c.seen(tapped), isOn ? c.on : c.off);
            board.host.voices.End();
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
            // The switch may change what is shown or said but not which choice is reported.
            EXPECT_EQ(board.host.answers.at(0).result->ChoiceIndex(), tapped.index);
        }
    }
}

// A tap on a shipped level speaks what its row says, and the answer waits for the voice: the picture-choice
// screens read the tapped item when right (its picture's name, right or wrong, where the template says so),
// the same-or-different levels 1 and 4 the word on the tapped button.
TEST(ChoiceTapVoices, ATapSpeaksWhatItsRowSaysAndTheAnswerWaitsForIt) {
    // BUTTON_WORD also marks the same-or-different templates, which need other finders for their
    // buttons and right index.
    enum class Says { NOTHING, TAPPED_ITEM, TAPPED_PICTURE, BUTTON_WORD };
    struct Case {
        const char* templateName;
        bool tapRight;
        Says says;
    };
    const Case cases[] = {
        {"CategorySelectController1", true, Says::TAPPED_ITEM},     {"CategorySelectController1", false, Says::NOTHING},
        {"UseThingSelectController1", true, Says::TAPPED_PICTURE},  {"UseThingSelectController1", false, Says::TAPPED_PICTURE},
        {"CategorySelectController2", true, Says::TAPPED_ITEM},     {"CategorySelectController2", false, Says::NOTHING},
        {"FruitSelectController5", true, Says::TAPPED_ITEM},        {"FruitSelectController5", false, Says::NOTHING},
        {"PatternSelectController1", true, Says::BUTTON_WORD},      {"PatternSelectController1", false, Says::BUTTON_WORD},
        {"ShadowSelectController4", true, Says::BUTTON_WORD},       {"ShadowSelectController4", false, Says::BUTTON_WORD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templateName) + (c.tapRight ? " right" : " wrong"));
        HeldVoiceBoard::Board board;
        // Long enough for the voice to be still playing through the 20 and 300 steps below, so an
        // early answer can't be put down to a voice that ran out.
        board.host.voices.length = 30.0f;
        HeldVoiceBoard::Screen screen(board, c.templateName);
        ASSERT_TRUE(screen.ready);
        const bool isSameOrDifferent = c.says == Says::BUTTON_WORD;
        const std::vector<Platform::Node*> buttons =
            isSameOrDifferent ? SameOrDifferentFinders::Choices(screen.root) : PictureChoiceTesting::ShownOf(screen.root).choices;
        const int correct = isSameOrDifferent ? SameOrDifferentFinders::CorrectIndex(screen.root) : PictureChoiceTesting::ShownOf(screen.root).correctIndex;
        // The wrong index below needs both checks: with a single button it would wrap back to the
        // right one, and a right index of -1 would yield 0 as if it were a real wrong choice.
        ASSERT_GE(buttons.size(), 2u);
        ASSERT_GE(correct, 0);
        const int index = c.tapRight ? correct : (correct + 1) % static_cast<int>(buttons.size());
        std::vector<std::string> expected;
        if (isSameOrDifferent) {
            // The word on the button is text while the board records voice names, so both sides
            // are put into the same sentence before they are compared.
            expected = {"a voice that says " + std::string(buttons[static_cast<size_t>(index)]->GetComponentInChildren<Platform::TextMesh>()->text())};
        } else if (c.says != Says::NOTHING) {
            const std::vector<Item> items = ItemsOf(screen);
            ASSERT_EQ(items.size(), buttons.size());
            const Item& item = items[static_cast<size_t>(index)];
            expected = {c.says == Says::TAPPED_PICTURE ? item.pictureVoice : item.voice};
        }
        buttons[static_cast<size_t>(index)]->GetComponent<ButtonEvent>()->Click();
        board.engine.Step(20);
        // A copy, because the rewriting below must leave the recorded names intact for the
        // IsSpoken check.
        std::vector<std::string> heard = board.host.voices.played;
        if (isSameOrDifferent)
            for (std::string& voice : heard) voice = "a voice that says " + TestSupport::HeardVoice(voice);
        // For NOTHING the expected list is empty, so any voice at all fails the row.
        EXPECT_EQ(heard, expected);
        for (const std::string& voice : board.host.voices.played) EXPECT_TRUE(ComprehensionTestSupport::IsSpoken(voice)) << voice;
        // A silent tap has no voice to wait for, so the hold is checked just for the rows that
        // speak.
        if (!expected.empty()) {
            board.engine.Step(300);
            EXPECT_TRUE(board.host.answers.empty()) << "the answer waits for the voice";
            board.host.voices.End();
        }
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
        EXPECT_EQ(board.host.answers.at(0).result->ChoiceIndex(), index);
        EXPECT_EQ(board.host.answers.at(0).type, c.tapRight ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT);
    }
}

}  // namespace
}  // namespace MyProject
