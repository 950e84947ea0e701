// The kana tracing works on their shipped rows and templates: the kana of the task id, the pictures or
// the word each rule picks, the rows' titles, the katakana's reading button, one right answer once the
// kana is traced, and missions that only name kana the picture table gives a word for.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/Trace/SplineGroupTemplateUtils.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/TraceKana/TraceKanaController.h"
#include "Work/Scripts/Pattern/1.Moji/TraceKana/TraceKanaPictures.h"
#include "Work/Scripts/Pattern/1.Moji/TraceKana/TraceKanaSampleController.h"
#include "Work/Scripts/Pattern/1.Moji/TraceKana/TraceKanaWordController.h"

namespace MyProject {
namespace {

using TraceKana::TraceKanaController;
using TraceKana::TraceKanaSampleController;
using TraceKana::TraceKanaWordController;
namespace Pictures = TraceKana::TraceKanaPictures;

// A kana without a voice file gives an empty name instead of an exception, so a missing voice
// shows up as a failed comparison.
std::string KanaVoice(const std::string& kana) { return VoiceUtils::GetVoiceFileName(kana).value_or(""); }

// A kana board bound to one shipped row, so that the work under test and the title it is compared
// with come from the same row.
struct Board : KanaCoreTest::KanaCoreBoard {
    explicit Board(const std::string& patternId) : row(patternId) {}
    template <class T>
    T* Setup(const char* screen, int taskId) {
        // Places the screen, attaches the shipped row to the task's data and waits for the setup,
        // so the work returned is ready to be traced. A setup that is expected to fail has to be
        // started by hand instead.
        auto* work = Place<T>(screen);
        Await(work->SetupAsync(row.Attach(SetupData(taskId))));
        return work;
    }
    // Gives the raw text of each button's label, colour markup included, which is what lets a test
    // see that the kana is in red.
    std::vector<std::string> Labels(const TraceKanaController& work) const {
        std::vector<std::string> labels;
        for (SpriteButton* b : work.m_coreController->SpriteButtons())
            labels.push_back(b->GetNode()->GetComponentInChildren<Platform::TextMesh>()->text());
        return labels;
    }
    TestSupport::ShippedWorkRow row;
};

TEST(TraceKanaWorks, TheHiraganaWorksFirstTaskShowsWordsBeginningWithItInRedUnderItsTitleAndAnswersOnceTraced) {
    Board board("trace_hiragana_1_1");
    auto* work = board.Setup<TraceKanaController>("Work/TraceKana", 1);
    EXPECT_EQ(board.host->title.text, board.row.Title({{"kana", "あ", KanaVoice("あ")}}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, board.row.Title({}).voices);
    const std::vector<std::string> labels = board.Labels(*work);
    ASSERT_EQ(labels.size(), 3u) << "あ has pictures enough";
    const std::string red = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, "あ");
    std::set<std::string> names;
    for (const std::string& label : labels) {
        // Searching backwards from position 0 can only match at the very start, so this reads as
        // "starts with".
        EXPECT_EQ(label.rfind(red, 0), 0u) << label << ": begins with あ, in red";
        names.insert(label);
    }
    // A set drops equal labels, so the sizes agree only when no word is shown twice.
    EXPECT_EQ(names.size(), labels.size()) << "three different words";
    EXPECT_FALSE(work->m_hiraganaButton->GetNode()->ActiveSelf()) << "the hiragana work has no reading button";

    auto& renderer = *work->m_coreController->m_traceComponent->m_splineGroupRenderer;
    const auto& strokes = renderer.GetSplineGroup()->PointsList();
    ASSERT_EQ(strokes.size(), 3u) << "あ has three strokes";
    // The bound s + 1 < size leaves the last stroke out: of three strokes, 0 and 1 are followed
    // here. The steps after the loop give a premature answer time to appear.
    for (size_t s = 0; s + 1 < strokes.size(); ++s) SplineFigureTest::FollowWithFinger(board.engine, renderer.GetNode(), strokes[s]);
    board.engine.Step(120);
    EXPECT_TRUE(board.host->answers.empty()) << "no answer before the last stroke";
    SplineFigureTest::FollowWithFinger(board.engine, renderer.GetNode(), strokes.back());
    ASSERT_TRUE(board.UntilAnswers(1));
    // More steps after the first answer, so that a second one would be caught by the comparison
    // with a list of exactly one.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(TraceKanaWorks, TheTaskIdNumbersTheKanaOfTheRowsScript) {
    // Both ends of the numbering are covered: 1 is あ or ア and 46 is ん or ン.
    struct Case { const char* patternId; int taskId; const char* kana; };
    for (const Case c : {Case{"trace_hiragana_1_1", 46, "ん"}, Case{"trace_katakana_1_1", 1, "ア"}, Case{"trace_katakana_1_1", 46, "ン"},
                         Case{"trace_hiragana_sample_1_1", 46, "ん"}, Case{"trace_katakana_sample_1_1", 1, "ア"}}) {
        SCOPED_TRACE(std::string(c.patternId) + " " + std::to_string(c.taskId));
        Board board(c.patternId);
        // The pattern id decides which screen and controller are opened; both keep their renderer
        // in the same place under the core, so one pointer serves for either.
        const bool sample = std::string(c.patternId).find("sample") != std::string::npos;
        const SplineGroup::SplineGroupRenderer* renderer =
            sample ? board.Setup<TraceKanaSampleController>("Work/TraceKanaSample", c.taskId)->m_coreController->m_traceComponent->m_splineGroupRenderer.Get()
                   : board.Setup<TraceKanaController>("Work/TraceKana", c.taskId)->m_coreController->m_traceComponent->m_splineGroupRenderer.Get();
        // The field traces the kana's own template.
        const auto expected = Platform::Resources::Load<Platform::TemplateAsset>(
            SplineGroupTemplateUtils::GetTemplatePath(c.kana).substr(0, SplineGroupTemplateUtils::GetTemplatePath(c.kana).size() - Platform::kTemplateExtension.size()));
        // The template path comes with its extension, while the load is given the path without it,
        // so the extension's length is cut off the end.
        ASSERT_NE(expected, nullptr);
        // Only the number of splines is compared, not their shape; the title below is what ties
        // the field to the exact kana.
        EXPECT_EQ(renderer->GetSplineGroup()->NumberOfSplines(), Platform::Instantiate(*expected, nullptr)->GetComponentInChildren<SplineGroup::SplineGroup>()->NumberOfSplines());
        EXPECT_EQ(board.host->title.text, board.row.Title({{"kana", c.kana, KanaVoice(c.kana)}}).text);
        EXPECT_EQ(board.host->title.voiceFileNames, board.row.Title({{"kana", c.kana, KanaVoice(c.kana)}}).voices);
    }
}

TEST(TraceKanaWorks, AKatakanaWithoutPicturesOffersItsReadingWhichReadsTheKanaAndHopsOnceTraced) {
    // The case rests on the picture table: if ヲ were given a picture, the button would have no
    // reason to show, and this says so before anything else fails.
    ASSERT_TRUE(Pictures::KatakanaCandidates("ヲ").empty()) << "the fixture needs a katakana without pictures";
    Board board("trace_katakana_1_1");
    // Task 45 is を in hiragana and ヲ in katakana, the last but one of the 46.
    auto* work = board.Setup<TraceKanaController>("Work/TraceKana", 45);
    EXPECT_TRUE(work->m_coreController->SpriteButtons().empty());
    ASSERT_TRUE(work->m_hiraganaButton->GetNode()->ActiveSelf());
    EXPECT_EQ(work->m_hiraganaText->text(), "を");
    EXPECT_EQ(board.host->title.voiceFileNames.size(), 2u) << "the kana, then the rest of the sentence";
    // Only the growth of the count matters, since the setup may already have stopped a voice.
    const int stops = board.host->stops;
    ASSERT_TRUE(work->m_hiraganaButton->Click());
    EXPECT_GT(board.host->stops, stops) << "the title voice stops for the kana's";
    // The resting place is copied before the trace, because the hop moves this same node.
    const glm::vec3 rest = work->m_hiraganaButton->GetNode()->LocalPosition();
    SplineFigureTest::TraceEveryStroke(board.engine, *work->m_coreController->m_traceComponent->m_splineGroupRenderer);
    // Three steps are enough for the button to have left its place and few enough to look while it
    // is still on the way.
    board.engine.Step(3);
    EXPECT_NE(work->m_hiraganaButton->GetNode()->LocalPosition(), rest) << "the button hops";
    ASSERT_TRUE(board.UntilAnswers(1));

    // With pictures the button stays hidden.
    Board other("trace_katakana_1_1");
    // The opposite case on a board of its own: task 1, ア, has pictures.
    auto* withPictures = other.Setup<TraceKanaController>("Work/TraceKana", 1);
    EXPECT_FALSE(withPictures->m_coreController->SpriteButtons().empty());
    EXPECT_FALSE(withPictures->m_hiraganaButton->GetNode()->ActiveSelf());
}

TEST(TraceKanaWorks, EachWordWorkTracesAWordOfItsRule) {
    // The kana is written out beside the task id, so the numbering is checked together with the
    // rule: 9 is け and 6 is カ.
    struct Case { const char* patternId; int taskId; const char* kana; bool isKatakana; };
    for (const Case c : {Case{"trace_hiragana_word_1_1", 1, "あ", false}, Case{"trace_hiragana_word_1_1", 9, "け", false},
                         Case{"trace_katakana_word_1_1", 6, "カ", true}, Case{"trace_katakana_word_1_1", 2, "イ", true}}) {
        SCOPED_TRACE(std::string(c.patternId) + " " + c.kana);
        Board board(c.patternId);
        auto* work = board.Setup<TraceKanaWordController>("Work/TraceKanaWord", c.taskId);
        EXPECT_EQ(board.host->title.text, board.row.Title({}).text);
        const std::vector<std::string>& word = work->m_coreController->Characters();
        // The core holds the word as separate characters; they are joined again to be compared
        // with whole names.
        std::string text;
        for (const std::string& ch : word) text += ch;
        // Which word the work takes is left open: any candidate of the rule for this kana is
        // accepted.
        const auto candidates = c.isKatakana ? Pictures::KatakanaWordCandidates(c.kana) : Pictures::HiraganaWordCandidates(c.kana);
        bool found = false;
        // The name is asked for in the script of the work, because the same picture has a hiragana
        // and a katakana form.
        for (const CommonSpriteMaster* p : candidates) found = found || p->GetName(c.isKatakana) == text;
        EXPECT_TRUE(found) << text;
        // The kana may stand anywhere in the word, not only at its start.
        EXPECT_NE(text.find(c.kana), std::string::npos);
    }
}

TEST(TraceKanaWorks, TheWordRulesKeepShortNamesOnly) {
    // Rule B: any usable name of at most four characters; rule C: the shortest katakana names only.
    for (int n = 1; n <= 46; ++n) {
        const std::string hiragana = HiraganaUtils::GetHiraganaByNumber(n);
        for (const CommonSpriteMaster* p : Pictures::HiraganaWordCandidates(hiragana)) EXPECT_LE(p->GetNameCharacters(false).size(), 4u) << p->Name();
        const auto katakana = Pictures::KatakanaWordCandidates(KatakanaUtils::GetKatakanaByNumber(n));
        // A set of the lengths holds one entry when all names are equally long, whatever that
        // length is, and none when there are no candidates. Hence the bound of at most one.
        std::set<size_t> lengths;
        for (const CommonSpriteMaster* p : katakana) lengths.insert(p->GetNameCharacters(false).size());
        EXPECT_LE(lengths.size(), 1u) << "one length for " << KatakanaUtils::GetKatakanaByNumber(n);
    }
    // カ: the one-character word か is the shortest of all.
    const auto ka = Pictures::KatakanaWordCandidates("カ");
    // Without this an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(ka.empty());
    for (const CommonSpriteMaster* p : ka) EXPECT_EQ(p->GetNameCharacters(false).size(), 1u);
}

TEST(TraceKanaWorks, TheWordWorksMissionsNameOnlyKanaWithAWordAndNeverWo) {
    struct Case { const char* workId; bool isKatakana; };
    for (const Case c : {Case{"trace_hiragana_word_1", false}, Case{"trace_katakana_word_1", true}}) {
        SCOPED_TRACE(c.workId);
        std::map<int, int> tasksPerMission;
        for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) {
            // The mission table holds the rows of every work, so those of other works are skipped
            // before counting.
            if (mission.WorkId() != c.workId) continue;
            // Each row is one task, so the count per mission number gives the mission's length.
            ++tasksPerMission[mission.MissionNumber()];
            const int id = mission.TaskId();
            EXPECT_NE(id, 45) << "を and ヲ have no word";
            // The id is turned into a kana just below, so a number outside 1 to 46 stops the test
            // before that.
            ASSERT_TRUE(id >= 1 && id <= 46) << id;
            const auto candidates = c.isKatakana ? Pictures::KatakanaWordCandidates(KatakanaUtils::GetKatakanaByNumber(id))
                                                 : Pictures::HiraganaWordCandidates(HiraganaUtils::GetHiraganaByNumber(id));
            EXPECT_FALSE(candidates.empty()) << "task " << id << " has no word to trace";
        }
        // Also catches a work id that matches no row: the map would be empty and the loop below
        // would check nothing. Ten missions of five make 50 tasks for each work.
        ASSERT_EQ(tasksPerMission.size(), 10u);
        for (const auto& [mission, count] : tasksPerMission) EXPECT_EQ(count, 5) << "mission " << mission;
    }
}

TEST(TraceKanaWorks, AKanaWithoutAWordFailsTheWordWorksSetup) {
    // The failure expected below depends on を having no candidate, so that is made sure of first.
    ASSERT_TRUE(Pictures::HiraganaWordCandidates("を").empty());
    Board board("trace_hiragana_word_1_1");
    auto* work = board.Place<TraceKanaWordController>("Work/TraceKanaWord");
    // The setup is started by hand and kept, so that its exception can be looked at. Finish only
    // tells that it has ended; the exception comes out when the result is asked for.
    auto setup = work->SetupAsync(board.row.Attach(board.SetupData(45)));
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_ANY_THROW(setup.GetResult());
}

// The works rendered headless at 1920 x 1080 mid-trace, written to $MYPROJECT_WORK_SHOTS to be looked at;
// each shot checks that its field and its pictures or word were drawn.
TEST(TraceKanaWorksScreenshot, EachWorkDrawsItsFieldAndItsPicturesOrWord) {
    struct Shot {
        const char* file;
        const char* patternId;
        // Plays the work up to the moment of the picture and returns the nodes that must be
        // visible in it.
        std::function<std::vector<Platform::Node*>(Board&)> play;
    };
    // Follows the first stroke only, which leaves the rest of the field open and shows the work
    // half traced.
    auto firstStroke = [](Board& b, SplineGroup::SplineGroupRenderer& renderer) {
        SplineFigureTest::FollowWithFinger(b.engine, renderer.GetNode(), renderer.GetSplineGroup()->PointsList().front());
    };
    const std::vector<Shot> shots{
        {"trace_hiragana_a.png", "trace_hiragana_1_1",
         [&](Board& b) {
             auto* work = b.Setup<TraceKanaController>("Work/TraceKana", 1);
             firstStroke(b, *work->m_coreController->m_traceComponent->m_splineGroupRenderer);
             std::vector<Platform::Node*> shown{work->m_coreController->m_traceComponent->GetNode()};
             // Every picture button is added, so one that fails to draw is reported by its own
             // place in the list.
             for (SpriteButton* button : work->m_coreController->SpriteButtons()) shown.push_back(button->GetNode());
             return shown;
         }},
        {"trace_katakana_wo_reading.png", "trace_katakana_1_1",
         [](Board& b) {
             // Nothing is traced here; the shot is about the reading on the button, which this
             // kana shows in place of pictures.
             auto* work = b.Setup<TraceKanaController>("Work/TraceKana", 45);
             return std::vector<Platform::Node*>{work->m_hiraganaText->GetNode()};
         }},
        {"trace_katakana_sample_ka.png", "trace_katakana_sample_1_1",
         [&](Board& b) {
             auto* work = b.Setup<TraceKanaSampleController>("Work/TraceKanaSample", 6);
             firstStroke(b, *work->m_coreController->m_traceComponent->m_splineGroupRenderer);
             return std::vector<Platform::Node*>{work->m_coreController->m_traceComponent->GetNode()};
         }},
        {"trace_hiragana_word_second.png", "trace_hiragana_word_1_1",
         [](Board& b) {
             auto* work = b.Setup<TraceKanaWordController>("Work/TraceKanaWord", 2);
             auto* core = work->m_coreController.Get();
             // Finishes the whole first character, then steps on so that the second one's field
             // can take its place.
             SplineFigureTest::TraceEveryStroke(b.engine, *core->m_traceObject->Instance()->m_splineGroupRenderer);
             b.engine.Step(60);
             // The trace object's instance is asked for again after the steps, because the field
             // now shown belongs to the next character and is not the one traced above.
             return std::vector<Platform::Node*>{core->m_spriteButton->GetNode(), core->m_wordText->GetNode(), core->m_traceObject->Instance()->GetNode()};
         }},
    };
    AppSettings::Load(R"({"strokeData": {"host": ""}})");  // no upload
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    for (const Shot& s : shots) {
        // Each shot has a window of its own. It is declared before the board, so it is destroyed
        // after it and outlives everything the board draws.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        Board board(s.patternId);
        const std::vector<Platform::Node*> shown = s.play(board);
        // One more step, so that what the play changed last is drawn before the frame is read
        // back.
        board.engine.Step();
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((folder / s.file).string());
        // A node counts as drawn when the measure around it exceeds 200. The item number is its
        // place in the list returned by the play function.
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_GT(KanaCoreTest::KanaCoreBoard::DrawnAround(shot, shown[i]), 200) << s.file << " item " << i;
    }
    // The settings are shared by the whole process, so the ones loaded above are dropped again for
    // the tests that follow.
    AppSettings::Reset();
}

}  // namespace
}  // namespace MyProject
