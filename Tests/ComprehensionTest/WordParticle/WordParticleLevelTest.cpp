// The particle tests' shipped level screens on a host whose voice player ends a voice only when the test
// says so: what the screen shows, what a tap plays, and that the answer waits for the voice.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleGaHaWoNiDe/Scripts/Controller/WordParticleGaHaWoNiDeLevels.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHaWaOWoEhe/Scripts/Controller/WordParticleHaWaOWoEheLevels.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;
using ComprehensionTestSupport::WithShippedRow;

// Every voice it is asked for is kept; the current one ends when End() is called, and says it lasts `length`.
class HeldVoicePlayer final : public IWorkVoicePlayer {
public:
    // The task belongs to the voice asked for last, since both PlayAsync overloads put a new
    // source in m_end. Code that awaits it stays suspended until the test calls End().
    Platform::Task<> Task() override { return m_end.GetTask(); }
    // Stopping leaves m_end pending and played as it is, so a screen that stops its voice still
    // has to wait for End().
    void Stop() override {}
    float Length() const override { return length; }
    // A list of names counts as one voice: the names are kept in order, but a single End()
    // finishes the lot.
    Platform::Task<float> PlayAsync(std::vector<std::string> names, bool) override {
        for (std::string& name : names) played.push_back(std::move(name));
        m_end = {};
        // The length comes back without waiting for the voice, so a caller that awaits only this
        // call goes on while Task() is still pending.
        co_return length;
    }
    Platform::Task<float> PlayAsync(std::string name, bool) override {
        played.push_back(std::move(name));
        // The source is renewed for each voice, so an End() given to an earlier one does not let
        // this one count as finished.
        m_end = {};
        co_return length;
    }
    void End() { m_end.TrySetResult(); }
    std::vector<std::string> played;
    // Only reported, never waited out: no engine time passes because of it. A test that wants a
    // longer voice sets it before the tap.
    float length = 1.0f;

private:
    Platform::TaskCompletionSource<> m_end;
};

// A scene that records what a screen tells it and acts on none of it. The screens get its raw
// address through the setup data, so it has to outlive them; each test destroys its screen root
// before the Board holding the host goes.
class Host final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return &voices; }
    using IComprehensionTestWorkScene::Answer;
    // Every call is appended, so a screen that answers twice shows up as two entries. The engine
    // time is taken at the call, which lets a test measure the wait since a tap or the end of a
    // voice. The callback is never run.
    Platform::Task<> Answer(R type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        answers.push_back({type, std::move(result), Platform::Time::time()});
        co_return;
    }
    void SetTitleText(const std::string& title, const std::vector<std::string>& titleVoices) override {
        titleText = title;
        // The parameter hides the member of the same name, so this-> is what makes the assignment
        // reach the field.
        this->titleVoices = titleVoices;
    }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string&) override { co_return; }
    struct Reported {
        R type;
        ComprehensionTestResultPtr result;
        double at;
    };
    // Mutable because WorkVoicePlayer() is const in the interface but has to hand out a player
    // that can be changed.
    mutable HeldVoicePlayer voices;
    std::vector<Reported> answers;
    std::string titleText;
    std::vector<std::string> titleVoices;
};

// Everything a shipped screen needs in order to run. A test builds a new one for each case, so
// played voices, answers and titles start empty; only the repeat-sentence test keeps one Board for
// all its questions, because it checks what is remembered between them.
struct Board {
    Board() {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        AssetLoaderHooks::Install();
        AssetBundleSetting::SetIsUseAssetPack(false);
        owner = Platform::Node::Create("Owner");
        owner->AddComponent<Platform::SpriteRenderer>();
        auto init = AssetBundleManager::InitializeAsync(owner->GetComponent<Platform::SpriteRenderer>());
        // The initialisation moves on only while the engine is stepped, hence the run before its
        // result is taken.
        engine.RunUntil([&] { return init.IsCompleted(); }, 100'000);
        // Taking the result brings out an exception stored in the task, so a failed start stops
        // the test here and not at some later missing asset.
        init.GetResult();
    }
    // Gives a new copy of the template on each call. The caller destroys it, and does so while the
    // Board still exists.
    Platform::Node* Shipped(const std::string& path) {
        return Platform::Instantiate(*Platform::TemplateLibrary::FromFolder(MasterTest::ShippedRoot())->GetTemplate(path));
    }
    // Members are initialised in the order declared and before the constructor's body, so the
    // shipped master root is already in force when the body starts loading.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    Host host;
};

// A snapshot of raw node pointers. They follow later changes of text, scale and colour, but the
// lists do not grow or shrink with the screen, and the pointers are good only until the root is
// destroyed.
struct Screen {
    std::vector<Platform::Node*> characters;  // the sentence, one text a character
    std::vector<Platform::Node*> buttons;
    Platform::Node* circle = nullptr;
};

// Call it after setup has completed: it picks the nodes by whether they are active, and it is
// setup that decides this.
Screen Read(Platform::Node* root) {
    Screen screen;
    screen.circle = root->Find("Core/Sentence/Circle");
    Platform::Node* sentence = root->Find("Core/Sentence");
    // The circle is a sibling of the characters and is left out, so an index here is the
    // character's place in the sentence. For "いぬが はしる" the hidden が is characters[2] and the blank
    // is characters[3].
    for (int i = 0; i < sentence->ChildCount(); ++i)
        if (sentence->GetChild(i)->ActiveSelf() && sentence->GetChild(i) != screen.circle) screen.characters.push_back(sentence->GetChild(i));
    // The false leaves out inactive buttons, so the size of the list is the number of choices on
    // offer.
    for (ChoiceButtonComponent* button : root->GetComponentsInChildren<ChoiceButtonComponent>(false)) screen.buttons.push_back(button->GetNode());
    return screen;
}

// A sentence character has its TextMesh on the node itself, while a button has it on a child named
// "Text". The node passed in must have one or the other.
std::string TextOf(Platform::Node* node) {
    if (auto* mesh = node->GetComponent<Platform::TextMesh>()) return mesh->text();
    return node->Find("Text")->GetComponent<Platform::TextMesh>()->text();
}

// The sentence as the child sees it: the hidden character is the ○ standing in its place.
std::string Shown(const Screen& screen) {
    std::string out;
    // Both conditions must hold for a ○: the character is scaled to nothing and the circle is
    // exactly where it stands. If the circle were over another character, the hidden one would
    // print its own text and the comparison would fail. For the dog sentence, い and ぬ print as
    // they are, the third gives ○, and the rest follows.
    for (Platform::Node* c : screen.characters) out += c->LocalScale().x == 0.0f && c->LocalPosition() == screen.circle->LocalPosition() ? "○" : TextOf(c);
    return out;
}

// Level 1 re-asks the dog sentence (the first particle row) with が right and を wrong, as on review.
TEST(WordParticleLevel1, TheParticleFillsTheCircleAndItsVoiceEndsBeforeTheAnswer) {
    // The delay is in seconds from the end of the voice to the answer.
    struct Case {
        int tapped;
        R type;
        double delay;
    };
    for (const Case c : {Case{0, R::CORRECT, 1.0}, Case{1, R::INCORRECT, 1.5}}) {
        SCOPED_TRACE(c.tapped);
        Board board;
        const auto table = WorkParticle1PatternMaster::LoadTableObject("Master/work_particle_1_pattern");
        const ChoiceCharacterQuestions::RowPtr<WorkParticle1PatternMaster> dog(table, &table->All().front());
        ASSERT_EQ(dog->Sentence(), "いぬが はしる");
        const ComprehensionTestWorkPatternStatus status("word_particle_ga_ha_wo_ni_de_1", WorkType::MOJI, 1, false);
        // The first field is the index of the right choice, here が at 0. With the question fixed,
        // the test does not depend on a random draw.
        const WordParticleGaHaWoNiDe::SetupData1 asked{0, dog, {"が", "を"}};
        Platform::Node* root = board.Shipped("ComprehensionTest/Controller/WordParticleGaHaWoNiDeController1");
        auto* controller = root->GetComponent<ChoiceCharacterQuestions::ChoiceCharacterController1>();
        ASSERT_NE(controller, nullptr);
        auto setup = controller->SetupAsync(WithShippedRow(ComprehensionTestWorkPatternSetupData(status, &board.host, ChoiceIndexResultDataCreator::Create(status, false, asked, 1))));
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        const Screen screen = Read(root);
        EXPECT_EQ(Shown(screen), "いぬ○ はしる");
        ASSERT_EQ(screen.buttons.size(), 2u);
        EXPECT_EQ(TextOf(screen.buttons[0]), "が");
        EXPECT_EQ(TextOf(screen.buttons[1]), "を");
        EXPECT_EQ(board.host.titleText, "<style=em>○</style> に  はいる  <style=em>ひらがな</style>を  えらんでね");
        EXPECT_EQ(board.host.titleVoices, std::vector<std::string>{"comprehension_test_header/001_comprehension_test_header.ogg"});
        EXPECT_NE(root->Find("Core/Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);

        const double tapped = Platform::Time::time();
        screen.buttons[static_cast<size_t>(c.tapped)]->GetComponent<ButtonEvent>()->Click();
        // This second tap is always on the right button. Were it let through after a wrong tap, が
        // would be the last voice played instead of を, and the check on the last voice would fail.
        screen.buttons[0]->GetComponent<ButtonEvent>()->Click();  // taps are blocked while it is judged
        // 240 steps are four seconds of engine time, far longer than either delay, with the voice
        // held open throughout. A screen that did not wait for the voice would have answered by
        // now.
        board.engine.Step(240);
        ASSERT_FALSE(board.host.voices.played.empty());
        EXPECT_EQ(board.host.voices.played.back(), *VoiceUtils::GetVoiceFileName(c.tapped == 0 ? "が" : "を")) << "the tapped particle is read, right or wrong";
        EXPECT_TRUE(board.host.answers.empty()) << "no answer while its voice plays";
        // い is 0, ぬ is 1, so the hidden particle is 2.
        Platform::Node* hidden = screen.characters[2];
        const bool right = c.type == R::CORRECT;
        EXPECT_EQ(screen.circle->ActiveSelf(), !right);
        EXPECT_EQ(hidden->LocalScale().x > 0.9f, right) << "the particle pops into the gap only when right";
        const Platform::Color color = hidden->GetComponent<Platform::TextMesh>()->color();
        // Red is judged by thresholds, not by an exact colour.
        EXPECT_EQ(color.r > 0.8f && color.g < 0.3f, right) << "and shows in red";

        const double ended = Platform::Time::time();
        board.host.voices.End();
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 600));
        // Another second is run after the first answer, so that a late second one would be seen by
        // the count below.
        board.engine.Step(60);
        ASSERT_EQ(board.host.answers.size(), 1u);
        EXPECT_EQ(board.host.answers[0].type, c.type);
        // The 0.05 s allows for a few frames of rounding: at least 0.95 s after the voice for a
        // right tap and 1.45 s for a wrong one.
        EXPECT_GE(board.host.answers[0].at - ended, c.delay - 0.05);
        // Measured from the tap, the four held seconds come on top: more than 4.9 s when right and
        // 5.4 s when wrong. A delay counted from the tap would fall short of this.
        EXPECT_GT(board.host.answers[0].at - tapped, 4.0 + c.delay - 0.1) << "the delay starts after the voice";
        // The cast gives null if the screen reports a result built over another record type, so it
        // also checks which type was reported.
        const auto result = std::dynamic_pointer_cast<const ChoiceIndexResultData<WordParticleGaHaWoNiDe::SetupData1>>(board.host.answers[0].result);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->ChoiceIndex(), c.tapped);
        // The addresses are compared, not the contents: an equal row from a table loaded again
        // would not pass.
        EXPECT_EQ(result->SetupData().m_patternMaster.get(), dog.get()) << "the very question goes into the result";
        // The blocker is reached through a static call, not through this Board, so a block left on
        // could reach into the next case.
        EXPECT_FALSE(TapBlocker::IsBlock());
        Platform::DestroyImmediate(root);
    }
}

// The sound-alike level 1 hides the kana at the "x" of the one-line sentence.
TEST(WordParticleLevel1, TheSoundAlikeSentenceHidesTheKanaAtItsPlaceholder) {
    Board board;
    const auto table = WorkCorrectHiragana1PatternMaster::LoadTableObject("Master/work_correct_hiragana_1_pattern");
    const WorkCorrectHiragana1PatternMaster* sound = nullptr;
    for (const WorkCorrectHiragana1PatternMaster& row : *table)
        if (row.Correct() == "は" && row.Incorrect() == "わ") sound = &row;
    ASSERT_NE(sound, nullptr);
    const ChoiceCharacterQuestions::RowPtr<WorkCorrectHiragana1PatternMaster> row(table, sound);
    const ComprehensionTestWorkPatternStatus status("word_particle_ha_wa_o_wo_ehe_1", WorkType::MOJI, 1, false);
    // The right kana stands second here, index 1, where the particle test above has it first.
    const WordParticleHaWaOWoEhe::SetupData1 asked{1, row, {"わ", "は"}};
    Platform::Node* root = board.Shipped("ComprehensionTest/Controller/WordParticleHaWaOWoEheController1");
    auto* controller = root->GetComponent<ChoiceCharacterQuestions::ChoiceCharacterController1>();
    ASSERT_NE(controller, nullptr);
    auto setup = controller->SetupAsync(WithShippedRow(ComprehensionTestWorkPatternSetupData(status, &board.host, ChoiceIndexResultDataCreator::Create(status, false, asked, 0))));
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    setup.GetResult();
    const Screen screen = Read(root);
    std::string expected = row->Sentence();
    // The one-byte "x" gives way to the three UTF-8 bytes of ○. A sentence without an "x" would
    // make replace throw std::out_of_range, so the test cannot pass on such a row.
    expected.replace(expected.find('x'), 1, "○");
    EXPECT_EQ(Shown(screen), expected);
    ASSERT_EQ(screen.buttons.size(), 2u);
    EXPECT_EQ(TextOf(screen.buttons[1]), "は");
    Platform::DestroyImmediate(root);
}


// Wraps a fixed record as the result to ask again, so the screen shows just this question. The
// host's address goes into the data, so the host has to outlive the screen.
template <class Record>
ComprehensionTestWorkPatternSetupData Asked(const ComprehensionTestWorkPatternStatus& status, Host& host, const Record& record) {
    return WithShippedRow(ComprehensionTestWorkPatternSetupData(status, &host, ChoiceIndexResultDataCreator::Create(status, false, record, 0)));
}

// The order is that of the component search, and the tests rely on it matching the order of the
// choices in the record.
std::vector<Platform::Node*> ActiveButtons(Platform::Node* root) {
    std::vector<Platform::Node*> out;
    for (ChoiceButtonComponent* button : root->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
    return out;
}

// One screen class plays both tables (level 2 the sentence tests' column, drawn by the family's drawer), told
// which by the level row: a row naming the other table than the template's drawer reads is refused, naming
// the level, before anything is drawn.
TEST(WordParticleLevels, ARowWhoseSentencesTheDrawerDoesNotReadIsRefusedNamingTheLevel) {
    struct Case {
        const char* templatePath;
        const char* rowOf;
    };
    // The pairs are crossed, each family's template with a row of the other, and cover two kinds
    // of screen: the sentence column of level 2 and the characters of level 4.
    for (const Case c : {Case{"ComprehensionTest/Controller/WordParticleGaHaWoNiDeController2", "word_particle_ha_wa_o_wo_ehe_2"},
                         Case{"ComprehensionTest/Controller/WordParticleHaWaOWoEheController4", "word_particle_ga_ha_wo_ni_de_4"}}) {
        SCOPED_TRACE(c.templatePath);
        Board board;
        Platform::Node* root = board.Shipped(c.templatePath);
        // The two templates carry different controller classes, so the test goes through the
        // interface they share. The cast gives null if the component found is not such a
        // controller.
        auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
        ASSERT_NE(controller, nullptr);
        const ComprehensionTestWorkPatternStatus status(c.rowOf, WorkType::MOJI, 1, false);
        // With no earlier result to ask again, setup has to draw a question, and so has to go to
        // the drawer's table.
        auto setup = controller->SetupAsync(WithShippedRow(ComprehensionTestWorkPatternSetupData(status, &board.host, nullptr)));
        // A task that ended in an exception is completed too, so this holds for the refusal; the
        // exception comes out only at GetResult().
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        try {
            setup.GetResult();
            // ADD_FAILURE records the failure and goes on, so the root is still destroyed below.
            ADD_FAILURE() << "set up over the other table";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.rowOf), std::string::npos) << e.what();
        }
        // The title stands for the rest of the screen: had setup got as far as SetTitleText before
        // it threw, the text would not be empty.
        EXPECT_TRUE(board.host.titleText.empty()) << "nothing shown";
        Platform::DestroyImmediate(root);
    }
}

// Each question is a new copy of the level's template whose drawer reads the tables again, and what is
// read between questions (here the same table, held) takes the place the last one's rows had; the run must
// still know the sentences it drew. Level 1 asks が and を, five sentences each: ten questions ask every
// sentence once.
TEST(WordParticleLevels, NoSentenceComesAgainBeforeEverySentenceOfItsParticleHasCome) {
    Board board;
    const ComprehensionTestWorkPatternStatus status("word_particle_ga_ha_wo_ni_de_1", WorkType::MOJI, 1, false);
    // Holding the tables keeps their memory in use, so the next drawer's rows cannot land at those
    // addresses. A record of drawn sentences kept by row address would therefore lose track, and a
    // repeat would show.
    std::vector<std::shared_ptr<const MasterTableObject<WorkParticle1PatternMaster>>> readBetween;
    std::set<std::string> asked;
    for (int question = 0; question < 10; ++question) {
        Platform::Node* root = board.Shipped("ComprehensionTest/Controller/WordParticleGaHaWoNiDeController1");
        auto* drawer = root->GetComponentInChildren<ChoiceCharacterQuestions::SetupDataCreator<WorkParticle1PatternMaster>>();
        ASSERT_NE(drawer, nullptr);
        // The drawer is asked directly, without setting up the screen. The sentence is copied into
        // a string because the row may not outlive the root destroyed below.
        const std::string sentence = drawer->Get().Create1(ComprehensionTestWorkPatternSetupData(status, &board.host, nullptr)).m_patternMaster->Sentence();
        // insert gives false in second when the text is already in the set. Comparing text and not
        // pointers matters, since the same sentence may lie at a new address for each question.
        EXPECT_TRUE(asked.insert(sentence).second) << "question " << question << ": " << sentence;
        Platform::DestroyImmediate(root);
        // Loaded after the root is gone, so that the new table can take over the memory just
        // released.
        readBetween.push_back(WorkParticle1PatternMaster::LoadTableObject("Master/work_particle_1_pattern"));
    }
}

// Level 2 on the column standing on its button: the right sentence turns red and is read before the answer; a
// wrong one gets neither.
TEST(WordParticleLevel2, OnlyTheRightSentenceTurnsRedAndIsRead) {
    for (const int tapped : {0, 1}) {
        SCOPED_TRACE(tapped);
        Board board;
        const auto table = WorkParticle1PatternMaster::LoadTableObject("Master/work_particle_1_pattern");
        const ChoiceCharacterQuestions::RowPtr<WorkParticle1PatternMaster> dog(table, &table->All().front());
        const ComprehensionTestWorkPatternStatus status("word_particle_ga_ha_wo_ni_de_2", WorkType::MOJI, 1, false);
        Platform::Node* root = board.Shipped("ComprehensionTest/Controller/WordParticleGaHaWoNiDeController2");
        auto* controller = root->GetComponent<SentenceColumnController>();
        ASSERT_NE(controller, nullptr);
        auto setup = controller->SetupAsync(Asked(status, board.host, WordParticleGaHaWoNiDe::SetupData1{0, dog, {"が", "を"}}));
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        EXPECT_EQ(board.host.titleVoices, std::vector<std::string>{"comprehension_test_header/017_comprehension_test_header.ogg"});
        const std::vector<Platform::Node*> buttons = ActiveButtons(root);
        ASSERT_EQ(buttons.size(), 2u);
        // The row has one blank in "いぬが はしる" and the button shows two. The particle is marked by a
        // colour tag inside the text, in the wrong sentence as well as in the right one.
        EXPECT_EQ(TextOf(buttons[0]), "いぬ<color=#ff0000>が</color>  はしる");
        EXPECT_EQ(TextOf(buttons[1]), "いぬ<color=#ff0000>を</color>  はしる");

        // Three seconds set the two cases well apart: a right answer has to take longer than the
        // voice, while a wrong one comes in under two seconds.
        board.host.voices.length = 3.0f;
        const double start = Platform::Time::time();
        buttons[static_cast<size_t>(tapped)]->GetComponent<ButtonEvent>()->Click();
        // Half a second is enough for the voice and the colour to start, and too short for either
        // answer to arrive.
        board.engine.Step(30);
        const bool right = tapped == 0;
        // The whole list is compared, so a voice played during setup would fail this too.
        EXPECT_EQ(board.host.voices.played, right ? std::vector<std::string>{dog->VoiceFileName()} : std::vector<std::string>{});
        // Looks at the right sentence's button in both cases: after a wrong tap its tags must
        // still be there.
        EXPECT_EQ(TextOf(buttons[0]).find("<color=") == std::string::npos, right) << "tags stripped only for a right answer";
        const Platform::Color color = buttons[static_cast<size_t>(tapped)]->Find("Text")->GetComponent<Platform::TextMesh>()->color();
        EXPECT_EQ(color.r > 0.8f && color.g < 0.3f, right);
        // End() is never called in this test, so the answer has to come from the reported length;
        // a screen waiting on Task() would never answer.
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 600));
        // Right: the characters hop for the sentence's length, then 1 s; wrong: 1.5 s at once.
        const double took = board.host.answers[0].at - start;
        if (right) EXPECT_GE(took, 3.0 + 1.0 - 0.1);
        else EXPECT_LT(took, 2.0);
        EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
        Platform::DestroyImmediate(root);
    }
}

// Level 4: a wrong particle of two characters is found by a tap on either; the blank takes no tap.
TEST(WordParticleLevel4, EveryCharacterOfTheWrongParticleIsTheAnswer) {
    struct Case {
        int tapped;
        R type;
    };
    // 2 and 3 are the two characters of the wrong particle; 0 lies before it and 5 is the first
    // character after the blank.
    for (const Case c : {Case{2, R::CORRECT}, Case{3, R::CORRECT}, Case{0, R::INCORRECT}, Case{5, R::INCORRECT}}) {
        SCOPED_TRACE(c.tapped);
        Board board;
        const auto table = WorkParticle1PatternMaster::LoadTableObject("Master/work_particle_1_pattern");
        const ChoiceCharacterQuestions::RowPtr<WorkParticle1PatternMaster> dog(table, &table->All().front());
        const ComprehensionTestWorkPatternStatus status("word_particle_ga_ha_wo_ni_de_4", WorkType::MOJI, 1, false);
        // The wrong particle から starts at index 2 and is 2 long, so it covers 2 and 3 and ends
        // before 4, the blank. It stands where the row's own sentence has が.
        const WordParticleGaHaWoNiDe::SetupData4 asked{2, {"い", "ぬ", "か", "ら", " ", "は", "し", "る"}, dog, 2};
        Platform::Node* root = board.Shipped("ComprehensionTest/Controller/WordParticleGaHaWoNiDeController4");
        auto* controller = root->GetComponent<ChoiceCharacterQuestions::ChoiceCharacterController4>();
        ASSERT_NE(controller, nullptr);
        auto setup = controller->SetupAsync(Asked(status, board.host, asked));
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        const std::vector<ChoiceButtonComponent*>& buttons = controller->Buttons();
        // The blank counts as one of the eight, so a button's index is also its character's index
        // in the record.
        ASSERT_EQ(buttons.size(), 8u);
        EXPECT_FALSE(buttons[4]->GetNode()->ActiveSelf()) << "the blank keeps its slot, inactive";
        EXPECT_NE(buttons[3]->GetNode()->LocalPosition().x, buttons[5]->GetNode()->LocalPosition().x);
        EXPECT_EQ(board.host.titleVoices, std::vector<std::string>{"comprehension_test_header/006_comprehension_test_header.ogg"});

        buttons[static_cast<size_t>(c.tapped)]->GetNode()->GetComponent<ButtonEvent>()->Click();
        board.engine.Step(30);
        // Not every character need have a voice file; where there is none, the screen has nothing
        // to wait for and these two checks are skipped.
        if (const auto voice = VoiceUtils::GetVoiceFileName(asked.m_choiceCharacters[static_cast<size_t>(c.tapped)])) {
            EXPECT_EQ(board.host.voices.played, std::vector<std::string>{*voice}) << "the tapped character is read, right or wrong";
            EXPECT_TRUE(board.host.answers.empty());
        }
        board.host.voices.End();
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 600));
        EXPECT_EQ(board.host.answers[0].type, c.type);
        const auto result = std::dynamic_pointer_cast<const ChoiceIndexResultData<WordParticleGaHaWoNiDe::SetupData4>>(board.host.answers[0].result);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->ChoiceIndex(), c.tapped);
        Platform::DestroyImmediate(root);
    }
}

// Level 4 over a wrong particle of two characters: the forced wrong result never names one of its
// characters (the screen would judge that tap right), and a right tap reds both of them.
TEST(WordParticleLevel4, AForcedWrongResultFallsOutsideATwoCharacterParticleAndARightTapRedsAllOfIt) {
    const ComprehensionTestWorkPatternStatus status("word_particle_ga_ha_wo_ni_de_4", WorkType::MOJI, 1, false);
    // The forced wrong index is drawn at random, so one run proves little. If 3 could come up one
    // time in seven, forty seeds would miss it with a chance of about 0.2 percent.
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        Board board;
        // Seeded just before setup, so that a failing seed named in the trace gives the same draws
        // again.
        Sorvel::RandomUtils::InitState(seed);
        const auto table = WorkParticle1PatternMaster::LoadTableObject("Master/work_particle_1_pattern");
        const ChoiceCharacterQuestions::RowPtr<WorkParticle1PatternMaster> dog(table, &table->All().front());
        const WordParticleGaHaWoNiDe::SetupData4 asked{2, {"い", "ぬ", "か", "ら", " ", "は", "し", "る"}, dog, 2};
        Platform::Node* root = board.Shipped("ComprehensionTest/Controller/WordParticleGaHaWoNiDeController4");
        auto* controller = root->GetComponent<ChoiceCharacterQuestions::ChoiceCharacterController4>();
        ASSERT_NE(controller, nullptr);
        auto setup = controller->SetupAsync(Asked(status, board.host, asked));
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        const ComprehensionTestWorkPatternSetupReturnData forced = setup.GetResult();
        const auto right = std::dynamic_pointer_cast<const ChoiceIndexResultData<WordParticleGaHaWoNiDe::SetupData4>>(forced.ForceCorrectData());
        const auto wrong = std::dynamic_pointer_cast<const ChoiceIndexResultData<WordParticleGaHaWoNiDe::SetupData4>>(forced.ForceIncorrectData());
        ASSERT_NE(right, nullptr);
        ASSERT_NE(wrong, nullptr);
        EXPECT_EQ(right->ChoiceIndex(), 2);
        // The particle covers 2 and 3, so an index has to be below 2 or above 3. Ruling out only
        // the stored index 2 would still let 3 through.
        EXPECT_TRUE(wrong->ChoiceIndex() < 2 || wrong->ChoiceIndex() > 3) << wrong->ChoiceIndex();
        // The forced results are checked for every seed; the tap is played only once, with the
        // first.
        if (seed == 0) {
            const std::vector<ChoiceButtonComponent*>& buttons = controller->Buttons();
            const auto colour = [&](size_t i) { return TweenSearch::First<SetColorComponent>(buttons[i], false)->GetColor(); };
            // Taken before the tap, from a character outside the particle, as the colour to
            // compare with.
            const Platform::Color plain = colour(0);
            // The tap is on the second character, so the red on index 2 must come from the
            // particle's whole span and not from the tap itself.
            buttons[3]->GetNode()->GetComponent<ButtonEvent>()->Click();
            board.engine.Step(30);
            EXPECT_NE(colour(3), plain) << "the tapped character turns red";
            EXPECT_EQ(colour(2), colour(3)) << "and so does the other character of the particle";
            EXPECT_EQ(colour(5), plain);
            // The voice is ended and the answer awaited so that the tap has run its course before
            // the screen is destroyed.
            board.host.voices.End();
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 600));
        }
        Platform::DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace MyProject
