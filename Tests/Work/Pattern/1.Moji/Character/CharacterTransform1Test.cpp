// The transform work: what a word pair row shows and offers, the rows refused at load, the shipped
// pairs (no wrong kana spells another picture), and the screen headless: a wrong tap is a miss that
// leaves the circle, the right one shows the full word with its checkmark. The frames are written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/WorkCharacterTransform1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/Character/CharacterTransformWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterTransform/CharacterTransform1/CharacterTransform1Controller.h"

namespace MyProject {
namespace {

using Controller = CharacterTransform1Controller;
using Pattern = WorkCharacterTransform1PatternMaster;
using Task = WorkTaskPatternMaster;

// Builds a word pair whose hidden kana is numbered from 1 in the second name. The default wrong
// list has five kana without る, so a くるま pair built with it still has more than the four wrong
// choices a row needs.
Pattern Pair(int id, int hideNumber, std::string name1, std::string name2, std::string wrong = "あいうえお", std::string overrideName2 = "",
             std::string overrideVoice = "") {
    return Pattern(id, hideNumber, std::move(name1), std::move(name2), "", std::move(overrideName2), std::move(overrideVoice), std::move(wrong));
}

// Hide number 2 becomes index 1, and the second kana of くるま is る, the one that くま lacks.
TEST(CharacterTransform1, TheRightKanaComesFromTheSecondNameAndTheCircleSitsInTheWordAsShown) {
    const Pattern plain = Pair(1, 2, "くま", "くるま", "あるいる");
    EXPECT_EQ(plain.CorrectCharacter(), "る");
    EXPECT_EQ(plain.HideIndex(), 1);
    EXPECT_EQ(plain.OverrodeNames(), (std::vector<std::string>{"くま", "くるま"}));
    EXPECT_EQ(Controller::HiddenName(plain), CharacterPictureMaze::HoleAt("くるま", 1));
    // あるいる splits into あ, る, い, る; both る go because they are the answer, and the rest keep the
    // row's order.
    EXPECT_EQ(Controller::WrongCharacters(plain), (std::vector<std::string>{"あ", "い"})) << "the right kana and repeats are never wrong choices";
    // Written otherwise on screen: the circle replaces the shown word's kana, the answer stays Name2's.
    const Pattern shown = Pair(2, 2, "くま", "くるま", "あいうえ", "クルマ", "voice/other.ogg");
    EXPECT_EQ(shown.CorrectCharacter(), "る");
    EXPECT_EQ(shown.OverrodeNames()[1], "クルマ");
    // The same index 1 is used on the override, so the circle lands on the matching kana only when
    // the override keeps Name2's kana positions.
    EXPECT_EQ(Controller::HiddenName(shown), CharacterPictureMaze::HoleAt("クルマ", 1));
    // A blank override keeps the name.
    EXPECT_EQ(Pair(3, 2, "くま", "くるま", "あ", "  ").OverrodeNames()[1], "くるま");
}

// The check looks up pictures by name, so this test needs the shipped contents even though its
// pairs are made up.
TEST(CharacterTransform1Content, ARowWithoutAPictureAPlaceAOneKanaStepOrFourWrongKanaIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    struct Case {
        Pattern pattern;
        const char* why;
    };
    // くるま has three kana, so numbers 4 and 0 fall on either side of the range. Taking the second
    // kana out of くるま leaves くま, not いか. あいるる lists four kana but only two remain after the right
    // one is dropped, which is below the four needed.
    for (const Case& c : {Case{Pair(9, 2, "くま", "くるまや"), "no picture named くるまや"}, Case{Pair(9, 4, "くま", "くるま"), "no kana 4"},
                          Case{Pair(9, 0, "くま", "くるま"), "no kana 0"}, Case{Pair(9, 2, "いか", "くるま"), "is not いか with one kana more"},
                          Case{Pair(9, 2, "くま", "くるま", "あいるる"), "fewer than 4 wrong kana"}}) {
        // The only task below uses pattern 1, so pattern 9 is refused although no task asks for
        // it: the patterns are checked themselves, not just through the tasks.
        const Controller::PatternTable patterns({Pair(1, 2, "くま", "くるま"), c.pattern});
        try {
            Controller::Validate(Controller::Table({Task(1, {1})}), "pairs", patterns);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("pairs pattern 9: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
    const Controller::PatternTable good({Pair(1, 2, "くま", "くるま")});
    // Task 9 names pattern 2, which the table does not hold; its valid first pattern does not save
    // it.
    EXPECT_THROW(Controller::Validate(Controller::Table({Task(1, {1}), Task(9, {1, 2})}), "pairs", good), Platform::InvalidOperationException);
    EXPECT_THROW(Controller::Validate(Controller::Table({Task(9, {})}), "pairs", good), Platform::InvalidOperationException);
    // The same pair and task pass on their own, so the two refusals above come from task 9.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, {1})}), "pairs", good));
}

// Puts every wrong kana into every place of the first name and looks the result up among the
// picture names. For くま with あ the words are あくま, くあま and くまあ. A hit would give the child a second
// word that makes sense while the tap counts as a miss.
TEST(CharacterTransform1Content, EveryShippedPairIsAcceptedAndNoWrongKanaSpellsAnotherPicture) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const TestSupport::ShippedWorkRow shipped("character_transform_1_1");
    const auto tasks = Task::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("pairs"));
    ASSERT_FALSE(patterns->All().empty());
    EXPECT_NO_THROW(Controller::Validate(*tasks, shipped.Row().TablePath("tasks"), *patterns));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_transform_1", tasks->All());
    std::set<std::string> names;
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll()) names.insert(row->Name());
    for (const Pattern& pattern : *patterns) {
        // Split into kana, since a kana takes several bytes in UTF-8 and inserting at a byte
        // position could cut one in half.
        const std::vector<std::string> first = Sorvel::StringExtensionMethods::SplitByOneCharacter(pattern.Name1());
        for (const std::string& wrong : Controller::WrongCharacters(pattern))
            for (size_t at = 0; at <= first.size(); ++at) {
                std::string word;
                // Runs one step past the last kana so that the wrong one can also be added at the
                // end; the second condition keeps that extra step from reading beyond the name.
                for (size_t k = 0; k <= first.size(); ++k) {
                    if (k == at) word += wrong;
                    if (k < first.size()) word += first[k];
                }
                EXPECT_EQ(names.count(word), 0u) << pattern.Name1() << " with " << wrong << " is the picture " << word;
            }
        // Entry 1 is the picture of the second name, whose category the title needs.
        ASSERT_NE(Controller::Pictures(pattern)[1]->CategoryMaster(), nullptr) << pattern.Name2() << " names no category for the title";
    }
}

// The path is relative to the task node and has to exist, because the result of Find is used
// unchecked. The node keeps ownership of the text.
Platform::TextMesh* TextOf(Platform::Node* task, const char* path) { return task->Find(path)->GetComponent<Platform::TextMesh>(); }

TEST(CharacterTransform1Screen, AWrongTapIsAMissThatKeepsTheCircleAndTheRightTapShowsTheWord) {
    // The window is held for the whole test, since both pictures are read from its device's back
    // buffer.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("character_transform_1"), MissionNumber(1))) << player.Failure();
    player.Step(60);
    Platform::Node* task = player.TaskRoot();
    // Both buttons are looked up once, before the first tap, and the same nodes are used to the
    // end.
    const auto finder = CharacterTransformWorks::Finder();
    Platform::Node* wrong = finder.wrong(task);
    Platform::Node* right = finder.right(task);
    ASSERT_NE(wrong, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(task->GetComponentsInChildren<ClickableCharacterText>().size(), static_cast<size_t>(Controller::CHOICE_COUNT));
    // A copy of the text, so a later change on screen cannot change the value it is compared with.
    const std::string hidden = TextOf(task, "HiddenName")->text();
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "transform_task.png").string());

    // Taps the same button twice and expects the count to follow the loop, 1 and then 2. A button
    // that went dead after its first miss would fail the second round.
    for (int miss = 1; miss <= 2; ++miss) {
        Platform::UITestInput::Tap(wrong);
        player.Step(90);
        EXPECT_EQ(player.MissCount(), miss) << "the same wrong kana counts again";
        EXPECT_TRUE(task->Find("HiddenName")->ActiveSelf());
        // The full word has to stay hidden after a miss, or it would give the answer away.
        EXPECT_FALSE(task->Find("CorrectName")->ActiveSelf());
        EXPECT_EQ(TextOf(task, "HiddenName")->text(), hidden);
    }

    Platform::UITestInput::Tap(right);
    // Far fewer steps than after a miss, so the nodes are looked at soon after the answer.
    player.Step(20);
    // The two names swap: the word with the circle goes off and the full word comes on.
    EXPECT_FALSE(task->Find("HiddenName")->ActiveSelf());
    EXPECT_TRUE(task->Find("CorrectName")->ActiveSelf());
    EXPECT_TRUE(right->Find("Checkmark")->ActiveSelf()) << "the right button takes its checkmark";
    // Unchanged from the two wrong taps, so the right one was not counted as a miss.
    EXPECT_EQ(player.MissCount(), 2);
    // Saved under its own name so that it does not overwrite the picture taken before the taps.
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "transform_answered.png").string());
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
