// The movement-word choice work: the picture a mission's task names, the verb and wrong verbs it finds,
// the six button orders, and the screen on its shipped template with wrong taps and a doubled right tap.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Ugokinokotoba/Scripts/UgokinokotobaController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Controller = Work::UgokinokotobaController::UgokinokotobaController;

// Only the id, the verb, its picture and the ids of its wrong verbs differ between the rows; the
// sentence and the voice files are the same for all of them.
WorkVerbPatternMaster Verb(int id, const char* text, const char* picture, std::vector<int> wrong) {
    return WorkVerbPatternMaster(id, "みちを", text, picture, true, 1, std::move(wrong), {}, "verb/001_verb.ogg", "verb_sentence/001_verb_sentence.ogg",
                                 "verb_long/001_verb_long.ogg");
}

TEST(Ugokinokotoba, ThePictureIsNamedByTheMissionAndTheTaskWithoutLeadingZeros) {
    EXPECT_EQ(Controller::PictureFileName("ugoki_", 1, 1), "ugoki_1_1");
    EXPECT_EQ(Controller::PictureFileName("ugoki_", 10, 5), "ugoki_10_5");
}

TEST(Ugokinokotoba, EachRandomValueGivesOneOfTheSixOrdersAndOnlyZeroKeepsTheTemplatesPlaces) {
    std::set<std::array<int, 3>> orders;
    for (int value = 0; value < 6; ++value) {
        std::array<int, 3> places{0, 1, 2};
        // Each pair names two positions to exchange, applied in the order given. Swapping 0 and 1
        // turns {0, 1, 2} into {1, 0, 2}.
        for (const auto& [a, b] : Controller::Swaps(value)) std::swap(places[static_cast<size_t>(a)], places[static_cast<size_t>(b)]);
        // The lambda's own counter follows the index, so this counts the entries that are not at
        // their starting position: {1, 0, 2} gives 2.
        const int moved = static_cast<int>(std::count_if(places.begin(), places.end(), [&, i = 0](int p) mutable { return p != i++; }));
        EXPECT_EQ(moved == 0, value == 0) << value;
        orders.insert(places);
    }
    // Three places have 3! = 6 orders, so six different results from six values mean that none is
    // missing or repeated.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THROW(Controller::Swaps(6), Platform::ArgumentOutOfRangeException);
}

TEST(Ugokinokotoba, TheChoicesAreThePicturesVerbThenItsWrongVerbsAndBadRowsAreRefusedNamingThem) {
    // Verb 1 is the good row. Verbs 4 and 5 share a picture, verb 6 lists a single wrong verb, and
    // verb 7 names a verb 99 that no row has. Verbs 2 and 3 have no wrong verbs of their own,
    // which is fine because they serve only as wrong choices.
    const std::vector<WorkVerbPatternMaster> verbs{Verb(1, "あるく", "ugoki_1_1", {2, 3}), Verb(2, "ねる", "p2", {}), Verb(3, "ける", "p3", {}),
                                                   Verb(4, "はしる", "twice", {2, 3}), Verb(5, "はしる", "twice", {2, 3}),
                                                   Verb(6, "のむ", "one_wrong", {2}), Verb(7, "よむ", "unknown_wrong", {2, 99})};
    const auto choices = Controller::Choices(verbs, "ugoki_1_1");
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0]->VerbPatternId(), 1);
    EXPECT_EQ(choices[1]->VerbPatternId(), 2);
    EXPECT_EQ(choices[2]->VerbPatternId(), 3);
    struct Case {
        const char* picture;
        const char* message;
    } cases[] = {{"none", "no verb of the picture \"none\""},
                 {"twice", "two verbs of the picture \"twice\""},
                 {"one_wrong", "fewer than two wrong verbs"},
                 {"unknown_wrong", "no wrong verb 99"}};
    for (const Case& c : cases) {
        // Caught by hand because the message is checked as well as the type: it has to name the
        // picture or the verb at fault, so that the bad row can be found.
        try {
            Controller::Choices(verbs, c.picture);
            ADD_FAILURE() << c.picture << " accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

constexpr const char* kKind =
    R"({"kinds": [{"kind": "Ugokinokotoba", "comment": "c", "template": "Work/Ugokinokotoba", "tables": {}}],
        "rows": [{"id": "ugokinokotoba_test", "name": "UgokinokotobaController", "kind": "Ugokinokotoba", "title": {"text": "t", "voices": []}}]})";

struct Screen : KanaCoreBoard {
    // The shipped picture of mission 1, task 1, with verbs of a test's own.
    std::vector<WorkVerbPatternMaster> verbs{Verb(1, "あるく", "ugoki_1_1", {2, 3}), Verb(2, "ねる", "p2", {}), Verb(3, "ける", "p3", {})};
    WorkRows rows = WorkRows::Parse({{"rows.json", kKind}}, [](const std::string&) { return true; });
    // Built from a row inside rows, so rows has to be declared above it. Setup receives pointers
    // to both, and they live as long as the screen.
    WorkRowTables tables{*rows.Find("ugokinokotoba_test")};
    Controller* work = nullptr;

    Screen() {
        work = Place<Controller>("Work/Ugokinokotoba");
        // The verbs are handed over before setup, which chooses the three answers from them.
        work->UseVerbs(verbs);
        WorkMixPatternSetupData data = SetupData(1);
        data.SetRow(rows.Find("ugokinokotoba_test"), &tables);
        Await(work->SetupAsync(data));
    }
    // Choice 0 is the right verb, 1 and 2 the wrong ones, whatever places the buttons were
    // shuffled to. Each call also checks that the label shows the verb of that choice, with EXPECT
    // because a fatal ASSERT can't be used in a function that returns a value.
    Platform::Node* Button(int choice) const {
        const Platform::TextMesh* label = std::vector<Platform::TextMesh*>{work->m_correctButtonText.Get(), work->m_incorrectButtonText1.Get(),
                                                                          work->m_incorrectButtonText2.Get()}[static_cast<size_t>(choice)];
        EXPECT_EQ(label->text(), work->Choices()[static_cast<size_t>(choice)]->Text());
        return std::vector<Platform::Node*>{work->m_correctButton->GetNode(), work->m_incorrectButton1->GetNode(),
                                            work->m_incorrectButton2->GetNode()}[static_cast<size_t>(choice)];
    }
};

TEST(Ugokinokotoba, TheScreenShowsThePicturesSentenceWithItsBlankAndTheThreeVerbs) {
    Screen screen;
    EXPECT_EQ(screen.work->PictureFileName(), "ugoki_1_1");
    EXPECT_EQ(screen.work->m_sentenceText->text(), screen.verbs[0].Sentence());
    // The question text shows and the verb text is hidden until the right answer, after which the
    // two change over.
    EXPECT_TRUE(screen.work->m_questionText->GetNode()->ActiveSelf());
    EXPECT_FALSE(screen.work->m_verbText->GetNode()->ActiveSelf());
    ASSERT_NE(screen.work->Picture(), nullptr);
    EXPECT_NE(screen.work->Picture()->sprite(), nullptr);
    // Called only for the label check inside Button.
    for (int i = 0; i < 3; ++i) screen.Button(i);
    // The three buttons stand at three different places of the template's three.
    std::set<float> xs;
    // A set keeps equal values once, so two buttons in one place would leave fewer than three
    // entries.
    for (int i = 0; i < 3; ++i) xs.insert(screen.Button(i)->Position().x);
    EXPECT_EQ(xs.size(), 3u);
}

TEST(Ugokinokotoba, WrongTapsCountAMissEachWithoutBlockingAndTwoRightTapsInAFrameAnswerOnce) {
    Screen screen;
    for (int wrong : {1, 2}) {
        screen.TapNode(screen.Button(wrong));
        EXPECT_FALSE(TapBlocker::IsBlock()) << "a wrong tap never blocks taps";
    }
    // Both misses are awaited before the right tap, so the order of the recorded answers is
    // certain.
    ASSERT_TRUE(screen.UntilAnswers(2));
    EXPECT_EQ(screen.host->answers, (std::vector<bool>{false, false}));
    // Two taps on the right button before a frame passes.
    Platform::UITestInput::TapAt(KanaCoreBoard::Screen(KanaCoreBoard::At(screen.Button(0))));
    // No engine step lies between the two taps, so the second comes before any frame could have
    // reacted to the first.
    Platform::UITestInput::TapAt(KanaCoreBoard::Screen(KanaCoreBoard::At(screen.Button(0))));
    screen.engine.Step(2);
    EXPECT_TRUE(TapBlocker::IsBlock());
    ASSERT_TRUE(screen.UntilAnswers(3, 3000));
    // The further frames give a second right answer time to arrive; it would appear as a fourth
    // entry in the list.
    screen.engine.Step(300);
    EXPECT_EQ(screen.host->answers, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(screen.work->m_questionText->GetNode()->ActiveSelf());
    EXPECT_TRUE(screen.work->m_verbText->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace MyProject
