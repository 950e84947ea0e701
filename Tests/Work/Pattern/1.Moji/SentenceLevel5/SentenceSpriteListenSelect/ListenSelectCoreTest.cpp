// The listen-select screens and the clock rows on them: answer buttons hidden until their voice has been
// heard, a wrong and a right tap through the event system, the right choice against the voices, the
// rows' times and the refused rows, and shots of the answered screens.
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockListenTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Platform/Audio/AudioSource.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Utils/SpritePath.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Master/Generated/Scripts/Runtime/WorkSentenceSprite1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Master/Generated/Scripts/Runtime/WorkListen1Masters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectSources.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

constexpr const char* kPictureScreen = "Work/SentenceLevel5/ListenSelect/PictureListenSelect";
// Two different files, so a mix-up of the choices can be seen; voice i belongs to listen button i
// when a test passes the list as it stands.
const std::vector<std::string> kVoices{"clock/002_clock.ogg", "clock/006_clock.ogg"};

// Reads x alone as the sign of a button's state: 0 while it is hidden, 1 once it has fully come
// in.
float Scale(const Platform::Component* c) { return c->GetNode()->LocalScale().x; }

// Googletest builds this fixture anew for each test, so board, buttons and recorded answers do not
// carry over. The tests place a screen on the board, await its setup, then tap nodes and step the
// engine until the effect they wait for shows.
struct ListenSelect : ::testing::Test {
    ListenSelect() {
        // The listen buttons turn the music down while they speak.
        Platform::Node* global = Platform::Node::Create("Bgm");
        BgmPlayer::SetInstance(global, global->AddComponent<BgmPlayer>());
    }
    // Uses the setup overload that is told the right index, so a test knows which button is right
    // before it taps. The overload that takes a right and a wrong voice shuffles them and is
    // tested on its own below.
    SentenceSpriteListenSelectCore1Controller* ShowPicture(int correctIndex, std::vector<std::string> voices = kVoices) {
        auto* core = board.Place<SentenceSpriteListenSelectCore1Controller>(kPictureScreen);
        board.Await(core->SetupAsync(board.SetupData(), correctIndex, "いぬ", SpritePath(KanaCoreBoard::Picture("1")->SpritePath()), voices));
        return core;
    }
    // Plays listen button i to its end; true once its answer button has come in.
    bool Listen(const ListenSelectChoices& choices, size_t i) {
        // at() makes a wrong index throw instead of reading past the buttons.
        board.TapNode(choices.ListenButtons().at(i)->GetNode());
        // The loop ends as soon as the button has its full size. The limit of 900 frames, 15
        // seconds at 60 frames a second, keeps a voice that does not finish from hanging the test;
        // the return value then tells the caller.
        for (int k = 0; k < 900 && Scale(choices.AnswerButtons().at(i)) < 1.0f; ++k) board.engine.Step();
        return Scale(choices.AnswerButtons().at(i)) >= 1.0f;
    }
    // As a member the board is built before the constructor's body runs, so it already stands when
    // the music node is created there.
    KanaCoreBoard board;
};

TEST_F(ListenSelect, AnAnswerButtonShowsOnlyOnceItsVoiceIsHeardAndOnlyTheRightTapEndsTheTask) {
    SentenceSpriteListenSelectCore1Controller* core = ShowPicture(1);
    // Held by reference, so the checks below read the buttons of the live screen and not a copy
    // taken at setup.
    const ListenSelectChoices& choices = core->Choices();
    ASSERT_EQ(choices.ListenButtons().size(), 2u);
    for (const ListenButton* listen : choices.ListenButtons()) EXPECT_EQ(Scale(listen), 1.0f) << "the listen buttons come in with the task";
    for (const ButtonEvent* answer : choices.AnswerButtons()) EXPECT_EQ(Scale(answer), 0.0f);
    // Positions grow upwards here, so the greater y is the upper button.
    EXPECT_GT(choices.ListenButtons()[0]->GetNode()->Position().y, choices.ListenButtons()[1]->GetNode()->Position().y) << "choice 0 on top";

    // Button 1 is the right answer, so had the tap been taken, the host would have recorded an
    // answer within these frames or soon after; the exact list checked after the next tap would
    // show a late one.
    board.TapNode(choices.AnswerButtons()[1]->GetNode());
    board.engine.Step(30);
    EXPECT_TRUE(board.host->answers.empty()) << "a hidden answer button takes no tap";

    // The second voice is heard first, to show that a button's appearance hangs on its own voice
    // and not on how many have been played.
    ASSERT_TRUE(Listen(choices, 1));
    EXPECT_EQ(Scale(choices.AnswerButtons()[0]), 0.0f) << "hearing the second voice shows the second button only";
    ASSERT_TRUE(Listen(choices, 0));

    // Choice 0 is the wrong one, as the screen was set up with right index 1. Both answer buttons
    // are in by now, so the tap reaches it.
    board.TapNode(choices.AnswerButtons()[0]->GetNode());
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    // The board has to be free again before the next tap; one sent while the wrong answer is still
    // being handled could be lost. The extra 30 frames give the word time to show if it were going
    // to.
    ASSERT_TRUE(board.UntilFree());
    board.engine.Step(30);
    EXPECT_EQ(core->m_nameText->alpha(), 0.0f) << "a wrong tap keeps the word hidden";

    board.TapNode(choices.AnswerButtons()[1]->GetNode());
    board.engine.Step(30);
    EXPECT_GT(core->m_nameText->alpha(), 0.0f);
    EXPECT_EQ(core->m_nameText->text(), "いぬ");
    // Starts at 30 because that many frames have already been stepped since the right tap. The
    // limit of 1200 frames, 20 seconds, ends the wait if no second answer comes.
    int frames = 30;
    for (; frames < 1200 && board.host->answers.size() < 2; ++frames) board.engine.Step();
    // The whole list is compared, so the earlier false has to be still there and no further answer
    // may have slipped in between.
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    // Two waits of a second with the reading between them, at 60 frames a second.
    EXPECT_GE(frames, 120) << "Answer() came before the waits and the reading";
}

// The first form shuffles the two voices: the right index always names the right voice, and with equal
// voices the upper button is the right one.
TEST_F(ListenSelect, TheRightIndexFollowsTheRightVoiceThroughTheShuffle) {
    // Swapping the two voices between the first two cases shows that the right index follows the
    // argument and not a particular file.
    const struct {
        const char* what;
        std::string right, wrong;
    } cases[] = {{"two voices", kVoices[0], kVoices[1]}, {"two voices the other way", kVoices[1], kVoices[0]}, {"equal voices", kVoices[0], kVoices[0]}};
    for (const auto& c : cases) {
        std::set<int> rightIndexes;
        // One run shows one order, so the setup is repeated. With a fair shuffle the chance that
        // twelve runs all put the right voice on the same button is 2 / 4096, about one in two
        // thousand for each case.
        for (int run = 0; run < 12; ++run) {
            auto* core = board.Place<SentenceSpriteListenSelectCore1Controller>(kPictureScreen);
            board.Await(core->SetupAsync(board.SetupData(), "いぬ", KanaCoreBoard::Picture("1")->SpritePath(), c.right, c.wrong));
            const ListenSelectChoices& choices = core->Choices();
            ASSERT_EQ(choices.Voices().size(), 2u);
            // A choice holds a list of voices played as one answer; here each list is a single
            // file.
            EXPECT_EQ(choices.Voices().at(static_cast<size_t>(choices.RightIndex())), std::vector<std::string>{c.right}) << c.what;
            rightIndexes.insert(choices.RightIndex());
        }
        if (c.right == c.wrong) {
            // With equal voices the check above holds for either index, so the set is what proves
            // that index 0 came out in all twelve runs.
            EXPECT_EQ(rightIndexes, std::set<int>{0}) << c.what;
        } else {
            EXPECT_EQ(rightIndexes.size(), 2u) << c.what << ": the right voice stands on either button";
        }
    }
}

TEST_F(ListenSelect, TheNameColourKeepsTheHiddenAlpha) {
    SentenceSpriteListenSelectCore1Controller* core = ShowPicture(0);
    // The colour is passed with alpha 1. Taking it over whole would reveal the word before the
    // answer, so the alpha has to stay at 0 while the green value shows that the colour did
    // arrive.
    core->SetNameTextColor(Platform::Color(0.1f, 0.6f, 0.9f, 1.0f));
    EXPECT_EQ(core->m_nameText->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(core->m_nameText->color().g, 0.6f);
}

// Every shipped clock row: the hidden label reads the right time, the two times are heard apart as the
// row's source says, and the row's title is set once the screen is built.
TEST_F(ListenSelect, EachClockRowAsksTwoTimesOfItsTask) {
    // Loaded once for all rows: the rows on hours are checked against the task's own entry in this
    // table, further down.
    const auto hours = WorkClockListen1Master::LoadTableObject("Master/work_clock_listen_select_1");
    for (const char* id : {"clock_digital_listen_select_1_1", "clock_analog_listen_select_1_1", "clock_digital_listen_select_2_1",
                           "clock_analog_listen_select_2_1"}) {
        const TestSupport::ShippedWorkRow row(id);
        // The source decides how a time is voiced. Rows on minutes give the hour first and then
        // the minutes, while the others give the whole time in one voice.
        const bool onMinutes = row.Row().Is("source", "clock_minutes");
        for (int taskId : {1, 28, 50}) {
            SCOPED_TRACE(std::string(id) + " task " + std::to_string(taskId));
            // The template comes from the row, so digital and analog rows are each tested on the
            // screen they name.
            auto* work = board.Place<ListenSelectCore1Controller>(WorkPatternTemplate::PathOf(row.Row()));
            ASSERT_NE(work, nullptr);
            board.Await(work->SetupAsync(row.Attach(board.SetupData(taskId))));
            const ListenSelectChoices& choices = work->Choices();
            ASSERT_EQ(choices.Voices().size(), 2u);
            const std::vector<std::string>& right = choices.Voices()[static_cast<size_t>(choices.RightIndex())];
            // With two choices the other index is 1 - RightIndex(): 0 gives 1 and 1 gives 0. The
            // size check above has to come first for this to hold.
            const std::vector<std::string>& wrong = choices.Voices()[static_cast<size_t>(1 - choices.RightIndex())];
            EXPECT_NE(right, wrong);
            const std::string label = board.task->Find("Name")->GetComponent<Platform::TextMesh>()->text();
            if (onMinutes) {
                // The lists differ as a whole but share their first voice, so the difference has
                // to lie in what follows the hour.
                EXPECT_EQ(right.front(), wrong.front()) << "both times of one hour";
                EXPECT_TRUE(label.find("じ") != std::string::npos) << label;
            } else {
                const WorkClockListen1Master* task = nullptr;
                for (const WorkClockListen1Master& r : hours->All())
                    if (r.TaskId() == taskId) task = &r;
                ASSERT_NE(task, nullptr);
                // Compares two truths, so it fails both when a half-hour task lacks はん and when a
                // full-hour task shows it.
                EXPECT_EQ(label.find("はん") != std::string::npos, task->IsHalfHour()) << label;
                EXPECT_EQ(right.size(), 1u);
            }
            EXPECT_EQ(board.host->title.text, row.Title({}).text);
        }
    }
}

// The right and the wrong times share one picker per work scene: the five tasks of a mission never ask
// one hour or one minute twice.
TEST_F(ListenSelect, NoMissionAsksOneTimeTwice) {
    for (const char* id : {"clock_digital_listen_select_1_1", "clock_digital_listen_select_2_1"}) {
        const TestSupport::ShippedWorkRow row(id);
        for (int mission = 1; mission <= 10; ++mission) {
            // Sent once for each mission and before its first setup, so the five tasks below draw
            // within one work scene. Inside the task loop it would start a new scene for each
            // task, and the test would no longer cover repeats within a mission.
            Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
            std::set<std::string> asked;
            for (int task = 1; task <= 5; ++task) {
                auto* work = board.Place<ListenSelectCore1Controller>(WorkPatternTemplate::PathOf(row.Row()));
                // Task ids run on through the missions, five to each: mission 3, task 2 gives (3 -
                // 1) * 5 + 2 = 12.
                board.Await(work->SetupAsync(row.Attach(board.SetupData((mission - 1) * 5 + task))));
                // Minutes: the minute asked (the hour is drawn freely); hours: the time.
                const ListenSelectChoices& choices = work->Choices();
                const std::vector<std::string>& right = choices.Voices()[static_cast<size_t>(choices.RightIndex())];
                const bool onMinutes = row.Row().Is("source", "clock_minutes");
                // A time on the full hour may have the hour's voice alone, so it is entered under
                // a fixed text. Two such times in one mission then count as the same minute
                // instead of reading past the list.
                asked.insert(onMinutes ? (right.size() > 1 ? right[1] : "no minutes") : board.task->Find("Name")->GetComponent<Platform::TextMesh>()->text());
            }
            // A repeated time is not added to the set again, so one repeat among the five tasks
            // leaves four entries.
            EXPECT_EQ(asked.size(), 5u) << id << " mission " << mission;
        }
    }
}

// The sentence rows: the hidden sentence breaks its lines where the row's words part (the particle
// closing the first), a sentence-picture row is always heard against the wrong sentence it names, and a
// particle comes back within a mission only once the task's others have been asked.
TEST_F(ListenSelect, SentenceRowsBreakTheirSentenceAndKeepTheirWrongOnes) {
    // The sentence-picture rows are checked against this table: from the voice heard to its
    // pattern, and from there to the wrong pattern it names.
    const auto sprites = WorkSentenceSprite1PatternMaster::LoadTableObject("Master/work_sentence_sprite_1_pattern");
    for (const char* id : {"sentence_basic_listen_select_1_1", "particle_listen_select_1_1", "sentence_verb_listen_select_1_1",
                           "sentence_how_to_count_listen_select_1_1"}) {
        const TestSupport::ShippedWorkRow row(id);
        const bool isParticle = row.Row().Is("source", "particle");
        // One signal for each row and none between its tasks: task ids 1 to 5 are one mission, and
        // the particle check at the end relies on them sharing a scene.
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        std::vector<std::string> firstLines;
        for (int taskId = 1; taskId <= 5; ++taskId) {
            SCOPED_TRACE(std::string(id) + " task " + std::to_string(taskId));
            auto* work = board.Place<ListenSelectCore1Controller>(WorkPatternTemplate::PathOf(row.Row()));
            board.Await(work->SetupAsync(row.Attach(board.SetupData(taskId))));
            const std::string label = board.task->Find("Name")->GetComponent<Platform::TextMesh>()->text();
            EXPECT_NE(label.find('\n'), std::string::npos) << label;
            // Two spaces are how the tables part words, so a pair left in the label would be a
            // parting that was not turned into a line break or closed up.
            EXPECT_EQ(label.find("  "), std::string::npos) << label;
            // Everything before the first line break; the check for a break above is not fatal,
            // and without one the whole label would be kept.
            firstLines.push_back(label.substr(0, label.find('\n')));
            const ListenSelectChoices& choices = work->Choices();
            EXPECT_NE(choices.Voices()[0], choices.Voices()[1]);
            EXPECT_EQ(board.host->title.text, row.Title({}).text);
            // The remaining checks look voices up in the sentence-picture table, so they apply to
            // that source alone.
            if (!row.Row().Is("source", "sentence_sprite")) continue;
            const std::string& right = choices.Voices()[static_cast<size_t>(choices.RightIndex())].at(0);
            const std::string& wrong = choices.Voices()[static_cast<size_t>(1 - choices.RightIndex())].at(0);
            const WorkSentenceSprite1PatternMaster* asked = nullptr;
            // The screen does not tell which pattern it drew, so the pattern is found again by the
            // file name of the right voice.
            for (const WorkSentenceSprite1PatternMaster& r : sprites->All())
                if (r.VoiceFileName() == right) asked = &r;
            ASSERT_NE(asked, nullptr) << right;
            // The wrong voice has to be that of the pattern named by the asked one, not just any
            // other sentence's.
            EXPECT_EQ(wrong, IHasPatternIdMasterExtensionMethods::FindByPatternId(sprites->All(), asked->IncorrectPatternId())->VoiceFileName());
        }
        if (!isParticle) continue;
        // Task 1 of mission 1 asks three particles: the first three tasks end their first lines with all three.
        std::set<std::string> particles;
        // A kana takes three bytes in UTF-8, so the last three bytes are the closing particle: ねこが
        // has nine bytes, and substr(6) gives が. A first line shorter than three bytes would make
        // substr throw.
        for (size_t i = 0; i < 3; ++i) particles.insert(firstLines[i].substr(firstLines[i].size() - 3));
        EXPECT_EQ(particles.size(), 3u) << ::testing::PrintToString(firstLines);
    }
}

// The word rows: the hidden label names the picture with the right voice's word, the two voices differ,
// the title is the row's (by the picture's category where the row's titles go by case), and a colour's
// name shows in its own colour.
TEST_F(ListenSelect, WordRowsNameThePictureWithTheRightWord) {
    for (const char* id : {"verb_listen_select_1_1", "similar_name_listen_select_1_1", "shape_listen_select_1_1", "onomatopoeia_listen_select_1_1",
                           "common_sprite_listen_select_1_1", "color_listen_select_1_1", "adjective_listen_select_1_1"}) {
        const TestSupport::ShippedWorkRow row(id);
        // Sampled from the start, the middle and the end of the task ids, since each setup builds
        // a whole screen.
        for (int taskId : {1, 27, 50}) {
            SCOPED_TRACE(std::string(id) + " task " + std::to_string(taskId));
            auto* work = board.Place<ListenSelectCore1Controller>(WorkPatternTemplate::PathOf(row.Row()));
            board.Await(work->SetupAsync(row.Attach(board.SetupData(taskId))));
            const ListenSelectChoices& choices = work->Choices();
            ASSERT_EQ(choices.Voices().size(), 2u);
            EXPECT_NE(choices.Voices()[0], choices.Voices()[1]);
            const auto* label = board.task->Find("Name")->GetComponent<Platform::TextMesh>();
            EXPECT_FALSE(label->text().empty());
            // The label already holds the answer at setup, so it has to be fully transparent until
            // the right tap.
            EXPECT_EQ(label->alpha(), 0.0f);
            // A row without variants has one fixed title, which can be compared directly. With
            // variants the title depends on the drawn picture, so any of the row's own variants is
            // accepted and a foreign title still fails.
            if (row.Row().Kind().titleVariants.empty()) {
                EXPECT_EQ(board.host->title.text, row.Title({}).text);
            } else {
                bool isOneOfItsCases = false;
                for (const std::string& variant : row.Row().Kind().titleVariants) isOneOfItsCases |= board.host->title.text == row.Row().Title(variant).text;
                EXPECT_TRUE(isOneOfItsCases) << board.host->title.text;
            }
            if (!row.Row().Is("source", "color")) continue;
            const auto tasks = WorkColorListen1Master::LoadTableObject(row.Row().TablePath("tasks"));
            const WorkColorListen1Master* asked = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId);
            ASSERT_NE(asked, nullptr);
            // Stays false if none of the task's right colours has the label's name, so a label
            // naming some other colour fails as well as one in the wrong tint.
            bool coloured = false;
            for (CommonSpriteColorType type : asked->CorrectColorTypes()) {
                if (CommonSpriteColorTypeExtensionMethods::GetName(type) != label->text()) continue;
                Platform::Color own = CommonSpriteColorTypeExtensionMethods::GetColor(type);
                // The label is still hidden, and the comparison covers alpha too. With the alpha
                // of the colour itself, a correctly tinted label could fail to match.
                own.a = 0.0f;
                coloured = label->color() == own;
            }
            EXPECT_TRUE(coloured) << label->text() << " is not in its own colour";
        }
    }
}

TEST(ListenSelectClockRows, RowsWhoseDrawsCouldNotReturnOrBeHeardAreRefusedByName) {
    // The lists are the right values, then the wrong ones; for minutes the hours come first. With
    // right hours {3, 5} and wrong hours {3}, a draw of 3 as the right hour leaves no wrong hour
    // to pick, so the row has to be refused before anything is drawn.
    const struct {
        const char* why;
        // The check is wrapped in a function so that it runs inside the try below and not while
        // the table is being built.
        std::function<void()> check;
    } bad[] = {
        {"no right hours", [] { ListenSelectSources::CheckClockHours(WorkClockListen1Master(4, 2, {}, {1, 2}, false), "W: "); }},
        {"only the right hour among the wrong ones",
         [] { ListenSelectSources::CheckClockHours(WorkClockListen1Master(4, 2, {3, 5}, {3}, false), "W: "); }},
        {"an hour off the dial", [] { ListenSelectSources::CheckClockHours(WorkClockListen1Master(4, 2, {13}, {1, 2}, true), "W: "); }},
        {"no hours", [] { ListenSelectSources::CheckClockMinutes(WorkClockListen2Master(4, 2, {}, {10}, {20}), "W: "); }},
        {"a minute without a voice", [] { ListenSelectSources::CheckClockMinutes(WorkClockListen2Master(4, 2, {3}, {7}, {10, 20}), "W: "); }},
        {"only the right minute among the wrong ones",
         [] { ListenSelectSources::CheckClockMinutes(WorkClockListen2Master(4, 2, {3}, {10}, {10}), "W: "); }},
    };
    for (const auto& row : bad) {
        try {
            // Just MasterDataException counts as a refusal; an exception of another type passes
            // the catch and fails the test.
            row.check();
            ADD_FAILURE() << row.why << " was taken";
        } catch (const MasterDataException& e) {
            // rfind with start 0 can match at the very beginning alone, so this asks that the
            // message opens with the prefix handed to the check, which is where a caller puts the
            // row's name.
            EXPECT_EQ(std::string(e.what()).rfind("W: ", 0), 0u) << row.why << ": " << e.what();
        }
    }
    // The accepted counterpart to the refusals: hour 12 is on the dial, and the right minute 0 may
    // stand among the wrong ones because 30 is left to set against it.
    EXPECT_NO_THROW(ListenSelectSources::CheckClockMinutes(WorkClockListen2Master(4, 2, {12}, {0}, {0, 30}), "W: ")) << "minute 0 reads the hour";
}

TEST_F(ListenSelect, ScreenshotOfTheAnsweredScreens) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    for (const char* id : {"clock_analog_listen_select_2_1", "clock_digital_listen_select_1_1", "sentence_how_to_count_listen_select_1_1"}) {
        const TestSupport::ShippedWorkRow row(id);
        auto* work = board.Place<ListenSelectCore1Controller>(WorkPatternTemplate::PathOf(row.Row()));
        board.Await(work->SetupAsync(row.Attach(board.SetupData(12))));
        const ListenSelectChoices& choices = work->Choices();
        // Both voices are played first so that both answer buttons are in the picture and the
        // right one can take the tap, whichever side the shuffle put it on.
        ASSERT_TRUE(Listen(choices, 0));
        ASSERT_TRUE(Listen(choices, 1));
        board.TapNode(choices.AnswerButtons().at(static_cast<size_t>(choices.RightIndex()))->GetNode());
        // Lets the answer's effects get under way before the frame is read back.
        board.engine.Step(40);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(id) + ".png")).string());
        for (const ButtonEvent* answer : choices.AnswerButtons()) {
            // Converts the button's place to pixels of the 1920 by 1080 window, where y runs
            // downwards. The margins ask for x below 1770 and y between 70 and 1010; a button at x
            // = 1800 would reach 1950 and fail.
            const glm::vec2 at = KanaCoreBoard::Screen(KanaCoreBoard::At(answer->GetNode()));
            EXPECT_LT(at.x + 150, 1920) << id;
            EXPECT_GT(at.y - 70, 0) << id;
            EXPECT_LT(at.y + 70, 1080) << id;
        }
    }
    ShowPicture(0);
    // The core is fetched from the board's current task, so the reference belongs to the picture
    // screen just placed and not to the last row of the loop.
    const ListenSelectChoices& choices = board.task->GetComponent<SentenceSpriteListenSelectCore1Controller>()->Choices();
    // Choice 0 is the right one here and the only one heard, so the second answer button has not
    // been brought in when the shot is taken.
    ASSERT_TRUE(Listen(choices, 0));
    board.TapNode(choices.AnswerButtons()[0]->GetNode());
    board.engine.Step(40);
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "listen_select_picture.png").string());
}

}  // namespace
}  // namespace MyProject
