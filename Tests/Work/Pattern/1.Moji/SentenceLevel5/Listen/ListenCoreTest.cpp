// The listen core: pictures hidden until the voice is heard, a wrong and a right tap through the event
// system, the two-picture form's shuffle and the set-ups it refuses, and every shipped row's tasks
// built by its source into a screen whose sentence is what the right picture's voice reads.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Platform/Audio/AudioSource.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Master/Generated/Scripts/Runtime/WorkListen1Masters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/SentenceListenCore1/ListenChoices.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/SentenceListenCore1/ListenSources.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/SentenceListenCore1/SentenceListenCore1Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SentenceListenCore::SentenceListenCore1::ListenChoices;
using SentenceListenCore::SentenceListenCore1::SentenceListenCore1Controller;
namespace ListenSources = SentenceListenCore::SentenceListenCore1::ListenSources;

// Used both by Place and by the refusal test that builds its own kind of board, so the two run the
// controller on the same template.
constexpr const char* kTemplate = "Work/SentenceLevel5/SentenceListenCore1";
constexpr const char* kCat = "Sprites/sentence_compare/cat.png";
constexpr const char* kCatHat = "Sprites/sentence_compare/cat_hat.png";

// The root scope is a member, so it is in force before a test body starts and is released after
// the boards made in that body are gone.
struct ListenCore : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // Call it once for each new board, after the board exists and before any set-up. The
    // controller it returns has no pictures yet: Panels and CorrectIndex are read only once
    // SetupAsync has finished.
    SentenceListenCore1Controller* Place(KanaCoreBoard& board) {
        // The listen button turns the music down while it speaks.
        Platform::Node* global = Platform::Node::Create("Bgm");
        BgmPlayer::SetInstance(global, global->AddComponent<BgmPlayer>());
        return board.Place<SentenceListenCore1Controller>(kTemplate);
    }
    // The x scale is how these tests tell whether a picture is shown: 0 is hidden, 1 is fully out.
    static float Scale(const Platform::Component* c) { return c->GetNode()->LocalScale().x; }
    // Taps the listen button and steps the engine until the last picture is at full scale, giving
    // up with false after 900 steps. Needs a finished set-up, as back() on an empty list is
    // undefined. On a second listen the pictures already stand at 1, so the loop runs no step and
    // the result comes at once, without waiting for the voice to end.
    static bool Listen(KanaCoreBoard& board, SentenceListenCore1Controller* core) {
        board.TapNode(core->m_listenButton->GetNode());
        for (int i = 0; i < 900 && Scale(core->Panels().back()) < 1.0f; ++i) board.engine.Step();
        return Scale(core->Panels().back()) >= 1.0f;
    }
};

TEST_F(ListenCore, PicturesAppearAfterTheVoiceAndOnlyTheRightTapShowsTheSentence) {
    const TestSupport::ShippedWorkRow work{"sentence_sprite_listen_1_1"};
    KanaCoreBoard board;
    SentenceListenCore1Controller* core = Place(board);
    board.Await(core->SetupAsync(work.Attach(board.SetupData(1))));
    EXPECT_EQ(board.host->title.text, work.Title({}).text);
    ASSERT_EQ(core->Panels().size(), 2u);
    for (ButtonEvent* panel : core->Panels()) EXPECT_EQ(Scale(panel), 0.0f);
    const int right = core->CorrectIndex();
    // With two pictures the indices are 0 and 1, so 1 - right is the other one: right 0 gives 1,
    // right 1 gives 0. The size check above has to stop the test first if there are more.
    ButtonEvent* wrongPanel = core->Panels().at(static_cast<size_t>(1 - right));

    board.TapNode(wrongPanel->GetNode());
    // An answer may arrive some steps after its tap, so an empty list means something only after a
    // wait.
    board.engine.Step(30);
    EXPECT_TRUE(board.host->answers.empty()) << "a hidden picture takes no tap";

    ASSERT_TRUE(Listen(board, core));
    board.TapNode(wrongPanel->GetNode());
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    // The wrong answer has to be played out before the next tap is sent.
    ASSERT_TRUE(board.UntilFree());
    board.engine.Step(30);
    // The sentence is hidden through the alpha of its text colour, so that is the value to watch,
    // not whether the node is there.
    EXPECT_EQ(core->m_sentenceText->color().a, 0.0f) << "a wrong tap keeps the sentence hidden";

    // Heard again, the pictures stay as they are.
    ASSERT_TRUE(Listen(board, core));
    board.TapNode(core->Panels().at(static_cast<size_t>(right))->GetNode());
    board.engine.Step(30);
    EXPECT_GT(core->m_sentenceText->color().a, 0.0f);
    EXPECT_EQ(board.host->answers.size(), 1u) << "the answer waits for the reading";
    // The limit is larger here because the whole sentence is read aloud before the right answer is
    // reported. The list keeps both answers in order, the wrong one first.
    ASSERT_TRUE(board.UntilAnswers(2, 1500));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST_F(ListenCore, TwoPicturesGoEitherWayRound) {
    // Counts the runs in which the right picture landed at index 0. Each run sets up a new board,
    // so each is a new shuffle.
    int rightOnLeft = 0;
    constexpr int kRuns = 40;
    for (int run = 0; run < kRuns; ++run) {
        KanaCoreBoard board;
        SentenceListenCore1Controller* core = Place(board);
        board.Await(core->SetupAsync(board.SetupData(), kCatHat, kCat, "ねこが  いる", false, "v.ogg", ""));
        ASSERT_EQ(core->Panels().size(), 2u);
        rightOnLeft += core->CorrectIndex() == 0;
    }
    // The two bounds accept 7 to 33 out of 40. A fair shuffle averages 20 and falls outside that
    // range less than once in 100,000 test runs, while an order that never changes gives 0 or 40
    // and fails.
    EXPECT_GT(rightOnLeft, 6);
    EXPECT_LT(rightOnLeft, kRuns - 6);
}

TEST_F(ListenCore, RefusesASetupTheChildCouldNotAnswer) {
    // One refused set-up. The flag picks the exception type expected: out of range for a bad index
    // or a short voice list, invalid operation for two equal pictures.
    struct Case {
        const char* what;
        std::function<Platform::Task<>(SentenceListenCore1Controller*, const WorkMixPatternSetupData&)> setup;
        bool isOutOfRange;
    } cases[] = {
        {"the same picture twice",
         [](auto* core, const auto& data) { return core->SetupAsync(data, kCat, kCat, "ねこ", false, "v.ogg", ""); }, false},
        {"a right index past the pictures",
         [](auto* core, const auto& data) { return core->SetupAsync(data, {kCat, kCatHat}, 2, "ねこ", false, {"a.ogg", "b.ogg"}); }, true},
        {"fewer voices than pictures",
         [](auto* core, const auto& data) { return core->SetupAsync(data, {kCat, kCatHat}, 0, "ねこ", false, {"a.ogg"}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KanaCoreBoard board;
        SentenceListenCore1Controller* core = Place(board);
        // The refusal is expected to travel inside the task, not to be thrown by the call itself:
        // the task is run to its end first, and GetResult then rethrows what it holds. An
        // exception thrown straight from this call would fail the test.
        auto setup = c.setup(core, board.SetupData());
        ASSERT_TRUE(board.Finish(setup));
        if (c.isOutOfRange) {
            EXPECT_THROW(setup.GetResult(), Platform::ArgumentOutOfRangeException);
        } else {
            EXPECT_THROW(setup.GetResult(), Platform::InvalidOperationException);
        }
    }
}

// A two-picture row whose right and wrong pictures are one picture is refused before the first task,
// naming the work row and the pattern row; the row as it ships is taken.
TEST_F(ListenCore, ATwoPictureRowShowingOnePictureTwiceIsRefused) {
    using namespace SentenceRowFixtureTest;
    // The spoil step overwrites columns of the pattern row in place, so that its right and wrong
    // pictures become one. In the second case it does so by writing the row's own id into column
    // f.
    struct Case {
        const char* row;
        const char* table;
        std::function<void(nlohmann::json&)> spoil;
    } cases[] = {
        {"sentence_sprite_listen_1_1", "work_sentence_sprite_1_pattern", [](nlohmann::json& r) { r["d"] = r["c"], r["a2"] = r["a1"]; }},
        {"sentence_verb_sprite_listen_1_1", "work_sentence_sprite_1_pattern", [](nlohmann::json& r) { r["f"] = r["a"]; }},
        {"sentence_compare_listen_1_1", "work_sentence_compare_1_pattern", [](nlohmann::json& r) { r["d"] = r["c"], r["a2"] = r["a1"]; }},
    };
    for (const Case& c : cases) {
        // The unspoilt pass shows that the fixture itself is accepted, so a refusal in the second
        // pass can come only from the spoilt columns.
        for (const bool spoilt : {false, true}) {
            SCOPED_TRACE(std::string(c.row) + (spoilt ? " spoilt" : ""));
            // Read anew in each pass, because spoil changes the rows it is given.
            nlohmann::json rows = ShippedPatterns(c.table);
            const int id = rows[0]["a"].get<int>();
            if (spoilt) c.spoil(rows[0]);
            // Listing a single pattern id makes the first row, the one that gets spoilt, the one
            // the set-up has to use.
            const SentenceRowFixture fixture("moji_listen_pictures.json", c.row, {id}, rows);
            SentenceRowBoard<SentenceListenCore1Controller> board(fixture, kTemplate);
            // Place takes the other board type, so the music player is registered by hand here,
            // before the set-up runs.
            Platform::Node* global = Platform::Node::Create("Bgm");
            BgmPlayer::SetInstance(global, global->AddComponent<BgmPlayer>());
            const std::string refusal = board.Refusal(board.Setup());
            if (!spoilt) {
                EXPECT_EQ(refusal, "");
            } else {
                EXPECT_NE(refusal.find(fixture.id), std::string::npos) << refusal;
                // The closing space keeps a longer id from matching: "pattern 1 " is not found in
                // "pattern 12 ".
                EXPECT_NE(refusal.find("pattern " + std::to_string(id) + " "), std::string::npos) << refusal;
            }
        }
    }
}

// Every task of every listening row: at least two different pictures, the right one among them, and the
// sentence shown after the right tap is what its voice reads.
TEST_F(ListenCore, EveryShippedRowBuildsEveryTaskIntoAnAnswerableScreen) {
    VoiceTextTable::Reload();
    const std::set<std::string> kinds{"SentenceListenCore1", "SentenceListenCore1Pictures", "SentenceListenCore1Tasks",
                                      "SentenceListenCore1ByCategory"};
    // Looks a picture up by its sprite path and keeps pointers to the table's own entries. If two
    // entries share a path, emplace keeps the first.
    std::map<std::string, const CommonSpriteMaster*> catalogue;
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All()) catalogue.emplace(picture.SpritePath(), &picture);
    int rows = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        if (!kinds.count(row.Kind().name)) continue;
        ++rows;
        SCOPED_TRACE(row.Id());
        const TestSupport::ShippedWorkRow work{row.Id()};
        KanaCoreBoard board;
        for (int task = 1; task <= 50; ++task) {
            SCOPED_TRACE(task);
            // Builds the choices without placing a controller, which is enough to check the data
            // of 50 tasks for each row.
            const ListenChoices choices = ListenSources::Build(work.Attach(board.SetupData(task)));
            ASSERT_GE(choices.spritePaths.size(), 2u);
            ASSERT_GE(choices.voiceFileNames.size(), choices.spritePaths.size());
            // Checked before the index is used below, since operator[] does no range check of its
            // own.
            ASSERT_TRUE(choices.correctIndex >= 0 && choices.correctIndex < static_cast<int>(choices.spritePaths.size()));
            const std::string& right = choices.spritePaths[static_cast<size_t>(choices.correctIndex)];
            // The right path must occur exactly once: with right a, the list a, b, a counts 2 and
            // fails. Wrong pictures are not compared with each other.
            EXPECT_EQ(std::count(choices.spritePaths.begin(), choices.spritePaths.end(), right), 1) << right << " also stands as a wrong picture";
            const std::string& voice = choices.voiceFileNames[static_cast<size_t>(choices.correctIndex)];
            // The sentence carries spaces for display that the heard text does not: "ねこが  いる" is
            // compared as "ねこがいる".
            EXPECT_EQ(TestSupport::HeardVoice(voice), MasterText::ReplaceAll(choices.sentence, " ", ""));
            if (row.Kind().name == "SentenceListenCore1ByCategory") {
                EXPECT_NO_THROW(work.Title({}, choices.titleCase));
                // No wrong picture is of the right one's group or name.
                const CommonSpriteMaster* asked = catalogue.at(right);
                for (const std::string& path : choices.spritePaths) {
                    if (path == right) continue;
                    EXPECT_NE(catalogue.at(path)->CommonSpriteGroupId(), asked->CommonSpriteGroupId()) << path;
                    EXPECT_NE(catalogue.at(path)->Name(), asked->Name()) << path;
                }
            }
        }
    }
    // Without this floor the test would pass with nothing checked if no row matched the kinds
    // above.
    EXPECT_GE(rows, 12);
}

// The asked shape comes from the run's picker of rows, the one the shape pictures are drawn with too:
// with all but one of the task's shapes handed out by it, the task asks the one left.
TEST_F(ListenCore, TheShapeAskedIsTheOneTheRunsPickerHasNotHandedOut) {
    const TestSupport::ShippedWorkRow work{"shape_listen_1_1"};
    KanaCoreBoard probe;
    const auto& tasks = work.Attach(probe.SetupData(1)).Tables().Get<WorkShapeListen1Master>("tasks").All();
    // Finds the task with the most shapes; among equals max_element returns the first. The end
    // check below must come before the iterator is dereferenced, as an empty table gives end.
    const auto widest = std::max_element(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) {
        return a.CorrectShapeTypes().size() < b.CorrectShapeTypes().size();
    });
    ASSERT_NE(widest, tasks.end());
    ASSERT_GE(widest->CorrectShapeTypes().size(), 3u);
    // With three or more shapes, a pick that ignored the picker would match by luck at most one
    // time in three, so four rounds in a row at most one in 81.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        KanaCoreBoard board;
        const std::vector<const ChieShapeMaster*> masters = ShapeTypeExtensionMethods::GetMasters(widest->CorrectShapeTypes());
        std::set<const ChieShapeMaster*> left(masters.begin(), masters.end());
        // Draws one fewer than there are shapes: three masters give two draws and leave one. A
        // repeated draw would erase nothing and leave more than one, which the next check catches.
        // Writing k + 1 avoids size() - 1 wrapping round on an empty list.
        for (size_t k = 0; k + 1 < masters.size(); ++k) left.erase(UsedPatternMasters::Get(masters));
        ASSERT_EQ(left.size(), 1u);
        // Has to come after the draws, because the task takes its shape from the same picker.
        const ListenChoices choices = ListenSources::Build(work.Attach(board.SetupData(widest->TaskId())));
        EXPECT_EQ(choices.sentence, (*left.begin())->Name());
    }
}

// Shots of answered screens: four pictures, two with borders, two mirrored; every panel on screen.
TEST_F(ListenCore, ShotsOfAnsweredScreens) {
    // Made before any board and kept to the end of the test, as each shot is read back from its
    // device.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    struct Case {
        const char* row;
        int task;
        const char* shot;
    } cases[] = {
        {"common_sprite_listen_1_1", 40, "listen_core_four_pictures.png"},
        {"sentence_sprite_listen_1_1", 1, "listen_core_bordered.png"},
        {"sentence_compare_listen_1_1", 1, "listen_core_compare.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const TestSupport::ShippedWorkRow work{c.row};
        KanaCoreBoard board;
        SentenceListenCore1Controller* core = Place(board);
        board.Await(core->SetupAsync(work.Attach(board.SetupData(c.task))));
        ASSERT_TRUE(Listen(board, core));
        board.TapNode(core->Panels().at(static_cast<size_t>(core->CorrectIndex()))->GetNode());
        // Gives the answered screen time to be drawn before the back buffer is read.
        board.engine.Step(40);
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / c.shot).string());
        for (ButtonEvent* panel : core->Panels()) {
            const glm::vec2 at = KanaCoreBoard::Screen(KanaCoreBoard::At(panel->GetNode()));
            // Takes 150 pixels to each side of the panel's centre, so the centre must lie between
            // 150 and 1770 on the 1920 wide screen. The vertical position is not checked.
            EXPECT_GT(at.x - 150, 0) << at.x;
            EXPECT_LT(at.x + 150, 1920) << at.x;
        }
    }
}

}  // namespace
}  // namespace MyProject
