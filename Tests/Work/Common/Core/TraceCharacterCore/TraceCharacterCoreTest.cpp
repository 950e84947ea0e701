// The character tracing core on its shipped screen: the pictures and their red kana, the caller's
// hooks, the voiced-mark shift, and one right answer after the last stroke with taps blocked.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Support/TempFolder.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Core/TraceCharacterCore/TraceCharacterCoreController.h"

namespace MyProject {
namespace {

using TraceCharacterCore::TraceCharacterCoreController;
constexpr const char* kScreen = "Work/Common/TraceCharacterCore/TraceCharacterCore";

struct Board : KanaCoreTest::KanaCoreBoard {
    // Recorded voices of the kana it reads, in a search folder of its own: a voice that plays is loaded.
    Board() {
        // Only these two kana have a recording here. A test that asks Heard for another one needs
        // it added to this list, since a voice without a file has nothing to load.
        for (const char* kana : {"な", "も"}) {
            AudioTest::WriteWav((recorded.Path() / VoicePlayer::GetAudioClipPath(*VoiceUtils::GetVoiceFileName(kana))).replace_extension(".wav"), 4800);
        }
        Platform::Resources::AddSearchRoot(recorded.Path().string());
        voices = AudioTest::InstallVoicePlayer(2);
    }

    // Places the core and waits until its setup is done. Both hooks capture this board, so it must
    // stay in place for as long as the core may call them.
    TraceCharacterCoreController* Setup(const std::string& kana, std::vector<const CommonSpriteMaster*> pictures) {
        core = Place<TraceCharacterCoreController>(kScreen);
        std::function<void(std::function<void()>)> onSetup = [this](std::function<void()> stop) {
            ++setups;
            stopVoice = std::move(stop);
        };
        // Notes how many answers the host has at the moment the hook runs; a 0 in the list proves
        // that the hook came before the answer.
        std::function<void()> onAnswer = [this] { answersBeforeHost.push_back(host->answers.size()); };
        Await(core->SetupAsync(SetupData(), kana, std::move(pictures), onSetup, onAnswer));
        return core;
    }
    // Goes through the core, which is null until Setup has run; the same holds for Label.
    SplineGroup::SplineGroupRenderer& Renderer() const { return *core->m_traceComponent->m_splineGroupRenderer; }
    void TraceEveryStroke() { SplineFigureTest::TraceEveryStroke(engine, Renderer()); }
    // The raw text, with its colour tags and any ruby still in it, which is what the red marks are
    // counted in.
    std::string Label(int i) const { return core->SpriteButtons()[static_cast<size_t>(i)]->GetNode()->GetComponentInChildren<Platform::TextMesh>()->text(); }
    // Only a voice that plays loads its recording; the pictures' voices load with the pictures.
    bool Heard(const std::string& kana) const { return voices->IsLoaded(VoicePlayer::GetAudioClipPath(*VoiceUtils::GetVoiceFileName(kana))); }

    TestSupport::TempFolder recorded;
    VoicePlayer* voices = nullptr;
    TraceCharacterCoreController* core = nullptr;
    int setups = 0;
    std::function<void()> stopVoice;
    std::vector<size_t> answersBeforeHost;
};

std::string Red(const std::string& kana) { return ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, kana); }

TEST(TraceCharacterCore, PicturesShowTheirNameInTheKanasScriptWithEveryOccurrenceRed) {
    // A katakana label carries its reading as ruby, so it is read by its red marks and its first kana.
    struct Case {
        const char* kana;
        std::vector<const char*> ids;
        std::vector<std::string> labels;  // a hiragana label whole
        std::vector<int> reds;
    };
    const std::vector<Case> cases{
        {"い", {"1"}, {Red("い") + "ぬ"}, {1}},
        {"な", {"103", "1"}, {"ば" + Red("な") + Red("な"), "いぬ"}, {2, 0}},
        {"ナ", {"103"}, {}, {2}},
        {"も", {"108", "103", "1"}, {Red("も") + Red("も"), "ばなな", "いぬ"}, {2, 0, 0}},
    };
    // The opening tag reaches up to and including the first '>'. Each red stretch begins with one,
    // so counting the tag counts the marked occurrences: ばなな with な marked has 2.
    const std::string redTag = Red("").substr(0, Red("").find('>') + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kana);
        Board board;
        std::vector<const CommonSpriteMaster*> pictures;
        for (const char* id : c.ids) pictures.push_back(Board::Picture(id));
        board.Setup(c.kana, pictures);
        EXPECT_TRUE(board.core->m_spriteButtonBase->ActiveInHierarchy());
        ASSERT_EQ(board.core->SpriteButtons().size(), c.reds.size());
        for (size_t i = 0; i < c.reds.size(); ++i) {
            const std::string label = board.Label(static_cast<int>(i));
            // Cases may list fewer labels than pictures. The ナ case lists none, and its label is
            // checked by the red count and by the katakana バ further down.
            if (i < c.labels.size()) {
                EXPECT_EQ(label, c.labels[i]) << i;
            }
            int reds = 0;
            for (size_t at = label.find(redTag); at != std::string::npos; at = label.find(redTag, at + 1)) ++reds;
            EXPECT_EQ(reds, c.reds[i]) << label;
        }
        if (c.labels.empty()) {
            EXPECT_NE(board.Label(0).find("バ"), std::string::npos) << "the katakana name";
        }
        EXPECT_EQ(board.setups, 0) << "pictures leave the caller's buttons out";
    }
}

// With no pictures the setup hook runs exactly once and hands over a function that stops the
// voice. Calling it before any tracing must not harm the round, which still ends in one right
// answer.
TEST(TraceCharacterCore, WithoutPicturesTheAreaHidesAndTheCallerGetsTheStop) {
    Board board;
    board.Setup("あ", {});
    EXPECT_FALSE(board.core->m_spriteButtonBase->ActiveSelf());
    EXPECT_TRUE(board.core->SpriteButtons().empty());
    ASSERT_EQ(board.setups, 1);
    ASSERT_TRUE(board.stopVoice);
    board.stopVoice();  // stops a silent player: nothing to fail
    board.TraceEveryStroke();
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

// Follows the strokes one by one to separate what happens before the last from what the last sets
// off: hook, blocked taps, stopped title voice, the kana's voice, then the answer. ナ runs through
// the same steps and has to load the voice of な.
TEST(TraceCharacterCore, TheLastStrokeCallsTheHookFirstThenReadsTheKanaAndAnswersOnceWithTapsBlocked) {
    struct Case { const char* kana; const char* heard; };
    for (const Case c : {Case{"な", "な"}, Case{"ナ", "な"}}) {
        SCOPED_TRACE(c.kana);
        Board board;
        board.Setup(c.kana, {Board::Picture("103")});
        const size_t strokes = board.Renderer().GetSplineGroup()->PointsList().size();
        // A kana of one stroke would skip the loop below, and the checks that nothing has happened
        // yet would prove nothing.
        ASSERT_GT(strokes, 1u);
        // All strokes but the last: nothing happens yet.
        const auto& all = board.Renderer().GetSplineGroup()->PointsList();
        for (size_t s = 0; s + 1 < strokes; ++s) SplineFigureTest::FollowWithFinger(board.engine, board.Renderer().GetNode(), all[s]);
        EXPECT_TRUE(board.answersBeforeHost.empty());
        EXPECT_FALSE(TapBlocker::IsBlock());
        SplineFigureTest::FollowWithFinger(board.engine, board.Renderer().GetNode(), all.back());
        // Checked without stepping further: the hook, the block and the stop have all happened by
        // the time the last stroke has been followed.
        EXPECT_EQ(board.answersBeforeHost, std::vector<size_t>{0}) << "the caller's hook runs before the host hears";
        EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
        EXPECT_GE(board.host->stops, 1) << "the title voice stops for the kana's";
        // A few frames for the voice to start, because its recording is loaded only when it plays.
        board.engine.Step(3);
        EXPECT_TRUE(board.Heard(c.heard)) << "a katakana reads its hiragana's voice";
        ASSERT_TRUE(board.UntilAnswers(1));
        EXPECT_TRUE(board.UntilFree());
        // Steps on after the answer so that a second answer or a late wrong one would lengthen the
        // list.
        board.engine.Step(120);
        EXPECT_EQ(board.host->answers, std::vector<bool>{true}) << "one right answer, no miss";
    }
}

// か has no mark and stays at the origin; が and パ move by half a unit left and down. パ shows that
// the half-voiced mark and katakana count as well. The whole renderer node is shifted, so all
// strokes move together.
TEST(TraceCharacterCore, OnlyAKanaWithAVoicedMarkIsShifted) {
    struct Case { const char* kana; glm::vec3 at; };
    for (const Case c : {Case{"か", {0, 0, 0}}, Case{"が", {-0.5f, -0.5f, 0}}, Case{"パ", {-0.5f, -0.5f, 0}}}) {
        SCOPED_TRACE(c.kana);
        Board board;
        board.Setup(c.kana, {});
        EXPECT_EQ(board.Renderer().GetNode()->LocalPosition(), c.at);
    }
}

// Taps two pictures in turn, then traces the kana and taps again. The order matters: the check
// that な is unheard has to come before the tracing, which plays that voice.
TEST(TraceCharacterCore, APictureTapPopsOnlyItsLabelAndReadsItsWordUntilTheKanaIsTraced) {
    Board board;
    board.Setup("な", {Board::Picture("103"), Board::Picture("1")});
    auto* banana = board.core->SpriteButtons()[0];
    auto* dog = board.core->SpriteButtons()[1];
    // A label at scale 0 is not showing; anything above 0 means that its pop has begun.
    auto labelScale = [](SpriteButton* b) { return b->GetNode()->GetComponentInChildren<Text_TextRuby>()->GetNode()->LocalScale().x; };
    // A picture's voice goes through the work voice player, which stops the title voice first.
    board.TapNode(banana->GetNode());
    board.engine.Step(10);
    EXPECT_GT(labelScale(banana), 0.0f);
    // Kept to show that the second tap stops the voice again, and not just the first.
    const int stops = board.host->stops;
    EXPECT_GE(stops, 1);
    board.TapNode(dog->GetNode());
    board.engine.Step(10);
    EXPECT_FLOAT_EQ(labelScale(banana), 0.0f) << "the other label's pop stops";
    EXPECT_GT(labelScale(dog), 0.0f);
    EXPECT_GT(board.host->stops, stops);
    EXPECT_FALSE(board.Heard("な")) << "a picture reads its word, not the kana";

    board.TraceEveryStroke();
    // Without the block the next tap would be an ordinary one, and the check on it would say
    // nothing about blocked taps.
    ASSERT_TRUE(TapBlocker::IsBlock());
    // The tap is judged by the change in this count, so it adds no answer of its own; the
    // tracing's answer is awaited afterwards.
    const size_t before = board.host->answers.size();
    board.TapNode(banana->GetNode());
    EXPECT_EQ(board.host->answers.size(), before);
    ASSERT_TRUE(board.UntilAnswers(1));
}

}  // namespace
}  // namespace MyProject
