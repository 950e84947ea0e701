// The wanted-picture works on their shipped rows and templates: every task row passes its work's check and
// every picture and voice they name is there; the sentence screen shows the sentence of one picture among its
// group, a wrong tap leaves the board, a right one leaves only that picture, in the middle and grown; the pair
// board takes the row's title.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/TextToSpeech/ITextToSpeech.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeech.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeechInitializer.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Master/Generated/Scripts/Runtime/WorkSelectWantedSpriteMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite1/SelectWantedSprite1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite2/SelectWantedSprite2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite3/SelectWantedSprite3Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite4/SelectWantedSprite4Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite5/SelectWantedSprite5Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite6/SelectWantedSprite6Controller.h"

namespace MyProject::SelectWantedSprite {
namespace {

// Reads a JSON file under the repo's Resources folder. A file that is missing or empty makes parse
// throw, so the test fails there instead of checking against empty data.
nlohmann::json Shipped(const char* file) {
    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / file);
    return nlohmann::json::parse(in);
}

TEST(WantedContent, EveryTaskRowPassesItsWorksCheckAndEveryPictureAndVoiceIsThere) {
    // One work to check. The flag sentence picks the row type its task table is loaded as: true
    // for WorkSelectWantedSprite1Master, false for WorkSelectWantedSprite2Master, which works 2 to
    // 6 share. A work put under the wrong flag would be read with the other table's columns.
    struct Case {
        const char* work;
        Needs needs;
        bool sentence;
    };
    const std::vector<Case> cases{
        {"select_wanted_sprite_1", SelectWantedSprite1::SelectWantedSprite1Controller::Needs(), true},
        {"select_wanted_sprite_2", SelectPatternRabbit1::SelectWantedSprite2Controller::Needs(), false},
        {"select_wanted_sprite_3", SelectWantedSprite3::SelectWantedSprite3Controller::Needs(), false},
        {"select_wanted_sprite_4", SelectWantedSprite4::SelectWantedSprite4Controller::Needs(), false},
        {"select_wanted_sprite_5", SelectWantedSprite5::SelectWantedSprite5Controller::Needs(), false},
        {"select_wanted_sprite_6", SelectWantedSprite6::SelectWantedSprite6Controller::Needs(), false},
    };
    // The voices element is copied out, because the document it belongs to is a temporary that is
    // gone at the end of this statement.
    const nlohmann::json voices = Shipped("Voice/voice_table.json")["voices"];
    std::set<std::string> groups;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        const TestSupport::ShippedWorkRow shipped(c.work);
        const std::string path = shipped.Row().TablePath("tasks");
        std::set<int> taskIds;
        if (c.sentence) {
            const auto rows = WorkSelectWantedSprite1Master::LoadTableObject(path);
            // Check reports a bad row by throwing. The expectation does not stop the test, so the
            // ids and groups of the same table are still gathered below.
            EXPECT_NO_THROW(Check(path, rows->All(), c.needs));
            for (const auto& row : *rows) {
                taskIds.insert(row.TaskId());
                groups.insert(row.WantedSpriteGroupIds().begin(), row.WantedSpriteGroupIds().end());
            }
        } else {
            const auto rows = WorkSelectWantedSprite2Master::LoadTableObject(path);
            EXPECT_NO_THROW(Check(path, rows->All(), c.needs));
            for (const auto& row : *rows) {
                taskIds.insert(row.TaskId());
                groups.insert(row.WantedSpriteGroupIds().begin(), row.WantedSpriteGroupIds().end());
            }
        }
        // The three checks together pin the ids to exactly 1 to 50: ids 1 to 49 plus 51 would also
        // number fifty but fail on the last one. The set merges repeated ids, so several rows for
        // one task count once.
        EXPECT_EQ(taskIds.size(), 50u);
        EXPECT_EQ(*taskIds.begin(), 1);
        EXPECT_EQ(*taskIds.rbegin(), 50);
        // A row without a title has no voices to look up. This is the last part of the loop body,
        // so the continue skips nothing else.
        if (!shipped.Row().HasTitle()) continue;
        const WorkRowTitle& title = shipped.Row().Title();
        ASSERT_FALSE(title.voices.empty());
        // Taken by value, since the next line shortens the name and the title must stay as it is.
        for (std::string voice : title.voices) {
            // Cuts the name at its last dot, so "a.b.wav" becomes "a.b". With no dot rfind gives
            // npos and substr keeps the whole name.
            voice = voice.substr(0, voice.rfind('.'));
            // This has to stop the test and not just note a failure: voices is const, and reading
            // a missing key of a const JSON object on the next line is undefined.
            ASSERT_TRUE(voices.contains(voice)) << voice << " is not in the voice table";
            EXPECT_FALSE(voices[voice].get<std::string>().empty()) << voice << " says nothing";
        }
    }
    // The groups of the works: enough of them for a mission to ask five different ones.
    EXPECT_GE(groups.size(), 5u);

    std::set<std::string> drawn;
    // Held in a named variable because the loop below walks a reference into it; looping straight
    // over an element of the returned temporary would leave that reference dangling.
    const nlohmann::json manifest = Shipped("Pictures/manifest.json");
    for (const nlohmann::json& picture : manifest["pictures"]) drawn.insert(picture["path"].get<std::string>());
    std::set<std::string> ids;
    for (const WantedSpriteMaster& picture : WantedSpriteMasterTable::All()) ids.insert(picture.WantedSpriteId());
    // A set keeps equal ids once, so its size matches the table's only if no id repeats. Ten rows
    // with one id used twice would give nine.
    EXPECT_EQ(ids.size(), WantedSpriteMasterTable::All().size()) << "a picture id twice";
    for (const WantedSpriteMaster& picture : WantedSpriteMasterTable::All()) {
        SCOPED_TRACE(picture.WantedSpriteId());
        EXPECT_TRUE(drawn.count("Sprites/wanted_sprite/" + picture.WantedSpriteId())) << "no drawing";
        EXPECT_FALSE(picture.Description().empty());
        EXPECT_FALSE(picture.TextToSpeech().empty()) << "the sentence button would say nothing";
        // An exclusion that names an unknown id would exclude nothing, so each one must be found
        // among the ids gathered above. That is why the ids are collected in a loop of their own
        // first.
        for (const std::string& excluded : picture.ExcludeWantedSpriteId()) EXPECT_TRUE(ids.count(excluded)) << excluded;
    }
    // Within a group no two pictures may be described alike, else a sentence would fit a wrong picture.
    for (const std::string& group : groups) {
        // A fresh set for each group, so the same description may stand in two different groups.
        // Inside one group the second insert of equal text returns false and fails with that text.
        std::set<std::string> descriptions;
        for (const WantedSpriteMaster* picture : Group(group))
            EXPECT_TRUE(descriptions.insert(picture->Description()).second) << group << ": " << picture->Description();
    }
}

template <class Work>
Work* SetUpTask(AdditionCoreTest::Board& b, const TestSupport::ShippedWorkRow& shipped, int taskId) {
    // Builds the screen from the template the shipped row names. On failure the caller gets
    // nullptr and has to assert on it before use.
    auto* screen = b.Make<Work>(shipped.Row().Kind().templatePath);
    if (!screen) return nullptr;
    // Works out the mission and the place in it from the task id, with five tasks to a mission:
    // task 46 gives 45 / 5 + 1 = mission 10 and 45 % 5 + 1 = its first task; task 5 gives mission
    // 1, fifth task.
    auto setup = screen->SetupAsync(shipped.Attach(WorkMixPatternSetupData(&b.host, WorkId(shipped.Row().Id()), MissionNumber((taskId - 1) / 5 + 1),
                                                                          taskId, (taskId - 1) % 5 + 1, false, false)));
    // Setup is asynchronous. It is awaited here so that the tests find the pictures, the sentence
    // and the title in place when they get the screen.
    b.Await(setup);
    return screen;
}

// The active children of Choices in child order, an empty list when there is no such node. The
// tests use an index into this list as an index into the controller's Shown(), so the order
// matters.
std::vector<Platform::Node*> Choices(Platform::Node* root) {
    std::vector<Platform::Node*> out;
    Platform::Node* parent = root->Find("Choices");
    for (int i = 0; parent && i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->ActiveSelf()) out.push_back(parent->GetChild(i));
    return out;
}

// The place of the picture the shown sentence describes; shown.size() when none or several.
size_t Described(Platform::Node* root, const Pictures& shown) {
    // The sentence is read from the text on screen and not asked of the controller, so the test
    // chooses its picture by the same words a child sees.
    const std::string sentence = AdditionCoreTest::TextOf(root->Find("Sentence/Text")->GetComponent<Platform::TextMesh>());
    size_t found = shown.size();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]->Description() != sentence) continue;
        // A second match makes the sentence ambiguous. With six pictures, a match at place 2 alone
        // returns 2, while matches at 2 and 4 return 6, which the callers' "less than size"
        // assertion rejects.
        if (found != shown.size()) return shown.size();
        found = i;
    }
    return found;
}

// A device that speaks and reports no end until told.
struct SpeakingDevice final : ITextToSpeech {
    // Each text handed to Speech, in order, so a test can check both what was said and how often.
    std::vector<std::string> spoken;
    void Ready() override {}
    bool IsReady() override { return true; }
    bool IsSupportJapanese() override { return true; }
    void Speech(const std::string& text, float) override { spoken.push_back(text); }
    void Suspend() override {}
    // The callback is dropped, not stored, so this device can never report the end of a speech.
    // Whatever waits for that end must be released in another way.
    void SetOnSpeechFinishedCallback(std::function<void()>, Platform::Node*, const std::string&) override {}
};

TEST(WantedSentenceScreen, ADragWhileTheSentenceIsSpokenAgainStopsItAndTheTaskStillEnds) {
    const TestSupport::ShippedWorkRow shipped("select_wanted_sprite_1");
    AdditionCoreTest::Board b;
    auto device = std::make_shared<SpeakingDevice>();
    // The fake device is put in before the initializer node is created and the engine stepped, so
    // the screen set up afterwards speaks through it. The test keeps its own pointer to read what
    // was spoken.
    TextToSpeech::SetImplementationForTests(device);
    Platform::Node::Create("TextToSpeechInitializer")->AddComponent<TextToSpeechInitializer>();
    b.engine.Step();
    auto* work = SetUpTask<SelectWantedSprite1::SelectWantedSprite1Controller>(b, shipped, 1);
    ASSERT_NE(work, nullptr);
    const size_t right = Described(b.root, work->Shown());
    // Also guards the indexing below: Described returns the size itself when no single picture
    // fits.
    ASSERT_LT(right, work->Shown().size());
    Platform::UITestInput::Tap(Choices(b.root)[right]);
    b.Seconds(3.0f);
    // Compares the whole list, so a sentence spoken twice fails as well as a wrong one.
    EXPECT_EQ(device->spoken, std::vector<std::string>{work->Shown()[right]->TextToSpeech()});
    EXPECT_TRUE(b.host.answers.empty()) << "the task waits for the sentence";
    // A drag silences the speech, and the device then reports no end of it.
    Sorvel::MessageBroker::Send(BeginDragSignal{});
    // The same three seconds that brought no answer before the drag must now bring one, which
    // shows that the drag and not the passing of time lets the task go on.
    b.Seconds(3.0f);
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
}

TEST(WantedSentenceScreen, AWrongTapLeavesTheBoardAndARightOneLeavesOnlyItsPictureInTheMiddleGrown) {
    const TestSupport::ShippedWorkRow shipped("select_wanted_sprite_1");
    AdditionCoreTest::Board b;
    // Task 46: six pictures.
    auto* work = SetUpTask<SelectWantedSprite1::SelectWantedSprite1Controller>(b, shipped, 46);
    ASSERT_NE(work, nullptr);
    const Pictures& shown = work->Shown();
    ASSERT_EQ(shown.size(), 6u);
    // Taken once, before any tap, and used to the end. Choices leaves out inactive nodes, so a
    // list read again later could be shorter and its indexes would no longer match those of shown.
    const std::vector<Platform::Node*> buttons = Choices(b.root);
    ASSERT_EQ(buttons.size(), shown.size());

    const size_t right = Described(b.root, shown);
    ASSERT_LT(right, shown.size()) << "the sentence fits one picture on the board";
    const std::string group = shown.front()->WantedSpriteGroupId();
    for (const WantedSpriteMaster* p : shown) EXPECT_EQ(p->WantedSpriteGroupId(), group) << "one group on the board";
    EXPECT_EQ(b.host.title.text, shipped.Title({}).text);
    EXPECT_EQ(b.host.title.voiceFileNames, shipped.Title({}).voices);

    // The first picture that is not the right one: place 0, or place 1 when the right one stands
    // at 0. Both exist, as six pictures were asserted above.
    const size_t wrong = right == 0 ? 1 : 0;
    std::vector<glm::vec3> places;
    // Positions are noted before the wrong tap, to be compared exactly afterwards; even a small
    // shift counts as a move.
    for (Platform::Node* button : buttons) places.push_back(button->LocalPosition());
    b.Tap(buttons[wrong]);
    b.Seconds(1.0f);
    EXPECT_EQ(b.host.answers, std::vector<bool>{false}) << "a wrong tap is one miss";
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(buttons[i]->ActiveInHierarchy());
        EXPECT_EQ(buttons[i]->LocalPosition(), places[i]) << "button " << i << " moved";
    }

    b.Tap(buttons[right]);
    // The host keeps the answers of the whole task, so the earlier miss still stands in front of
    // the right one.
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    // Local position zero is the middle as seen from the button's parent, the Choices node.
    EXPECT_NEAR(buttons[right]->LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(buttons[right]->LocalPosition().y, 0.0f, 1e-3f);
    // The expected scale is read from the screen's own field, so a new value in the template needs
    // no change here.
    EXPECT_NEAR(buttons[right]->LocalScale().x, work->m_correctSpriteButtonScale, 1e-3f);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i != right) {
            // The other pictures are judged by their scale, not by being inactive: shrunk to
            // nothing is what counts as gone.
            EXPECT_NEAR(buttons[i]->LocalScale().x, 0.0f, 1e-3f) << "button " << i << " still shows";
        }
    }
}

TEST(WantedPairScreen, ThePairBoardShowsTheRightPictureTwiceAmongItsGroupUnderTheRowsTitle) {
    const TestSupport::ShippedWorkRow shipped("select_wanted_sprite_5");
    // Task 46: eight places, two of them the right picture.
    AdditionCoreTest::Board b;
    auto* work = SetUpTask<SelectWantedSprite5::SelectWantedSprite5Controller>(b, shipped, 46);
    ASSERT_NE(work, nullptr);
    // One entry for each place on the board, so the doubled picture appears as the same pointer
    // twice.
    const auto& rows = work->m_coreController->SpriteMasters();
    ASSERT_GE(rows.size(), 4u);
    ASSERT_LE(rows.size(), 8u);
    // Counted by address, which tells pictures apart because each entry points at its row. Eight
    // entries with one pair give seven keys, one of them with a count of 2.
    std::map<const ILoadableSprite*, int> copies;
    for (const ILoadableSprite* row : rows) ++copies[row];
    int doubled = 0;
    for (const auto& [row, n] : copies) {
        EXPECT_LE(n, 2);
        // Adds 1 only for a count of exactly 2. A picture shown three times adds nothing here and
        // is caught by the line above.
        doubled += n == 2;
    }
    EXPECT_EQ(doubled, 1) << "one picture twice, the others once";
    EXPECT_EQ(b.host.title.text, shipped.Row().Title().text);
    EXPECT_EQ(b.host.title.voiceFileNames, shipped.Row().Title().voices);
}

}  // namespace
}  // namespace MyProject::SelectWantedSprite
