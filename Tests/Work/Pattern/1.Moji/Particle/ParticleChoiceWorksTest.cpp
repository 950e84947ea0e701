// The particle sentence choice and fill choice works on their shipped templates: the sentences and
// choices they build from a sentence row, a wrong tap, and the right one.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Master/Generated/Scripts/Runtime/WorkParticleMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/FillChoice/ParticleFillChoiceController.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/SentenceChoice/ParticleSentenceChoiceController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Particle::ParticleFillChoiceController;
using Particle::ParticleSentenceChoiceController;
using Pattern1 = WorkParticle1PatternMaster;
using Pattern2 = WorkParticle2PatternMaster;

// A shipped picture and voice, so the loads succeed.
const char* const kPicture1 = "Sprites/particle/001.png";
const char* const kPicture2 = "Sprites/particle_2/001.png";
const char* const kVoice1 = "particle_1/001_particle_1.ogg";
const char* const kVoice2 = "particle_2/001_particle_2.ogg";

// Puts one task row and one sentence row into tables of their own, so whatever the work draws has
// to be the row the test wrote. Call it before SetupAsync, which builds the sentences and choices
// from these tables.
template <class Work, class Task, class Pattern>
void Hand(Work* work, Task task, Pattern pattern) {
    work->SetTables(std::make_shared<const MasterTableObject<Task>>(std::vector{task}), std::make_shared<const MasterTableObject<Pattern>>(std::vector{pattern}));
}

std::string Red(const std::string& particle) { return ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, particle); }

// Finds a button by its exact text, colour tags included, because the choices may stand in any
// order. It gives the first match, or null when no button shows the text, so callers assert on the
// result before they tap. Taking &*button yields a raw pointer from plain pointers and from
// reference wrappers alike.
template <class Buttons>
ClickableCharacterText* Showing(const Buttons& buttons, const std::string& text) {
    for (const auto& button : buttons)
        if (button->Text()->text() == text) return &*button;
    return nullptr;
}

TEST(ParticleChoiceWorks, TheOneKanaWorkOffersTheRowsSentenceAgainstItsWrongParticleAndAnswersOnlyTheRightOne) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("particle_2_1");
    auto* work = board.Place<ParticleSentenceChoiceController>(WorkPatternTemplate::PathOf(shipped.Row()));
    // The row carries two different wrong particles, を and が. The wrong sentence is looked up with
    // を, the first of them, so a work that offered が instead would fail the null check below.
    Hand(work, WorkParticle1Master(1, "で"), Pattern1("こうえん", "で", "あそぶ", "を", "が", kPicture1, kVoice1, kVoice1, true));
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    // Two spaces between the particle and the words after it.
    ClickableCharacterText* right = Showing(work->m_textButtons, "こうえんで  あそぶ");
    ClickableCharacterText* wrong = Showing(work->m_textButtons, "こうえんを  あそぶ");
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}).voices);

    // Setup may already have stopped a voice, so the count is taken just before the tap and only
    // its growth is checked.
    const int stops = board.host->stops;
    board.TapNode(work->m_spriteButton->GetNode());
    EXPECT_GT(board.host->stops, stops) << "a tap on the picture reads its sentence, which stops the title";
    EXPECT_TRUE(board.host->answers.empty());

    // The miss has to play out before the next tap, hence the wait until the board is free. The
    // answers then hold a single false, and the right button can still be tapped.
    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "one miss, the task stays";
    board.TapNode(right->GetNode());
    // This tap follows the right one with no wait between them, so it lands while the right answer
    // is still playing out.
    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilAnswers(2, 900));
    // The wait above is met by two answers. The extra steps give a late third one time to arrive,
    // which would otherwise go unseen.
    board.engine.Step(60);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true})) << "a tap while the right answer plays out counts nothing";
}

TEST(ParticleChoiceWorks, TheLongerParticleWorkShowsOneLineSentencesWithRedParticlesAndTakesTheRedOffOnTheRightAnswer) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("particle_12_1");
    auto* work = board.Place<ParticleSentenceChoiceController>(WorkPatternTemplate::PathOf(shipped.Row()));
    // Only one wrong particle other than the right one, so the wrong sentence is known.
    Hand(work, WorkParticle2Master(1, {"まで"}),
         Pattern2("ぼくは\nえき", "まで", "あるく", "ぼくは", "えき", "あるく", {"まで", "が"}, true, kPicture2, kPicture2, kVoice2));
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    // The row names two pictures, so two renderers are expected even though both use the same
    // file.
    EXPECT_EQ(work->SpriteRenderers().size(), 2u);
    // The line break in ぼくは\nえき is dropped, and one space separates the particle from the words
    // after it. The red tag is part of the button's text, so a lookup without it would find
    // nothing.
    const std::string rightText = "ぼくはえき" + Red("まで") + " あるく";
    const std::string wrongText = "ぼくはえき" + Red("が") + " あるく";
    EXPECT_EQ(work->CorrectText(), rightText);
    ClickableCharacterText* right = Showing(work->m_textButtons, rightText);
    ClickableCharacterText* wrong = Showing(work->m_textButtons, wrongText);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);

    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_EQ(wrong->Text()->text(), wrongText) << "a wrong tap leaves the buttons as they were";
    // Read after the wrong tap, so a higher count later can only come from the right one.
    const int titleStops = board.host->title.speechStops;
    board.TapNode(right->GetNode());
    ASSERT_TRUE(board.UntilAnswers(2, 900));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_GT(board.host->title.speechStops, titleStops);
    // The buttons found before the taps are read again: the same objects stay and only their text
    // changes, the tag going while まで remains.
    EXPECT_EQ(right->Text()->text(), "ぼくはえきまで あるく");
    EXPECT_EQ(wrong->Text()->text(), "ぼくはえきが あるく") << "the wrong sentence stays, no longer marked";
}

// Calls the static draw directly, without a board. Since the draw is random, each case repeats it
// 40 times and checks the rules on every result.
TEST(ParticleChoiceWorks, TheFillWorkOffersTheParticleAndTwoOtherWrongOnesDrawnAfresh) {
    struct Case { std::vector<std::string> wrongs; size_t choices; };
    // The expected size is the particle plus at most two wrong ones that differ from it. With を,
    // で, が the で is dropped and two remain, giving 3; with で, を only を remains, giving 2.
    for (const Case& c : {Case{{"を", "で", "が"}, 3}, Case{{"を", "が", "に", "へ", "と"}, 3}, Case{{"を"}, 2}, Case{{"で", "を"}, 2}}) {
        const Pattern2 row("こうえん", "で", "あそぶ", "", "こうえん", "あそぶ", c.wrongs, false, kPicture2, "", kVoice2);
        std::set<std::vector<std::string>> sets;
        for (int draw = 0; draw < 40; ++draw) {
            std::vector<std::string> choices = ParticleFillChoiceController::Choices(row);
            ASSERT_EQ(choices.size(), c.choices) << c.wrongs.size();
            EXPECT_EQ(std::count(choices.begin(), choices.end(), "で"), 1) << "the particle once";
            for (const std::string& choice : choices) EXPECT_TRUE(choice == "で" || std::count(c.wrongs.begin(), c.wrongs.end(), choice)) << choice;
            // Sorting brings equal choices together, which std::unique needs to find them. It also
            // makes the set below count different selections rather than different orders of the
            // same one.
            std::sort(choices.begin(), choices.end());
            EXPECT_EQ(std::unique(choices.begin(), choices.end()), choices.end());
            sets.insert(choices);
        }
        // Only the case with five wrong particles leaves room for variety: they form ten pairs, so
        // 40 draws that all gave one pair would mean the draw is stuck. The other cases have just
        // one possible selection.
        if (c.wrongs.size() > 3) {
            EXPECT_GT(sets.size(), 1u) << "other wrong particles in other tasks";
        }
    }
}

TEST(ParticleChoiceWorks, TheFillWorkShowsTheBlankOnTheRowsPanelAndRevealsTheParticleOnlyOnTheRightTap) {
    struct Case { Pattern2 row; bool multi; std::vector<std::string> shown; };
    // A row whose flag is false shows its sentence on the single panel with line breaks turned
    // into spaces, as in ひろい こうえん. A row whose flag is true uses the multi panel, where ぼくは has a
    // text of its own above the rest.
    const std::vector<Case> cases{
        {Pattern2("ひろい\nこうえん", "で", "たくさん\nあそぶ", "", "こうえん", "たくさん\nあそぶ", {"を", "が"}, false, kPicture2, "", kVoice2), false,
         {"ひろい こうえん", "？", "たくさん あそぶ"}},
        {Pattern2("ぼくは\nほん", "を", "よむ", "ぼくは", "ほん", "よむ", {"が", "に"}, true, kPicture2, "", kVoice2), true, {"ぼくは", "ほん", "？", "よむ"}},
    };
    for (const Case& c : cases) {
        KanaCoreBoard board;
        auto* work = board.Place<ParticleFillChoiceController>(WorkPatternTemplate::PathOf(TestSupport::ShippedWorkRow("particle_13_1").Row()));
        // The task asks for the row's own particle, so the only sentence in the table fits it.
        Hand(work, WorkParticle2Master(1, {c.row.Particle()}), c.row);
        board.Await(work->SetupAsync(TestSupport::ShippedWorkRow("particle_13_1").Attach(board.SetupData(1))));
        EXPECT_EQ(work->m_multiSentencePanel->GetNode()->ActiveSelf(), c.multi);
        EXPECT_EQ(work->m_singleSentencePanel->GetNode()->ActiveSelf(), !c.multi);
        std::vector<std::string> shown;
        // The top text is not among the multi panel's sentence texts, so it is added first to
        // match the reading order of the expected list.
        if (c.multi) shown.push_back(work->m_multiSentencePanel->m_topText->text());
        for (const auto& text : c.multi ? work->m_multiSentencePanel->m_sentenceTexts : work->m_singleSentencePanel->m_sentenceTexts)
            shown.push_back(text->text());
        EXPECT_EQ(shown, c.shown);
        // Kept from before the taps, so the same text is checked for staying ？ after the miss and
        // turning into the particle after the right answer.
        Platform::TextMesh* blank = c.multi ? work->m_multiSentencePanel->m_particleText.Get() : work->m_singleSentencePanel->m_particleText.Get();

        // Both rows name exactly two wrong particles, neither equal to the right one, so all of
        // them are offered and the first is sure to have a button.
        ASSERT_EQ(work->TextButtons().size(), 3u);
        ClickableCharacterText* right = Showing(work->TextButtons(), c.row.Particle());
        ClickableCharacterText* wrong = Showing(work->TextButtons(), c.row.IncorrectParticles()[0]);
        ASSERT_NE(right, nullptr);
        ASSERT_NE(wrong, nullptr);
        board.TapNode(wrong->GetNode());
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, std::vector<bool>{false});
        EXPECT_EQ(blank->text(), "？") << "a wrong tap leaves the blank";
        board.TapNode(right->GetNode());
        ASSERT_TRUE(board.UntilAnswers(2, 900));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
        EXPECT_EQ(blank->text(), c.row.Particle());
    }
}

}  // namespace
}  // namespace MyProject
