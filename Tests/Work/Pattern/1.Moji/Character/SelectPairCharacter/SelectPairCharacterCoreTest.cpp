// The same-reading drag cores and choice core on their shipped templates: what they show and say,
// drops and taps through the event system, and when they answer the host.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/SelectCharacterForCore/SelectCharacterForCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SelectPairCharacter/SelectPairCharacter1/SelectPairCharacter1CoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SelectPairCharacter/SelectPairCharacter2/SelectPairCharacter2CoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SelectPairCharacter2::CharacterPanel;
using SelectPairCharacter2::SelectPairCharacter2CoreController;
using SelectPariCharacter1::SelectPairCharacter1CoreController;

// Gives the first card whose text equals the kana. If there is none, the test is marked as failed
// with the kana's name and the result is nullptr, so callers should ask only for kana they passed
// to Setup.
DraggableTextCard* CardOf(const std::vector<DraggableTextCard*>& cards, const std::string& kana) {
    for (DraggableTextCard* card : cards)
        if (card->CharacterText()->text() == kana) return card;
    ADD_FAILURE() << "no card " << kana;
    return nullptr;
}

struct Board : KanaCoreBoard {
    // Drags from where the card stands now, not from where it started, then steps half a second so
    // that the move home or the landing is over before the test looks. Anything checked after a
    // Drop is therefore checked at least that much later.
    void Drop(DraggableTextCard* card, glm::vec2 to) {
        DragTo(At(card->GetNode()), to);
        engine.Step(DragTest::FramesOf(0.5f));
    }
    int missCount = 0;
    // Must stay below missCount: members are built in order and destroyed in reverse, so the
    // counter exists before the recorder can call back and outlives it. The callback holds this,
    // so a board must not be copied or moved.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

struct Drag1Board : Board {
    // isKatakana tells the script of the cards, not of the sample: with "ア" and true, the sample
    // shown is "あ".
    void Setup(const std::string& correct, const std::vector<std::string>& characters, bool isKatakana, bool hint = false) {
        core = Place<SelectPairCharacter1CoreController>("Work/Common/SelectPairCharacter1Core/SelectPairCharacter1Core");
        Await(core->SetupAsync(SetupData(), correct, characters, isKatakana, hint));
    }
    glm::vec2 Target() const { return At(core->m_dropComponent->GetNode()); }
    SelectPairCharacter1CoreController* core = nullptr;
};

TEST(SelectPairCharacter1Core, TheSampleIsTheRightCardInTheOtherScriptAndTheTitleSaysItFirst) {
    // The two cases run in opposite directions, katakana cards with a hiragana sample and the
    // reverse, so a conversion fixed to one script would fail one of them.
    struct Case { const char* correct; std::vector<std::string> cards; bool isKatakana; const char* sample; const char* titleCase; };
    for (const Case& c : {Case{"ア", {"カ", "ア", "サ"}, true, "あ", "katakana"}, Case{"ね", {"ね", "に", "の"}, false, "ネ", "hiragana"}}) {
        Drag1Board board;
        board.Setup(c.correct, c.cards, c.isKatakana);
        EXPECT_EQ(board.core->m_hiraganaText->text(), c.sample);
        std::vector<std::string> shown;
        for (DraggableTextCard* card : board.core->Cards()) shown.push_back(card->CharacterText()->text());
        EXPECT_EQ(shown, c.cards) << "the cards keep the caller's order";
        // A kana without a voice becomes an empty string and stops the test at the next line,
        // before an empty file name can get into the expected title.
        const std::string voice = VoiceUtils::GetVoiceFileName(c.sample).value_or("");
        ASSERT_FALSE(voice.empty()) << c.sample;
        // The expected title comes from the same title rows, with the sample's text and voice
        // filled in. Comparing with it alone would not show that the sample is really in the text,
        // so that is looked for separately.
        const WorkTitle title = WorkKindTitle::Of("SelectPairCharacter1Core", c.titleCase, {{"sample", c.sample, voice}});
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_NE(board.host->title.text.find(c.sample), std::string::npos) << "the title shows the sample";
        // Exactly two voices, the sample and the header. The test stops on any other count because
        // the first is read by index below.
        ASSERT_EQ(board.host->title.voiceFileNames.size(), 2u);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        EXPECT_EQ(board.host->title.voiceFileNames[0], voice) << "the sample is read before the header";
    }
}

TEST(SelectPairCharacter1Core, TheHandHintRunsOnlyWhenTheDriverAsks) {
    for (bool hint : {false, true}) {
        Drag1Board board;
        board.Setup("ア", {"ア", "イ", "ウ"}, true, hint);
        EXPECT_EQ(board.core->m_dragTutorial->IsPlaying(), hint);
    }
}

TEST(SelectPairCharacter1Core, AWrongCardIsOneMissAndLeavesTheTargetOpenAndTheRightOneAnswersAfterTheDelay) {
    Drag1Board board;
    board.Setup("ア", {"カ", "ア", "サ"}, true);
    DraggableTextCard* wrong = CardOf(board.core->Cards(), "カ");
    // Taken before the drag, since it is the place the card must return to after the miss.
    const glm::vec2 home = KanaCoreBoard::At(wrong->GetNode());
    board.Drop(wrong, board.Target());
    EXPECT_EQ(board.missCount, 1);
    EXPECT_LT(glm::distance(KanaCoreBoard::At(wrong->GetNode()), home), 1e-3f) << "the wrong card goes back";
    EXPECT_TRUE(board.core->m_dropComponent->CanDrop()) << "a wrong drop leaves the target open";
    EXPECT_TRUE(board.host->answers.empty()) << "a miss of a dragged card reaches the host only through its signal";

    board.Drop(CardOf(board.core->Cards(), "ア"), board.Target());
    // Still the one miss from the wrong card: the right card adds none.
    EXPECT_EQ(board.missCount, 1);
    // Drop has already stepped half a second by now, so the delay before the answer is longer than
    // that.
    EXPECT_TRUE(board.host->answers.empty()) << "the correct delay comes first";
    // Taps are blocked during the delay. The UntilFree at the end checks that the block is lifted
    // again once the answer has been given.
    EXPECT_TRUE(TapBlocker::IsBlock());
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_TRUE(board.UntilFree());
}

struct Drag2Board : Board {
    // The default task id is 2, which shows no hand hint, so tests that don't ask for another id
    // drag without the tutorial running.
    void Setup(const std::vector<std::string>& samples, const std::vector<std::string>& choices, bool isKatakana, int taskId = 2) {
        core = Place<SelectPairCharacter2CoreController>("Work/Common/SelectPairCharacter2Core/SelectPairCharacter2Core");
        Await(core->SetupAsync(SetupData(taskId), samples, choices, isKatakana));
    }
    // Looks up by the kana the panel shows, which is in the other script than the cards: the card
    // "ア" belongs on the panel found with "あ".
    CharacterPanel* PanelOf(const std::string& kana) const {
        for (CharacterPanel* panel : core->Panels())
            if (panel->Character() == kana) return panel;
        ADD_FAILURE() << "no panel " << kana;
        return nullptr;
    }
    glm::vec2 PanelAt(const std::string& kana) const { return At(PanelOf(kana)->GetNode()); }
    SelectPairCharacter2CoreController* core = nullptr;
};

// The two lines are paired by index, kLineA[k] with kLineAHiragana[k], and the tests below use
// that to find the panel of a card. Change both together.
const std::vector<std::string> kLineA{"ア", "イ", "ウ", "エ", "オ"};
const std::vector<std::string> kLineAHiragana{"あ", "い", "う", "え", "お"};

TEST(SelectPairCharacter2Core, PanelsKeepTheRowOrderInTheirPairColoursAndTheCardsAreTheSamples) {
    struct Case { std::vector<std::string> samples; std::vector<std::string> choices; bool isKatakana; const char* titleCase; };
    for (const Case& c : {Case{kLineA, kLineAHiragana, true, "katakana"}, Case{kLineAHiragana, kLineA, false, "hiragana"}}) {
        Drag2Board board;
        board.Setup(c.samples, c.choices, c.isKatakana);
        const auto& panels = board.core->Panels();
        // The loop indexes the panels, the choices and the colours with one index, so the counts
        // must agree before it starts.
        ASSERT_EQ(panels.size(), c.choices.size());
        for (size_t i = 0; i < panels.size(); ++i) {
            EXPECT_EQ(panels[i]->m_hiraganaText->text(), c.choices[i]);
            const Platform::Color color = panels[i]->m_defaultBaseSpriteRenderer->color();
            EXPECT_EQ(color, board.core->m_colors[i]) << "panel " << i << " wears colour " << i;
            // The second base already has the panel's own colour with an alpha of zero, so just
            // the alpha separates it from being seen.
            EXPECT_EQ(panels[i]->m_correctBaseSpriteRenderer->color(), color.WithAlpha(0.0f)) << "the second base is there, unseen";
        }
        // The cards may lie in any order, unlike the panels, so they are compared as a multiset.
        // It still counts repeats, so a card dealt twice or left out is caught.
        std::multiset<std::string> cards;
        for (DraggableTextCard* card : board.core->Cards()) cards.insert(card->CharacterText()->text());
        EXPECT_EQ(cards, std::multiset<std::string>(c.samples.begin(), c.samples.end()));
        const WorkTitle title = WorkKindTitle::Of("SelectPairCharacter2Core", c.titleCase, {});
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
}

TEST(SelectPairCharacter2Core, TheHandHintRunsInTaskFiveOnlyFromTheFirstCardToItsPanel) {
    // 4 and 6 stand on either side of the one task with the hint, so a condition such as "from
    // task 5 on" would fail here.
    for (int taskId : {1, 4, 5, 6}) {
        Drag2Board board;
        board.Setup(kLineA, kLineAHiragana, true, taskId);
        EXPECT_EQ(board.core->m_dragTutorial->IsPlaying(), taskId == 5) << "task " << taskId;
    }
}

TEST(SelectPairCharacter2Core, EachRightCardStaysWithoutAnAnswerUntilTheLastWhichAnswersOnceAfterTheDelay) {
    Drag2Board board;
    board.Setup(kLineA, kLineAHiragana, true);
    // k runs from 0 to 3 and leaves out "オ", because the last card is the one that brings the
    // answer and is dropped on its own below.
    for (size_t k = 0; k + 1 < kLineA.size(); ++k) {
        DraggableTextCard* card = CardOf(board.core->Cards(), kLineA[k]);
        // The node pointer is fetched once, before the drop, and read again after it, so both
        // colour checks look at the same renderer.
        const auto* pairColor = card->GetNode()->Find("PairColor")->GetComponent<Platform::SpriteRenderer>();
        EXPECT_EQ(pairColor->color().a, 0.0f) << "a card's pair colour is unseen before it is placed";
        board.Drop(card, board.PanelAt(kLineAHiragana[k]));
        // Adds 0.4 to the 0.5 seconds that Drop has stepped, so the colour is compared about 0.9
        // seconds after the card was let go, when it has reached its final value.
        board.engine.Step(DragTest::FramesOf(0.4f));
        EXPECT_EQ(pairColor->color(), board.PanelOf(kLineAHiragana[k])->m_defaultBaseSpriteRenderer->color()) << kLineA[k] << " shows its panel's colour";
        // The panel hops up and down as the card lands: the card stands over it.
        EXPECT_NEAR(KanaCoreBoard::At(card->GetNode()).x, board.PanelAt(kLineAHiragana[k]).x, 1e-3f) << kLineA[k] << " settles";
        EXPECT_FALSE(TapBlocker::IsBlock()) << "no delay before the last card";
        // Checked after each of the four cards: a placed pair alone reports nothing to the host.
        EXPECT_TRUE(board.host->answers.empty()) << kLineA[k];
    }
    // ToPlace gives positions in Cards(), not in the samples. The cards may be in another order
    // than kLineA, so the expected position of "オ" is searched for and not written as 4.
    EXPECT_EQ(board.core->ToPlace(), std::vector<int>{static_cast<int>(std::find_if(board.core->Cards().begin(), board.core->Cards().end(),
                                                                                       [](DraggableTextCard* c) { return c->CharacterText()->text() == "オ"; }) -
                                                                      board.core->Cards().begin())});
    board.Drop(CardOf(board.core->Cards(), "オ"), board.PanelAt("お"));
    EXPECT_TRUE(board.host->answers.empty()) << "the correct delay comes first";
    ASSERT_TRUE(board.UntilAnswers(1));
    // Comparing the whole list also proves that there was one answer and not one for each of the
    // five cards.
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(board.missCount, 0);
}

TEST(SelectPairCharacter2Core, AWrongPanelIsOneMissAndAFilledPanelTakesNoCardAtAll) {
    Drag2Board board;
    board.Setup(kLineA, kLineAHiragana, true);
    DraggableTextCard* a = CardOf(board.core->Cards(), "ア");
    DraggableTextCard* i = CardOf(board.core->Cards(), "イ");
    const glm::vec2 home = KanaCoreBoard::At(i->GetNode());
    // "イ" belongs to "い", so the empty panel "う" judges it as wrong: one miss, and the card goes
    // home.
    board.Drop(i, board.PanelAt("う"));
    EXPECT_EQ(board.missCount, 1);
    EXPECT_LT(glm::distance(KanaCoreBoard::At(i->GetNode()), home), 1e-3f);

    board.Drop(a, board.PanelAt("あ"));
    // Also a wrong pair, which on an empty panel would raise the count to 2. As "あ" already holds
    // its card, the count stays at 1 and the card goes home all the same.
    board.Drop(i, board.PanelAt("あ"));
    EXPECT_EQ(board.missCount, 1) << "the panel that holds its card is judged no more";
    EXPECT_LT(glm::distance(KanaCoreBoard::At(i->GetNode()), home), 1e-3f) << "and the card goes home";
    EXPECT_TRUE(board.host->answers.empty());
}

struct ChoiceBoard : Board {
    // Without a list of wrong kana the core finds its own. The total counts the right kana too, so
    // 3 means one right and two wrong.
    void Setup(const std::string& sample, const std::optional<std::vector<std::string>>& wrong, int total = 3) {
        core = Place<SelectCharacterForCoreController>("Work/Common/SelectCharacterForCore/SelectCharacterForCore");
        Await(core->SetupAsync(SetupData(), sample, wrong, total));
    }
    // Characters() and Buttons() run in parallel, so the position of the kana in the first is the
    // button's index in the second. The test of the shown kana below checks that this holds.
    ClickableCharacterText* ButtonOf(const std::string& kana) const {
        const auto& characters = core->Characters();
        const auto at = std::find(characters.begin(), characters.end(), kana);
        if (at == characters.end()) {
            ADD_FAILURE() << "no button " << kana;
            return nullptr;
        }
        return core->Buttons()[static_cast<size_t>(at - characters.begin())];
    }
    SelectCharacterForCoreController* core = nullptr;
};

TEST(SelectCharacterForCore, TheAnswerIsTheSampleInTheOtherScriptAndTheTitleNamesThatScript) {
    struct Case { const char* sample; std::optional<std::vector<std::string>> wrong; const char* correct; const char* titleCase; };
    // The first two cases name the wrong kana and the last two leave them to the core, each pair
    // once in either direction. "ア" gives "あ", and "ね" gives "ネ".
    for (const Case& c : {Case{"ア", std::vector<std::string>{"い", "う"}, "あ", "hiragana"},
                          Case{"あ", std::vector<std::string>{"イ", "ウ"}, "ア", "katakana"},
                          Case{"ネ", std::nullopt, "ね", "hiragana"}, Case{"ね", std::nullopt, "ネ", "katakana"}}) {
        ChoiceBoard board;
        board.Setup(c.sample, c.wrong);
        EXPECT_EQ(board.core->CorrectCharacter(), c.correct);
        EXPECT_EQ(board.core->m_sampleText->text(), c.sample);
        const auto& characters = board.core->Characters();
        ASSERT_EQ(characters.size(), 3u);
        ASSERT_EQ(board.core->Buttons().size(), 3u);
        for (size_t i = 0; i < characters.size(); ++i) EXPECT_EQ(board.core->Buttons()[i]->Text()->text(), characters[i]);
        EXPECT_EQ(std::count(characters.begin(), characters.end(), c.correct), 1);
        // The set drops repeats, so a size of 3 means that no kana stands on two buttons. With the
        // count above, the right one is among them exactly once.
        EXPECT_EQ(std::set<std::string>(characters.begin(), characters.end()).size(), 3u) << "three different kana";
        // Buttons must be in the script of the answer, so a kana from the sample's script would
        // give the answer away and fails here. The std::string is needed because == on two const
        // char* compares addresses.
        const std::vector<std::string>& script = std::string(c.titleCase) == "katakana" ? KatakanaUtils::Katakanas() : HiraganaUtils::Hiraganas();
        for (const std::string& kana : characters) EXPECT_NE(std::find(script.begin(), script.end(), kana), script.end()) << kana;
        // Two named wrong kana and the right one fill the three buttons, so each named one must
        // appear once. With no list there is nothing to look for.
        if (c.wrong) {
            for (const std::string& kana : *c.wrong) EXPECT_EQ(std::count(characters.begin(), characters.end(), kana), 1) << kana;
        }
        const WorkTitle title = WorkKindTitle::Of("SelectCharacterForCore", c.titleCase, {});
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
}

TEST(SelectCharacterForCore, AWrongTapIsOneMissWithTheScreenKeptAndTheRightTapAnswersOnceAfterTheDelay) {
    ChoiceBoard board;
    board.Setup("ア", std::vector<std::string>{"い", "う"});
    // Setup may already have stopped the voice, so the test remembers the count and looks for a
    // rise, not for a fixed number.
    const int stops = board.host->stops;
    board.TapNode(board.ButtonOf("い")->GetNode());
    EXPECT_TRUE(board.UntilFree());
    // Here a wrong tap reaches the host as an answer of false, unlike in the drag cores above,
    // where a miss leaves the answers empty.
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_GT(board.host->stops, stops) << "the tapped kana is read over the title";

    ClickableCharacterText* right = board.ButtonOf("あ");
    board.TapNode(right->GetNode());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "the correct delay comes first";
    // "う" is wrong, so if this tap were taken during the delay a second false would join the list.
    board.TapNode(board.ButtonOf("う")->GetNode());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "taps wait while the right answer plays";
    // Waits for two in all, since the false of the first tap is still in the list.
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(right->GetNode()->Find("Checkmark")->ActiveSelf());
}

}  // namespace
}  // namespace MyProject
