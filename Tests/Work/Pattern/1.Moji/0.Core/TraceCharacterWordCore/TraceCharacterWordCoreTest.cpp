// The word tracing core on its shipped screen: the progress text and the picture's emphasis through a
// word, the cover between characters, "ー" read as its vowel, and one right answer after the last.
#include <string>
#include <typeindex>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/TraceCharacterWordCore/TraceCharacterWordCoreController.h"

namespace MyProject {
namespace {

using TraceCharacterWordCore::TraceCharacterWordCoreController;

// Tests the word tracing core on two levels: its static text helpers are called directly with a
// split word, and the whole screen is driven by tracing one character after another. On the
// screen, each finished character advances the index and the progress text at once, while the
// picture's emphasis is checked after the cover has gone. After the last character there is no
// cover; taps are blocked until the single answer arrives. Voices are real files in a temporary
// folder, so a test can tell from the loaded clips which kana was read.
std::string Aqua(const std::string& text) { return ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, text); }

TEST(TraceCharacterWordCore, TheProgressShowsTracedCharactersAndCirclesTheCurrentOneAqua) {
    const std::vector<std::string> word{"う", "さ", "ぎ"};
    struct Case { int current; std::string text; };
    // The index runs from 0 to the word's length. At 1, う is shown as traced, さ is the aqua circle
    // and ぎ a plain one; at 3 nothing is left to trace, so no circle remains.
    for (const Case& c : {Case{0, Aqua("○") + "○○"}, Case{1, "う" + Aqua("○") + "○"}, Case{2, "うさ" + Aqua("○")}, Case{3, "うさぎ"}}) {
        EXPECT_EQ(TraceCharacterWordCoreController::ProgressText(word, c.current), c.text) << c.current;
    }
}

TEST(TraceCharacterWordCore, ALongVowelMarkSpeaksTheVowelOfTheKanaBeforeIt) {
    struct Case { std::vector<std::string> word; int index; const char* spoken; };
    // The vowel comes back in hiragana whichever script the word uses: ケ and け both give え, and た
    // gives あ. A character that is not the mark is returned unchanged, as キ is in the last case.
    for (const Case& c : {Case{{"ケ", "ー", "キ"}, 1, "え"}, Case{{"け", "ー", "き"}, 1, "え"}, Case{{"ぎ", "た", "ー"}, 2, "あ"},
                          Case{{"ケ", "ー", "キ"}, 2, "キ"}}) {
        EXPECT_EQ(TraceCharacterWordCoreController::SpokenCharacter(c.word, c.index), c.spoken) << c.index;
    }
}

struct Board : KanaCoreTest::KanaCoreBoard {
    // Recorded voices of the kana read, in a search folder of its own: a voice that plays is loaded.
    Board() {
        // A kana missing from this list has no recorded file here, so a test that asks Heard about
        // another kana must add it first.
        for (const char* kana : {"い", "ぬ", "け", "え", "き", "か"}) {
            // The file goes where the player will look for the clip, with only the extension
            // changed to match the format written.
            AudioTest::WriteWav((recorded.Path() / VoicePlayer::GetAudioClipPath(*VoiceUtils::GetVoiceFileName(kana))).replace_extension(".wav"), 4800);
        }
        Platform::Resources::AddSearchRoot(recorded.Path().string());
        voices = AudioTest::InstallVoicePlayer(2);
    }
    TraceCharacterWordCoreController* Setup(const std::string& word, const char* pictureId) {
        core = Place<TraceCharacterWordCoreController>("Work/Common/TraceCharacterWordCore/TraceCharacterWordCore");
        Await(core->SetupAsync(SetupData(), word, *Picture(pictureId)));
        return core;
    }
    // The renderer is fetched afresh on each call because every new character gets a new field; a
    // reference kept across characters would dangle.
    SplineGroup::SplineGroupRenderer& Renderer() const { return *core->m_traceObject->Instance()->m_splineGroupRenderer; }
    void TraceCurrent() { SplineFigureTest::TraceEveryStroke(engine, Renderer()); }
    std::string Progress() const { return core->m_wordText->text(); }
    std::string Label() const { return core->m_spriteButton->GetNode()->GetComponentInChildren<Platform::TextMesh>()->text(); }
    bool CoverShown() const { return core->m_fadeImage->GetNode()->ActiveSelf(); }
    // This reports that the clip has been loaded, not that it is sounding now, so check for false
    // before the step that should trigger the voice.
    bool Heard(const std::string& kana) const { return voices->IsLoaded(VoicePlayer::GetAudioClipPath(*VoiceUtils::GetVoiceFileName(kana))); }
    // Frames until the cover has faded away after a character.
    bool UntilCoverGone(int frames = 120) {
        // The cover is tested before each step, so a cover that never appeared also counts as
        // gone. Check CoverShown first where its appearance matters.
        for (int i = 0; i < frames && CoverShown(); ++i) engine.Step();
        return !CoverShown();
    }

    TestSupport::TempFolder recorded;
    VoicePlayer* voices = nullptr;
    TraceCharacterWordCoreController* core = nullptr;
};

TEST(TraceCharacterWordCore, EachCharacterMovesTheProgressAndTheEmphasisBehindTheCoverThenTheWordAnswersOnce) {
    Board board;
    board.Setup("いぬ", "1");
    EXPECT_EQ(board.core->CurrentIndex(), 0);
    EXPECT_EQ(board.Progress(), Aqua("○") + "○");
    EXPECT_EQ(board.Label(), "<style=em>い</style>ぬ");
    EXPECT_FALSE(board.CoverShown()) << "hidden from the start";
    // The reference is kept to see the field destroyed: it must read as null once the next
    // character is in place.
    Platform::Ref<TraceObjectInstance> first = board.core->m_traceObject->Instance();

    board.TraceCurrent();
    // No frames are stepped after the trace, so the index, progress text, voice and cover are all
    // expected by the time tracing ends.
    EXPECT_EQ(board.core->CurrentIndex(), 1);
    EXPECT_EQ(board.Progress(), "い" + Aqua("○"));
    EXPECT_TRUE(board.Heard("い"));
    EXPECT_TRUE(board.CoverShown()) << "the cover comes over the pad";
    EXPECT_FALSE(TapBlocker::IsBlock()) << "taps are free between characters";
    ASSERT_TRUE(board.UntilCoverGone());
    EXPECT_FALSE(first) << "the first character's field is gone";
    // The emphasis is read only now, because it moves to ぬ while the cover hides the pad.
    EXPECT_EQ(board.Label(), "い<style=em>ぬ</style>");
    EXPECT_TRUE(board.host->answers.empty());

    board.TraceCurrent();
    // The index now equals the word's length, which is past the last character, so the emphasis
    // has nowhere further to go.
    EXPECT_EQ(board.core->CurrentIndex(), 2);
    EXPECT_EQ(board.Progress(), "いぬ");
    EXPECT_EQ(board.core->m_wordText->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED)) << "the whole word red";
    EXPECT_EQ(board.Label(), "い<style=em>ぬ</style>") << "the last emphasis stays";
    EXPECT_FALSE(board.CoverShown()) << "no cover after the last";
    EXPECT_TRUE(TapBlocker::IsBlock());
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_TRUE(board.UntilFree());
    // The extra frames would expose a second answer; the comparison below accepts exactly one.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(TraceCharacterWordCore, AOneCharacterWordGoesStraightToTheAnswer) {
    Board board;
    board.Setup("か", "53");
    // The first character is also the last here, so the cover between characters must never come
    // up.
    board.TraceCurrent();
    EXPECT_FALSE(board.CoverShown());
    EXPECT_EQ(board.Progress(), "か");
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(TraceCharacterWordCore, TracingTheLongVowelMarkReadsTheVowel) {
    Board board;
    board.Setup("けーき", "76");
    board.TraceCurrent();
    ASSERT_TRUE(board.UntilCoverGone());
    // え must be unheard before the mark is traced; otherwise the check after the next trace would
    // prove nothing.
    EXPECT_FALSE(board.Heard("え"));
    board.TraceCurrent();
    EXPECT_TRUE(board.Heard("え")) << "ー after け reads え";
    EXPECT_EQ(board.Progress(), "けー" + Aqua("○"));
}

TEST(TraceCharacterWordCore, AWordBeginningWithTheLongVowelMarkFailsTheSetup) {
    Board board;
    auto* core = board.Place<TraceCharacterWordCoreController>("Work/Common/TraceCharacterWordCore/TraceCharacterWordCore");
    // The mark has no kana before it to take a vowel from. The failure surfaces through GetResult,
    // and the test leaves the exception's type open.
    auto setup = core->SetupAsync(board.SetupData(), "ーき", *Board::Picture("160"));
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_ANY_THROW(setup.GetResult());
}

TEST(TraceCharacterWordCore, TheWordButtonAndThePictureReadTheWord) {
    Board board;
    board.Setup("いぬ", "1");
    int stops = board.host->stops;
    ASSERT_TRUE(board.core->m_wordButton->Click());
    EXPECT_GT(board.host->stops, stops) << "the word's voice stops the title";
    // The snapshot is renewed so that the next comparison measures the picture's tap alone and not
    // the word button's click.
    stops = board.host->stops;
    board.TapNode(board.core->m_spriteButton->GetNode());
    EXPECT_GT(board.host->stops, stops);
    board.engine.Step(10);
    EXPECT_GT(board.core->m_spriteButton->GetNode()->GetComponentInChildren<Platform::TextMesh>()->GetNode()->LocalScale().x, 0.0f)
        << "the picture's label pops";
}

// "FadeImage" is the screen fade's name; the cover goes by its qualified one, so no template mixes them up.
TEST(TraceCharacterWordCore, TheCoverIsRegisteredUnderItsQualifiedName) {
    const Platform::TypeInfo* cover = Platform::TypeRegistry::Find("TraceHiraganaWord::FadeImage");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->type, std::type_index(typeid(TraceHiraganaWord::FadeImage)));
    const Platform::TypeInfo* plain = Platform::TypeRegistry::Find("FadeImage");
    // The plain name may be unregistered or belong to another type; the test fails only if it
    // leads to the cover.
    EXPECT_TRUE(plain == nullptr || plain->type != cover->type);
}

}  // namespace
}  // namespace MyProject
