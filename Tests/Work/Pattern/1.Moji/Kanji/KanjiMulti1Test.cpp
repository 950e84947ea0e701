// Kanji dragged into a word, on its shipped template over fixture tables: the order of the cards
// (never the word's own from three kanji on, and no endless reshuffle when every order is the word's),
// the patterns' load check, the columns of the word (a reading over every place, the kana as text, an
// empty slot for each kanji), drops made through the event system, and the word read at the end.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDragCoreBoard.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiPlayedRow.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMulti1/KanjiMulti1Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiMulti::KanjiMulti1::CardOrder;
using Kanji::KanjiMulti::KanjiMulti1::KanjiMulti1Controller;
using KanaCoreTest::KanaCoreBoard;

// Brace-enclosed text pairs keep the case tables short; each pair becomes one piece in the order
// given, so the list is also the word's own order.
std::vector<KanjiRubyData> Pieces(const std::vector<std::pair<const char*, const char*>>& pieces) {
    std::vector<KanjiRubyData> out;
    for (const auto& [kanji, ruby] : pieces) out.emplace_back(kanji, ruby);
    return out;
}

// CardOrder is random, so a single deal proves nothing: each case is dealt many times, noting
// whether the word's own order ever came up and checking that no deal loses or doubles a piece.
TEST(KanjiMulti1, TheCardsNeverStandInTheWordsOrderFromThreeKanjiOnWhereAnotherOrderExists) {
    struct Case {
        const char* name;
        std::vector<KanjiRubyData> pieces;
        bool wordOrderSeen;  // over many deals
    };
    const std::vector<Case> cases{
        {"one kanji", Pieces({{"山", "やま"}}), true},
        {"two kanji may keep the word's order", Pieces({{"右", "みぎ"}, {"手", "て"}}), true},
        {"three different kanji", Pieces({{"一", "いち"}, {"年", "ねん"}, {"生", "せい"}}), false},
        {"two equal of three", Pieces({{"人", "ひと"}, {"人", "ひと"}, {"山", "やま"}}), false},
        {"the same kanji read two ways are two pieces", Pieces({{"日", "にち"}, {"日", "び"}, {"日", "にち"}}), false},
        // Every order is the word's: dealt as it is instead of reshuffled for ever.
        {"three equal pieces", Pieces({{"木", "き"}, {"木", "き"}, {"木", "き"}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool seen = false;
        // For the false cases one deal in the word's order among the 40 is enough to fail. The
        // two-kanji case needs the opposite, at least one such deal; if both orders are equally
        // likely, all 40 miss it with a chance of 1 in 2^40.
        for (int deal = 0; deal < 40; ++deal) {
            std::vector<KanjiRubyData> cards = CardOrder(c.pieces);
            seen = seen || cards == c.pieces;
            std::vector<KanjiRubyData> sorted = cards, expected = c.pieces;
            // Reading and kanji are joined into one sort key, so 日 read にち and 日 read び stay apart
            // and sort the same way in both lists. An absent part counts as empty text.
            const auto byText = [](const KanjiRubyData& a, const KanjiRubyData& b) {
                return a.Kanji().value_or("") + a.Ruby().value_or("") < b.Kanji().value_or("") + b.Ruby().value_or("");
            };
            std::sort(sorted.begin(), sorted.end(), byText);
            std::sort(expected.begin(), expected.end(), byText);
            // With both lists sorted, equality means the same pieces the same number of times,
            // whatever the order dealt.
            EXPECT_EQ(sorted, expected) << "one card a piece";
        }
        EXPECT_EQ(seen, c.wordOrderSeen);
    }
}

// The fixture row over fixture tables, with the shipped work's title.
std::string Rows() {
    const WorkTitle title = TestSupport::ShippedWorkRow("kanji_multi_1_1").Title({});
    std::string voices;
    // The first voice goes in without a leading comma and later ones with it: a and b become "a",
    // "b". With no voices the JSON array is simply empty.
    for (const std::string& voice : title.voices) voices += (voices.empty() ? "\"" : ", \"") + voice + "\"";
    // The two table paths must match the keys under which Played hands over its fixture tables;
    // the expected fault texts of the load check start with them too.
    return R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiMulti1",
        "tables": {"tasks": "Master/multi_fixture", "patterns": "Master/multi_fixture_pattern"},
        "title": {"text": ")" + title.text + R"(", "voices": [)" + voices + "]}}]}";
}

struct Played : KanjiRowFixtureTest::PlayedRow<KanjiMulti1Controller> {
    // Stops after setup without playing in, so the load check can pass in tables that are refused.
    // The one-word constructor builds on this one.
    Played(const std::string& tasks, const std::string& patterns)
        : PlayedRow({"kinds.json", "moji_kanji_own_b.json"}, Rows(),
                    {{"Master/multi_fixture", tasks}, {"Master/multi_fixture_pattern", patterns}}) {}
    // One task of the word, played in.
    explicit Played(const std::string& word) : Played(R"([{"a": 1, "b": [1]}])", R"([{"a": 1, "b": [], "c": ")" + word + R"("}])") {
        EXPECT_TRUE(finished);
        PlayIn();
    }

    // The drag starts from wherever the card stands now, so a placed card is picked up from its
    // slot. The half second stepped afterwards lets the card's movement end; a test that watches
    // what happens during that time calls DragTo itself.
    void Drop(int card, glm::vec2 to) {
        board.DragTo(KanaCoreBoard::At(work->Cards()[static_cast<size_t>(card)]->GetNode()), to);
        board.engine.Step(DragTest::FramesOf(0.5f));
    }
    void Drop(int card, int slot) { Drop(card, SlotAt(slot)); }
    // Slots are counted by place in the word, kana places included: in 女の子 the slot of 子 is 2, not
    // 1.
    glm::vec2 SlotAt(int slot) const { return KanaCoreBoard::At(work->Drops()[static_cast<size_t>(slot)]->GetNode()); }
    glm::vec2 CardAt(int card) const { return KanaCoreBoard::At(work->Cards()[static_cast<size_t>(card)]->GetNode()); }
    // The first card showing the piece (kanji and reading), -1 when none; `after` skips the cards before it.
    int CardOf(const KanjiRubyData& piece, int after = -1) const {
        // The search starts one past `after`: the default -1 gives index 0, and passing a card
        // just found gives the next equal one.
        for (size_t j = static_cast<size_t>(after + 1); j < work->Choices().size(); ++j)
            if (work->Choices()[j] == piece) return static_cast<int>(j);
        return -1;
    }
    // Places follow the word while the cards are shuffled, so a test names a piece by its place
    // here and looks up its card with CardOf.
    const KanjiRubyData& Piece(int place) const { return work->Word()->KanjiRubyDatas()[static_cast<size_t>(place)]; }
    Platform::Node* PictureBase() const { return work->m_spriteButton->GetNode()->Find("ScaleBase"); }

    int missCount = 0;
    // The base class is built before this member, but the one-word constructor's body runs after
    // it, so misses from PlayIn onwards are counted.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

TEST(KanjiMulti1Rows, APatternWithoutAWordToFillOrATaskWithoutPatternsIsRefusedAtLoad) {
    struct Case {
        const char* tasks;
        const char* patterns;
        const char* fault;  // empty: taken
    };
    // Each refused case breaks a single thing and leaves the other table sound, so the fault text
    // can only come from the check it is meant for.
    const std::vector<Case> cases{
        {R"([{"a": 1, "b": [1]}])", R"([{"a": 1, "b": ["正", "月"], "c": "お正月"}])", ""},
        {R"([{"a": 1, "b": [1]}])", R"([{"a": 1, "b": ["正"], "c": "お正がつ"}])", "Master/multi_fixture_pattern: pattern 1: お正がつ has no kanji_word row"},
        {R"([{"a": 1, "b": []}])", R"([{"a": 1, "b": ["正", "月"], "c": "お正月"}])", "Master/multi_fixture: task 1: names no pattern"},
        {R"([{"a": 1, "b": [2]}])", R"([{"a": 1, "b": ["正", "月"], "c": "お正月"}])", "Master/multi_fixture: task 1: no pattern 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patterns);
        Played played(c.tasks, c.patterns);
        // Setup has to have ended, whether taken or refused, before its outcome is read on the
        // next line.
        ASSERT_TRUE(played.finished);
        KanjiRowFixtureTest::ExpectTakenOrRefusedWith(*played.setup, c.fault);
    }
}

TEST(KanjiMulti1, EveryPlaceIsAColumnOfItsReadingAndItsKanaOrAnEmptySlotAndEachKanjiACard) {
    struct Case {
        const char* word;
        std::vector<bool> slots;
    };
    // One flag a place, true where a kanji leaves an empty slot: お正月 has its kana first, 女の子 has
    // it in the middle.
    for (const Case& c : {Case{"お正月", {false, true, true}}, Case{"一年生", {true, true, true}}, Case{"女の子", {true, false, true}},
                          Case{"山", {true}}}) {
        SCOPED_TRACE(c.word);
        Played played(c.word);
        const KanjiMulti1Controller& work = *played.work;
        // Every place has a slot, a reading and a text object, and the index k means the same
        // place in all three; a kana place has its slot switched off, not left out.
        ASSERT_EQ(work.Drops().size(), c.slots.size());
        ASSERT_EQ(work.Rubies().size(), c.slots.size());
        size_t slotCount = 0;
        for (size_t k = 0; k < c.slots.size(); ++k) {
            SCOPED_TRACE(k);
            const KanjiRubyData& piece = played.Piece(static_cast<int>(k));
            EXPECT_TRUE(work.Rubies()[k]->GetNode()->ActiveSelf()) << "a reading over every place, kana places too";
            EXPECT_EQ(work.Rubies()[k]->text(), piece.Ruby().value_or(""));
            // Exactly one of slot and text shows at a place, hence the same flag plain here and
            // negated below.
            EXPECT_EQ(work.Drops()[k]->GetNode()->ActiveSelf(), c.slots[k]);
            EXPECT_EQ(work.Texts()[k]->GetNode()->ActiveSelf(), !c.slots[k]);
            if (!c.slots[k]) {
                EXPECT_EQ(work.Texts()[k]->text(), piece.Kanji().value_or(""));
            }
            // A switched-off slot still has its position, so it can serve as the column's
            // reference at kana places as well.
            const float x = KanaCoreBoard::At(work.Drops()[k]->GetNode()).x;
            EXPECT_NEAR(KanaCoreBoard::At(work.Rubies()[k]->GetNode()).x, x, 1e-3f) << "one column a place";
            EXPECT_NEAR(KanaCoreBoard::At(work.Texts()[k]->GetNode()).x, x, 1e-3f);
            EXPECT_GT(KanaCoreBoard::At(work.Rubies()[k]->GetNode()).y, KanaCoreBoard::At(work.Drops()[k]->GetNode()).y) << "the reading above";
            // The flag adds 1 for a kanji and 0 for kana: 女の子 gives 1 + 0 + 1 = 2 cards.
            slotCount += c.slots[k];
        }
        ASSERT_EQ(work.Cards().size(), slotCount) << "one card a kanji";
        for (size_t j = 0; j < work.Cards().size(); ++j) {
            EXPECT_EQ(work.Cards()[j]->CharacterText()->text(), work.Choices()[j].Kanji().value_or("")) << j;
            EXPECT_LT(played.CardAt(static_cast<int>(j)).y, KanaCoreBoard::At(work.Drops()[0]->GetNode()).y) << "the cards below the word";
            if (j > 0) {
                EXPECT_LT(played.CardAt(static_cast<int>(j) - 1).x, played.CardAt(static_cast<int>(j)).x) << "in the order dealt";
            }
        }
        // Only 一年生 reaches three kanji here, and its pieces all differ, so another order exists
        // and the word's own must not be dealt. Shorter words may keep theirs.
        if (slotCount >= 3) {
            EXPECT_NE(work.Choices(), Kanji::KanjiMulti::KanjiMulti1::KanjiPieces(*work.Word())) << "not in the word's order";
        }
        const WorkTitle title = TestSupport::ShippedWorkRow("kanji_multi_1_1").Title({});
        EXPECT_EQ(played.board.host->title.text, title.text);
        EXPECT_EQ(played.board.host->title.voiceFileNames, title.voices);
    }
}

TEST(KanjiMulti1, AWrongSlotIsOneMissThatShakesThePictureAndBesideEverySlotIsNone) {
    // 日よう日: the same kanji read にち and び, so each 日 card fits one slot only.
    Played played("日よう日");
    const int nichi = played.CardOf(played.Piece(0));
    ASSERT_GE(nichi, 0);
    const glm::vec2 home = played.CardAt(nichi);
    // Dragged directly instead of through Drop, whose half second of frames would pass before the
    // swing could be sampled.
    played.board.DragTo(home, played.SlotAt(3));
    float swing = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The largest tilt to either side is kept, since the picture may be upright again in the
        // frame where sampling ends.
        swing = std::max(swing, std::abs(played.PictureBase()->LocalEulerAngles().z));
        played.board.engine.Step();
    }
    played.board.engine.Step(DragTest::FramesOf(0.5f));
    EXPECT_EQ(played.missCount, 1) << "a kanji read another way is wrong";
    EXPECT_GT(swing, 1.0f) << "the picture shakes";
    EXPECT_LT(glm::distance(played.CardAt(nichi), home), 1e-3f) << "back to its place";

    // Slot 1 is the column of よ, a kana place, and the point lies 1.6 below it, so the card is let
    // go over no slot.
    played.Drop(nichi, played.SlotAt(1) + glm::vec2(0, -1.6f));
    EXPECT_EQ(played.missCount, 1) << "beside every slot: back, no miss";
    EXPECT_LT(glm::distance(played.CardAt(nichi), home), 1e-3f);
    EXPECT_TRUE(played.board.host->answers.empty());
}

TEST(KanjiMulti1, ARightCardStaysRedInItsSlotAndTheLastReadsTheWordHoppingLeftToRightThenAnswersOnce) {
    Played played("女の子");
    // The cards are placed from right to left, 子 first and 女 last, so a reading that followed the
    // order of placing would fail the left-to-right check.
    const int first = played.CardOf(played.Piece(2)), last = played.CardOf(played.Piece(0));
    ASSERT_GE(first, 0);
    ASSERT_GE(last, 0);
    played.Drop(first, 2);
    EXPECT_EQ(played.missCount, 0);
    EXPECT_LT(glm::distance(played.CardAt(first), played.SlotAt(2)), 1e-3f);
    const Platform::Color red = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
    EXPECT_EQ(played.work->Cards()[static_cast<size_t>(first)]->CharacterText()->color(), red);
    EXPECT_FALSE(TapBlocker::IsBlock()) << "a slot before the last frees the taps at once";
    EXPECT_TRUE(played.board.host->answers.empty());

    // Slot 0 is still empty at this point, so only the card's being placed can keep it from
    // moving.
    played.Drop(first, 0);
    EXPECT_LT(glm::distance(played.CardAt(first), played.SlotAt(2)), 1e-3f) << "a placed card no longer moves";
    EXPECT_EQ(played.missCount, 0);

    // The hoppers are the kana text and the cards' kanji; each one's first hop is recorded.
    const std::vector<Platform::Node*> hoppers{played.work->Cards()[static_cast<size_t>(last)]->CharacterText()->GetNode(),
                                               played.work->Texts()[1]->GetNode(),
                                               played.work->Cards()[static_cast<size_t>(first)]->CharacterText()->GetNode()};
    // Each node has its own resting height, taken before the last drop so that any hop shows as a
    // difference from it.
    std::vector<float> rest;
    for (Platform::Node* node : hoppers) rest.push_back(node->LocalPosition().y);
    played.board.DragTo(played.CardAt(last), played.SlotAt(0));
    // -1 stands for not hopped yet; the first frame that moves a node more than 0.02 from rest is
    // kept and later hops do not overwrite it.
    std::vector<int> firstHop(hoppers.size(), -1);
    int pictureHop = -1;
    const float pictureRest = played.PictureBase()->LocalPosition().y;
    bool blockedUntilAnswer = true;
    for (int frame = 0; frame < 2400 && played.board.host->answers.empty(); ++frame) {
        // Read before the step, so the frame that brings the answer is not sampled and the block
        // may lift in it.
        blockedUntilAnswer = blockedUntilAnswer && TapBlocker::IsBlock();
        for (size_t h = 0; h < hoppers.size(); ++h)
            if (firstHop[h] < 0 && std::abs(hoppers[h]->LocalPosition().y - rest[h]) > 0.02f) firstHop[h] = frame;
        const bool allHopped = std::none_of(firstHop.begin(), firstHop.end(), [](int f) { return f < 0; });
        // The picture is watched only once every character has hopped. If it never rises,
        // pictureHop stays -1 and the comparison after the loop fails.
        if (allHopped && pictureHop < 0 && played.PictureBase()->LocalPosition().y - pictureRest > 0.02f) pictureHop = frame;
        played.board.engine.Step();
    }
    for (size_t h = 0; h < hoppers.size(); ++h) {
        SCOPED_TRACE(h);
        ASSERT_GE(firstHop[h], 0) << "every character of the word hops";
        if (h > 0) {
            EXPECT_LT(firstHop[h - 1], firstHop[h]) << "left to right, the kana among the kanji";
        }
    }
    EXPECT_GT(pictureHop, firstHop.back()) << "the picture hops after the word";
    EXPECT_TRUE(blockedUntilAnswer) << "taps stay blocked through the reading";
    EXPECT_EQ(played.board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(played.work->m_tweenFadeOutOneShot->GetNode()->GetComponent<Platform::SpriteRenderer>()->color().a, 0.0f) << "the tray faded";
    EXPECT_TRUE(played.board.UntilFree());
    // The loop stopped at the first answer; these further frames give a second one time to show
    // up.
    played.board.engine.Step(120);
    EXPECT_EQ(played.board.host->answers.size(), 1u);
}

TEST(KanjiMulti1, AWordWithOneKanjiClosesOnItsFirstRightCard) {
    Played played("山");
    ASSERT_EQ(played.work->Cards().size(), 1u);
    // The only card is first and last at once, so the closing must start with no earlier
    // placement.
    played.Drop(0, 0);
    EXPECT_EQ(played.missCount, 0);
    KanjiDragTest::ExpectReadThenAnsweredOnce(played.board);
}

}  // namespace
}  // namespace MyProject
