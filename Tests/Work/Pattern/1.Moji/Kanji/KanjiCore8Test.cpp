// Kanji core 8 on its shipped template: one word with gaps, the cards in the driver's order, drops made
// through the event system and the word read at the end; the gaps and cards a core refuses at set-up.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDragCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore8/KanjiCore8Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore8::KanjiCore8Controller;
using KanaCoreTest::KanaCoreBoard;

// Sets up one word with a list of cards and a list of gap indices, drops cards on gaps and reads
// misses, positions, colours and the host's answers. Texts and drop places are indexed by the
// piece of the word, while cards are indexed in the order they were passed, so a gap number is
// never a position in the gap list. Whether a card fits depends on the content of its piece, not
// on where that piece was taken from. Filling the last gap starts the reading, and the single
// right answer follows it.
constexpr const char* kTemplate = "Work/Common/KanjiCore8/KanjiCore8";

// The row is dereferenced at once, so the name has to be one the table holds.
const KanjiWordMaster& Word(const char* kanjiWord) { return *KanjiWordMasterTable::FindByKanjiWord(kanjiWord); }
// Piece k of the word, as a card carries it.
KanjiRubyData Piece(const char* kanjiWord, int k) { return Word(kanjiWord).KanjiRubyDatas()[static_cast<size_t>(k)]; }

struct Board : KanjiDragTest::Board {
    void Setup(const char* word, std::vector<KanjiRubyData> cards, std::vector<int> gaps) {
        core = Place<KanjiCore8Controller>(kTemplate);
        Await(core->SetupAsync(SetupData(), Word(word), std::move(cards), std::move(gaps)));
    }
    // The gap is a piece index: for 町たんけん the last ん is gap 4, even when just two pieces are left
    // out.
    void Drop(int card, int gap) {
        DragTo(At(core->Cards()[static_cast<size_t>(card)]->GetNode()), At(core->Drops()[static_cast<size_t>(gap)]->GetNode()));
        engine.Step(DragTest::FramesOf(0.5f));
    }
    glm::vec2 CardAt(int card) const { return At(core->Cards()[static_cast<size_t>(card)]->GetNode()); }
    // The card's one active text: its piece.
    const Platform::TextMesh* CardText(int card) const {
        // Inactive texts are not returned, so the card's hidden template does not count and one
        // text is expected.
        const auto texts = core->Cards()[static_cast<size_t>(card)]->GetNode()->GetComponentsInChildren<Platform::TextMesh>();
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? nullptr : texts[0];
    }

    KanjiCore8Controller* core = nullptr;
    int missCount = 0;
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

TEST(KanjiCore8, TheGapsStandOnTheirPiecesAndTheCardsKeepTheDriversOrder) {
    Board board;
    // 月見: both pieces left out, the cards in an order the core must not change.
    const std::vector<KanjiRubyData> cards{Piece("月見", 1), Piece("花火", 0), Piece("月見", 0)};
    board.Setup("月見", cards, {0, 1});
    ASSERT_EQ(board.core->Texts().size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_FALSE(board.core->Texts()[k]->GetNode()->ActiveSelf()) << "a gap shows no text";
        EXPECT_TRUE(board.core->Drops()[k]->GetNode()->ActiveSelf());
        // The hidden text keeps its place in the layout, which is where the drop place has to lie.
        EXPECT_LT(glm::distance(KanaCoreBoard::At(board.core->Drops()[k]->GetNode()), KanaCoreBoard::At(board.core->Texts()[k]->GetNode())), 1e-3f);
    }
    ASSERT_EQ(board.core->Cards().size(), cards.size());
    for (size_t j = 0; j < cards.size(); ++j) {
        EXPECT_NE(board.CardText(static_cast<int>(j))->text().find(cards[j].Kanji().value_or("?")), std::string::npos) << j;
        if (j == 0) continue;
        // Each card is compared with its left neighbour, so the first one is skipped above.
        EXPECT_LT(board.CardAt(static_cast<int>(j) - 1).x, board.CardAt(static_cast<int>(j)).x) << "left to right as given";
    }
    const WorkTitle title = WorkKindTitle::Of("KanjiCore8");
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
}

TEST(KanjiCore8, APieceThatIsNoGapShowsItsTextAndTakesNoCard) {
    Board shown;
    // Just piece 1 is a gap, so piece 0, 花, stays visible and its drop place is switched off.
    shown.Setup("花火", {Piece("花火", 1), Piece("月見", 0)}, {1});
    EXPECT_TRUE(shown.core->Texts()[0]->GetNode()->ActiveSelf());
    EXPECT_NE(shown.core->Texts()[0]->text().find("花"), std::string::npos);
    EXPECT_FALSE(shown.core->Drops()[0]->GetNode()->ActiveSelf()) << "a shown piece takes no card";
}

TEST(KanjiCore8, ACardInAGapOfAnotherPieceIsOneMissAndGoesBack) {
    Board board;
    board.Setup("月見", {Piece("月見", 0), Piece("月見", 1), Piece("花火", 0)}, {0, 1});
    const glm::vec2 home = board.CardAt(2);
    board.Drop(2, 0);
    EXPECT_EQ(board.missCount, 1);
    EXPECT_LT(glm::distance(board.CardAt(2), home), 1e-3f);
    // Card 0 is 月 and gap 1 wants 見. The card does belong to the word, so this shows that the gap
    // itself is compared, not mere membership.
    board.Drop(0, 1);
    EXPECT_EQ(board.missCount, 2) << "a right kanji in the wrong gap is a miss too";
    EXPECT_TRUE(board.host->answers.empty());
}

TEST(KanjiCore8, EqualPiecesFitEitherGapAndTheLastRightCardReadsTheWordAndAnswersOnce) {
    // 町たんけん holds ん twice: either ん card fits either ん gap.
    Board board;
    // The pieces are 町, た, ん, け, ん. Cards 1 and 2 are the ん of pieces 2 and 4, and card 0, た, fits
    // neither gap.
    board.Setup("町たんけん", {Piece("町たんけん", 1), Piece("町たんけん", 2), Piece("町たんけん", 4)}, {2, 4});
    // Card 2 was made from piece 4 but goes into gap 2, which must accept it because both pieces
    // are an equal ん.
    board.Drop(2, 2);
    EXPECT_EQ(board.missCount, 0);
    EXPECT_LT(glm::distance(board.CardAt(2), KanaCoreBoard::At(board.core->Drops()[2]->GetNode())), 1e-3f);
    EXPECT_EQ(board.CardText(2)->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    EXPECT_FALSE(TapBlocker::IsBlock()) << "a gap before the last frees the taps at once";
    EXPECT_TRUE(board.host->answers.empty());
    const glm::vec2 home = board.CardAt(1);
    // Card 1 would fit by content, but gap 2 is taken. It has to go home without a miss, since the
    // child has not chosen a wrong kanji.
    board.Drop(1, 2);
    EXPECT_EQ(board.missCount, 0) << "a filled gap takes no second card: no answer at all";
    EXPECT_LT(glm::distance(board.CardAt(1), home), 1e-3f);
    // The remaining ん fills the last gap, so the word is complete although card 0 was never used.
    board.Drop(1, 4);
    EXPECT_EQ(board.missCount, 0);
    board.ExpectReadThenAnsweredOnce();
    EXPECT_LT(board.CardAt(0).x, board.CardAt(1).x) << "the wrong card stays in the row";
}

TEST(KanjiCore8, GapsTheCardsCannotFillFailTheSetupNamingTheWord) {
    struct Case {
        std::vector<KanjiRubyData> cards;
        std::vector<int> gaps;
        const char* named;
    };
    // 花火 has pieces 0 and 1, so gap 2 is the first one outside. In the last case a single ん card
    // faces two ν gaps: equal pieces are counted, and one card cannot serve twice.
    for (const Case& c : {Case{{Piece("花火", 1)}, {}, "no gap"}, Case{{Piece("花火", 1)}, {2}, "gap 2 is outside"},
                          Case{{Piece("花火", 1), Piece("花火", 1)}, {1, 1}, "gap 1 twice"},
                          Case{{Piece("花火", 0)}, {1}, "cannot fill"},
                          Case{{Piece("町たんけん", 2)}, {2, 4}, "cannot fill"}}) {
        SCOPED_TRACE(c.named);
        Board board;
        auto* core = board.Place<KanjiCore8Controller>(kTemplate);
        // The case does not carry its word. Only the last one starts with an ん card, and that one
        // belongs to 町たんけん; the others are about 花火.
        const char* word = c.cards.front().Kanji() == "ん" ? "町たんけん" : "花火";
        board.ExpectRefused(core->SetupAsync(board.SetupData(), Word(word), c.cards, c.gaps), {"kanji core 8", word, c.named});
    }
}

}  // namespace
}  // namespace MyProject
