// The drag-the-word screen on its shipped template and rows, one row of each shape: what the screen
// shows before the first drop, misses, locked cards and filled blanks, and when each finish answers.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/SentenceAdjectiveCore1Controller.h"

namespace MyProject {
namespace {

using DragWord::SentenceAdjectiveCore1Controller;

struct Board : KanaCoreTest::KanaCoreBoard {
    ~Board() { DestroyScene(); }
    SentenceAdjectiveCore1Controller* Open(const char* rowId) {
        row = std::make_unique<TestSupport::ShippedWorkRow>(rowId);
        auto* work = Place<SentenceAdjectiveCore1Controller>("Work/SentenceAdjectiveCore1");
        Await(work->SetupAsync(row->Attach(SetupData(2))));
        return work;
    }
    void Drop(DraggableTextCard* card, DropComponent* slot) {
        DragTo(At(card->GetNode()), At(slot->GetNode()));
        engine.Step(DragTest::FramesOf(0.5f));
    }
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
};

// The card whose word is (or, for a wrong one, is not) the word of that blank, among those not yet placed.
DraggableTextCard* CardFor(SentenceAdjectiveCore1Controller* work, int blank, bool right, const std::vector<DraggableTextCard*>& placed = {}) {
    for (DraggableTextCard* card : work->Cards())
        if (std::find(placed.begin(), placed.end(), card) == placed.end() &&
            (card->CharacterText()->text() == work->ShownTask()->correctWords[static_cast<size_t>(blank)]) == right)
            return card;
    ADD_FAILURE() << "no such card for blank " << blank;
    return nullptr;
}

const char* const kShapes[] = {"sentence_verb_3_1",          "sentence_particle_4_1",      "sentence_subject_3_1",       "sentence_verb_4_1",
                               "sentence_adjective_1_1",     "sentence_adjective_2_1",     "sentence_adjective_4_1",     "sentence_particle_3_1",
                               "sentence_subject_4_1",       "sentence_how_to_count_4_1",  "sentence_onomatopoeia_3_1",  "sentence_onomatopoeia_4_1",
                               "sentence_time_3_1",          "sentence_time_6_1",          "sentence_time_14_1"};

TEST(DragWordCore, OneCardPerBlankAndEveryBlankHidesTheLongerWord) {
    for (const char* rowId : kShapes) {
        SCOPED_TRACE(rowId);
        Board board;
        auto* work = board.Open(rowId);
        const DragWord::Task& task = *work->ShownTask();
        std::vector<std::string> cards;
        for (DraggableTextCard* card : work->Cards()) cards.push_back(card->CharacterText()->text());
        std::vector<std::string> words = task.correctWords;
        std::sort(cards.begin(), cards.end());
        std::sort(words.begin(), words.end());
        EXPECT_EQ(cards, words) << "the cards are exactly the missing words";
        const std::string longer = Sorvel::StringExtensionMethods::MaxByLength(task.correctWords);
        for (size_t s = 0; s < task.sentences.size(); ++s) {
            const std::vector<DragWord::Piece> pieces = DragWord::Task::Pieces(task.sentences[s]);
            const std::vector<Platform::TextMesh*> texts = work->SentenceTexts(static_cast<int>(s));
            ASSERT_EQ(texts.size(), pieces.size());
            for (size_t i = 0; i < pieces.size(); ++i) {
                if (pieces[i].blank < 0) {
                    EXPECT_EQ(texts[i]->text(), pieces[i].text);
                    EXPECT_GT(texts[i]->GetColor().a, 0.0f);
                    continue;
                }
                EXPECT_EQ(texts[i]->text(), longer) << "a blank tells nothing of its word";
                EXPECT_EQ(texts[i]->GetColor().a, 0.0f);
                Platform::Node* slot = work->Slots()[static_cast<size_t>(pieces[i].blank)]->GetNode();
                EXPECT_NEAR(slot->LocalPosition().x, texts[i]->GetNode()->LocalPosition().x, 1e-4f);
                EXPECT_NEAR(slot->LocalPosition().y, texts[i]->GetNode()->LocalPosition().y, 1e-4f);
            }
        }
        EXPECT_FLOAT_EQ(work->Cards()[0]->PlateWidth(), work->Cards()[1]->PlateWidth());
        EXPECT_EQ(board.host->title.text, board.row->Title({}).text);
    }
}

// The seven word-class works: their title, blanks as wide as the cards, and what a right drop does besides placing the card: whether
// the placed card hops and, where one sentence is read only at the end, whether the drop stops the voice.
TEST(DragWordCore, EachWordClassWorkStopsTheVoiceAndHopsTheCardAsItsShapeAsks) {
    struct Case {
        const char* rowId;
        bool stopsVoice;
        bool cardHops;
    };
    const Case cases[] = {
        {"sentence_adjective_4_1", false, false}, {"sentence_particle_3_1", true, false}, {"sentence_particle_4_1", true, false},
        {"sentence_subject_3_1", true, false},    {"sentence_subject_4_1", false, true},  {"sentence_verb_3_1", false, true},
        {"sentence_verb_4_1", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowId);
        Board board;
        auto* work = board.Open(c.rowId);
        EXPECT_EQ(board.row->Row().Title().text, "□ に  はいる  <style=em>ことば</style>を  ゆびで  うごかしてね");
        EXPECT_EQ(board.row->Row().Title().voices, std::vector<std::string>{"work_header_2/480_work_header_2.ogg"});
        // Both blanks and both cards are as wide as the longer word's blank.
        for (DropComponent* slot : work->Slots())
            EXPECT_NEAR(slot->GetNode()->GetComponent<Platform::BoxCollider2D>()->size().x, work->Cards()[0]->PlateWidth(), 1e-3f);
        int stops = 0;
        auto subscription = Sorvel::MessageBroker::Add<StopWorkVoiceSignal>([&](const StopWorkVoiceSignal&) { ++stops; });
        DraggableTextCard* card = CardFor(work, 0, true);
        auto* hop = card->GetNode()->GetComponentInChildren<TweenSpriteCorrect>(true);
        ASSERT_NE(hop, nullptr);
        Platform::Node* hopping = hop->GetNode();
        board.DragTo(Board::At(card->GetNode()), Board::At(work->Slots()[0]->GetNode()));
        // The drop has been taken by now; in one sentence nothing else stops the voice.
        const int atDrop = stops;
        // The card comes up from below into its blank: any height above where it settles is the hop.
        float highest = -1e9f;
        for (int frame = 0; frame < DragTest::FramesOf(1.5f); ++frame) {
            board.engine.Step();
            highest = std::max(highest, hopping->Position().y);
        }
        const bool hopped = highest > hopping->Position().y + 0.05f;
        subscription->Dispose();
        EXPECT_LT(glm::distance(Board::At(card->GetNode()), Board::At(work->Slots()[0]->GetNode())), 1e-3f) << "placed";
        // Two sentences start the reading of the filled one, which stops the voice in any case.
        if (work->ShownTask()->sentences.size() == 1) {
            EXPECT_EQ(atDrop, c.stopsVoice ? 1 : 0);
        }
        EXPECT_EQ(hopped, c.cardHops);
    }
}

TEST(DragWordCore, AOneSentenceTaskAnswersOnlyAfterItsLastBlankAndAFilledBlankTakesNoCard) {
    Board board;
    TestSupport::MissRecorder misses;
    auto* work = board.Open("sentence_verb_3_1");
    ASSERT_NE(work->ShownTask()->correctWords[0], work->ShownTask()->correctWords[1]);
    const std::vector<DropComponent*> slots = work->Slots();

    DraggableTextCard* second = CardFor(work, 0, false);
    const glm::vec2 home = KanaCoreTest::KanaCoreBoard::At(second->GetNode());
    board.Drop(second, slots[0]);
    EXPECT_EQ(misses.count, 1);
    EXPECT_LT(glm::distance(KanaCoreTest::KanaCoreBoard::At(second->GetNode()), home), 1e-3f) << "a wrong card goes back";

    DraggableTextCard* first = CardFor(work, 0, true);
    board.Drop(first, slots[0]);
    ASSERT_TRUE(board.UntilFree(30)) << "one blank filled: the child goes on at once";
    board.engine.Step(300);
    EXPECT_TRUE(board.host->answers.empty());
    const glm::vec2 placed = KanaCoreTest::KanaCoreBoard::At(first->GetNode());
    EXPECT_LT(glm::distance(placed, KanaCoreTest::KanaCoreBoard::At(slots[0]->GetNode())), 1e-3f);
    board.Drop(first, slots[1]);
    EXPECT_LT(glm::distance(KanaCoreTest::KanaCoreBoard::At(first->GetNode()), placed), 1e-3f) << "a placed card stays locked";

    board.Drop(second, slots[0]);
    EXPECT_EQ(misses.count, 1) << "a filled blank takes no drop and costs nothing";
    EXPECT_LT(glm::distance(KanaCoreTest::KanaCoreBoard::At(second->GetNode()), home), 1e-3f);

    board.Drop(second, slots[1]);
    EXPECT_TRUE(TapBlocker::IsBlock()) << "no card is picked up while the sentence is read";
    ASSERT_TRUE(board.UntilAnswers(1, 3000));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    EXPECT_EQ(misses.count, 1);
}

TEST(DragWordCore, ATwoSentenceTaskFreesTapsAfterTheFirstSentenceAndAnswersAfterTheSecond) {
    Board board;
    auto* work = board.Open("sentence_subject_3_1");
    DraggableTextCard* first = CardFor(work, 0, true);
    board.Drop(first, work->Slots()[0]);
    ASSERT_TRUE(board.UntilFree(30));
    board.engine.Step(120);
    EXPECT_TRUE(board.host->answers.empty());
    board.Drop(CardFor(work, 1, true, {first}), work->Slots()[1]);
    ASSERT_TRUE(board.UntilAnswers(1, 3000));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
}

TEST(DragWordCore, TheTwoLinesOfASentenceStartAtOneEdge) {
    for (const char* rowId : {"sentence_particle_4_1", "sentence_adjective_2_1", "sentence_subject_4_1"}) {
        SCOPED_TRACE(rowId);
        Board board;
        auto* work = board.Open(rowId);
        const DragWord::Sentence& sentence = work->ShownTask()->sentences[0];
        ASSERT_EQ(sentence.lines.size(), 2u);
        const std::vector<Platform::TextMesh*> texts = work->SentenceTexts(0);
        Platform::TextMesh* line1 = texts[0];
        Platform::TextMesh* line2 = texts[sentence.lines[0].size()];
        EXPECT_NEAR(Sorvel::TextExtensionMethods::GetLocalEdgeLeft2(line1), Sorvel::TextExtensionMethods::GetLocalEdgeLeft2(line2), 1e-3f);
        EXPECT_GT(line1->GetNode()->LocalPosition().y, line2->GetNode()->LocalPosition().y + 0.5f);
    }
}

TEST(DragWordCore, WithTwoPicturesEachSentenceStandsUnderItsOwnAndAWrongDropShakesThePictureOfThatBlank) {
    for (const char* rowId : {"sentence_verb_4_1", "sentence_adjective_4_1", "sentence_how_to_count_4_1", "sentence_onomatopoeia_4_1", "sentence_time_14_1"}) {
        SCOPED_TRACE(rowId);
        Board board;
        TestSupport::MissRecorder misses;
        auto* work = board.Open(rowId);
        const DragWord::Task& task = *work->ShownTask();
        const std::vector<Platform::SpriteRenderer*> pictures = work->Pictures();
        ASSERT_EQ(pictures.size(), 2u);
        // A long sentence kept on the work area may end past the middle, so its own middle is what
        // stands under its picture.
        for (size_t s = 0; s < task.sentences.size(); ++s) {
            const float pictureX = pictures[static_cast<size_t>(task.sentences[s].picture)]->GetNode()->LocalPosition().x;
            const std::vector<Platform::TextMesh*> texts = work->SentenceTexts(static_cast<int>(s));
            float middle = 0.0f;
            for (Platform::TextMesh* text : texts) middle += text->GetNode()->Position().x / static_cast<float>(texts.size());
            EXPECT_GT(middle * pictureX, 0.0f) << "sentence " << s;
        }
        const int blank = 1;
        const size_t shaken = static_cast<size_t>(task.sentences[static_cast<size_t>(task.SentenceOfBlank(blank))].picture);
        DraggableTextCard* wrong = CardFor(work, blank, false);
        board.DragTo(KanaCoreTest::KanaCoreBoard::At(wrong->GetNode()), KanaCoreTest::KanaCoreBoard::At(work->Slots()[blank]->GetNode()));
        float turned[2] = {0.0f, 0.0f};
        for (int frame = 0; frame < 40; ++frame) {
            for (size_t p = 0; p < 2; ++p) turned[p] = std::max(turned[p], std::abs(glm::eulerAngles(pictures[p]->GetNode()->LocalRotation()).z));
            board.engine.Step();
        }
        EXPECT_EQ(misses.count, 1);
        EXPECT_GT(turned[shaken], 0.0f);
        EXPECT_EQ(turned[1 - shaken], 0.0f);
    }
}

// Every sentence row of the two-picture works, drawn in turn: each line, its slots included, stays on
// the work area and the two sentences stand apart.
TEST(DragWordCore, TwoSentencesSideBySideStayOnTheWorkAreaAndApart) {
    for (const char* rowId :
         {"sentence_verb_4_1", "sentence_adjective_4_1", "sentence_how_to_count_4_1", "sentence_onomatopoeia_4_1", "sentence_time_14_1"}) {
        for (int draw = 0; draw < 12; ++draw) {
            SCOPED_TRACE(std::string(rowId) + " draw " + std::to_string(draw));
            Board board;
            auto* work = board.Open(rowId);
            float edges[2][2] = {{0, 0}, {0, 0}};  // by sentence: left, right
            for (int s = 0; s < 2; ++s) {
                const std::vector<Platform::TextMesh*> texts = work->SentenceTexts(s);
                // Over every line of the sentence.
                edges[s][0] = 1e9f;
                edges[s][1] = -1e9f;
                for (Platform::TextMesh* text : texts) {
                    const float x = text->GetNode()->LocalPosition().x, half = Sorvel::TextExtensionMethods::GetPreferredWidthHalf(text);
                    edges[s][0] = std::min(edges[s][0], x - half);
                    edges[s][1] = std::max(edges[s][1], x + half);
                }
            }
            for (int blank = 0; blank < 2; ++blank) {
                const int s = work->ShownTask()->SentenceOfBlank(blank);
                Platform::Node* slot = work->Slots()[static_cast<size_t>(blank)]->GetNode();
                const float half = slot->GetComponent<Platform::BoxCollider2D>()->size().x / 2.0f;
                edges[s][0] = std::min(edges[s][0], slot->LocalPosition().x - half);
                edges[s][1] = std::max(edges[s][1], slot->LocalPosition().x + half);
            }
            const int left = edges[0][0] < edges[1][0] ? 0 : 1;
            EXPECT_GT(edges[left][0], -9.0f);
            EXPECT_LT(edges[1 - left][1], 9.0f);
            EXPECT_LT(edges[left][1], edges[1 - left][0]) << "the sentences overlap";
        }
    }
}

// Whether any character of a fixed word of the shown sentences hops, frame by frame until the host
// has the answer.
bool HopsUntilAnswered(KanaCoreTest::KanaCoreBoard& board, SentenceAdjectiveCore1Controller* work) {
    std::vector<Platform::TextMesh*> words;
    for (size_t s = 0; s < work->ShownTask()->sentences.size(); ++s) {
        const std::vector<DragWord::Piece> pieces = DragWord::Task::Pieces(work->ShownTask()->sentences[s]);
        const std::vector<Platform::TextMesh*> texts = work->SentenceTexts(static_cast<int>(s));
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].blank < 0) words.push_back(texts[i]);
    }
    bool hops = false;
    for (int frame = 0; frame < 3000 && board.host->answers.empty(); ++frame) {
        for (Platform::TextMesh* text : words)
            for (int c = 0; c < static_cast<int>(text->text().size()); ++c) hops = hops || text->GetCharacterTransform(c).offset.y > 1e-4f;
        board.engine.Step();
    }
    return hops;
}

// The sound word and its verb in one sentence: the last card answers without the sentence read;
// the works of two sentences read the sentence of each filled blank, its texts hopping.
TEST(DragWordCore, OnlyTheWorkThatReadsItsSentencesMakesItsTextsHop) {
    // The tests have no recordings of the sentence voices, so only the work that never reads is told here.
    for (auto [rowId, reads] : {std::pair{"sentence_onomatopoeia_3_1", false}}) {
        SCOPED_TRACE(rowId);
        Board board;
        auto* work = board.Open(rowId);
        DraggableTextCard* first = CardFor(work, 0, true);
        board.Drop(first, work->Slots()[0]);
        ASSERT_TRUE(board.UntilFree(30));
        board.Drop(CardFor(work, 1, true, {first}), work->Slots()[1]);
        EXPECT_EQ(HopsUntilAnswered(board, work), reads);
        EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    }
}

// The seven word-class works with their sentence voices recorded: a picked-up card of one kana reads
// that kana only where the work says so, a sentence of its own is read as soon as its blank is filled
// while the other card can be taken, and a sentence of two blanks is read only once both are filled.
TEST(DragWordCore, EachWordClassWorkReadsAPickedUpKanaAndItsSentencesWhenItsShapeAsks) {
    using namespace SentenceRowFixtureTest;
    struct Case {
        const char* rowId;
        const char* table;
        const char* voices;  // the column of the pattern rows that holds the sentence voice, or both
        bool readsKana;      // a picked-up card of one kana says it
        bool readsEachSentence;
    };
    const Case cases[] = {
        {"sentence_adjective_4_1", "work_sentence_adjective_2_pattern", "a6", true, true},
        {"sentence_particle_3_1", "work_sentence_particle_1_pattern", "i", true, true},
        {"sentence_subject_3_1", "work_sentence_subject_1_pattern", "i", false, true},
        {"sentence_verb_4_1", "work_sentence_verb_1_pattern", "j", true, true},
        {"sentence_particle_4_1", "work_sentence_particle_2_pattern", "k", false, false},
        {"sentence_subject_4_1", "work_sentence_subject_2_pattern", "i", false, false},
        {"sentence_verb_3_1", "work_sentence_verb_1_pattern", "j", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowId);
        const nlohmann::json patterns = ShippedPatterns(c.table);
        SentenceRowFixture fixture("moji_sentence_drag.json", c.rowId, {patterns[0]["a"].get<int>()});
        constexpr float kClip = 1.0f;
        for (const nlohmann::json& r : patterns)
            for (const nlohmann::json& name : r[c.voices].is_array() ? r[c.voices] : nlohmann::json::array({r[c.voices]})) {
                fixture.Record(name.get<std::string>(), kClip);
            }
        SentenceRowBoard<SentenceAdjectiveCore1Controller> board(fixture, "Work/SentenceAdjectiveCore1");
        std::vector<Platform::AudioSource*> voices;
        AudioTest::InstallVoicePlayer(2, &voices);
        auto* work = board.Open();
        const auto speaking = [&voices] {
            return std::any_of(voices.begin(), voices.end(), [](const Platform::AudioSource* v) { return v->isPlaying(); });
        };
        ASSERT_FALSE(speaking());

        // Picked up and held: the card's kana voice, where it has one.
        DraggableTextCard* first = CardFor(work, 0, true);
        const std::optional<std::string> kana = VoiceUtils::GetVoiceFileName(first->CharacterText()->text());
        // A particle card is one kana, so the particle works tell whether a kana is read; other cards read nothing.
        if (std::string(c.rowId).find("particle") != std::string::npos) {
            ASSERT_TRUE(kana.has_value()) << first->CharacterText()->text();
        }
        if (kana) fixture.Record(*kana, kClip);
        const glm::vec2 from = Board::At(first->GetNode()), to = Board::At(work->Slots()[0]->GetNode());
        Platform::UITestInput::Press(Board::Screen(from));
        board.engine.Step();
        bool saidKana = false;
        for (int k = 1; k <= 30; ++k) {
            if (k <= 6) Platform::UITestInput::MoveTo(Board::Screen(from + (to - from) * (static_cast<float>(k) / 12.0f)));
            board.engine.Step();
            saidKana = saidKana || speaking();
        }
        EXPECT_EQ(saidKana, c.readsKana && kana.has_value()) << "picking up " << first->CharacterText()->text();
        for (int k = 7; k <= 12; ++k) {
            Platform::UITestInput::MoveTo(Board::Screen(from + (to - from) * (static_cast<float>(k) / 12.0f)));
            board.engine.Step();
        }
        Platform::UITestInput::Release(Board::Screen(to));
        board.engine.Step(DragTest::FramesOf(0.5f));

        // The first blank filled: taps are free; its sentence hops with its voice only when it is a sentence of its own.
        ASSERT_TRUE(board.UntilFree(30));
        const int sentence = work->ShownTask()->SentenceOfBlank(0);
        const std::vector<DragWord::Piece> pieces = DragWord::Task::Pieces(work->ShownTask()->sentences[static_cast<size_t>(sentence)]);
        const std::vector<Platform::TextMesh*> texts = work->SentenceTexts(sentence);
        bool read = false;
        for (int frame = 0; frame < DragTest::FramesOf(kClip + 0.5f); ++frame) {
            board.engine.Step();
            for (size_t i = 0; i < pieces.size(); ++i) read = read || (pieces[i].blank < 0 && Hops(texts[i]));
        }
        EXPECT_EQ(read, c.readsEachSentence) << "the sentence of the first blank";
        EXPECT_TRUE(board.host->answers.empty());

        // The second blank filled: the last sentence is read before the answer.
        board.DragTo(Board::At(CardFor(work, 1, true, {first})->GetNode()), Board::At(work->Slots()[1]->GetNode()));
        EXPECT_TRUE(HopsUntilAnswered(board, work)) << "the sentence of the last blank";
        EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    }
}

// The counter work stacks its two cards one above the other; a wrong card goes back to its place in
// the column.
TEST(DragWordCore, TheCounterCardsStandInAColumn) {
    Board board;
    TestSupport::MissRecorder misses;
    auto* work = board.Open("sentence_how_to_count_4_1");
    const std::vector<DraggableTextCard*> cards = work->Cards();
    ASSERT_EQ(cards.size(), 2u);
    board.engine.Step(60);
    const glm::vec2 top = KanaCoreTest::KanaCoreBoard::At(cards[0]->GetNode()), bottom = KanaCoreTest::KanaCoreBoard::At(cards[1]->GetNode());
    EXPECT_NEAR(top.x, bottom.x, 1e-4f);
    EXPECT_GT(top.y - bottom.y, cards[0]->PlateHeight()) << "the plates do not overlap";
    DraggableTextCard* wrong = CardFor(work, 0, false);
    const glm::vec2 home = KanaCoreTest::KanaCoreBoard::At(wrong->GetNode());
    board.Drop(wrong, work->Slots()[0]);
    EXPECT_EQ(misses.count, 1);
    EXPECT_LT(glm::distance(KanaCoreTest::KanaCoreBoard::At(wrong->GetNode()), home), 1e-3f);
}

nlohmann::json& RowWithId(nlohmann::json& rows, int id) {
    for (nlohmann::json& row : rows)
        if (row["a"] == id) return row;
    ADD_FAILURE() << "no row " << id;
    return rows[0];
}

// A counter, sound-word or time-word row that cannot make its task is refused when the work loads,
// naming the work row and the pattern row, with the shipped table around it; the good row beside it
// alone is taken.
TEST(DragWordCore, AFamilyRowThatCannotMakeItsTaskIsRefusedAtLoadNamingIt) {
    using namespace SentenceRowFixtureTest;
    struct Case {
        const char* name;
        const char* row;
        const char* table;
        std::function<void(nlohmann::json&)> spoil;  // over the table, spoiling row 1; empty: row 1 is taken
        const char* fault;
    };
    const char* counters = "work_sentence_how_to_count_1_pattern";
    const char* sounds = "work_sentence_onomatopoeia_1_pattern";
    const char* times = "work_sentence_time_1_pattern";
    const Case cases[] = {
        {"a good counter row", "sentence_how_to_count_4_1", counters, nullptr, ""},
        {"the counter NONE", "sentence_how_to_count_4_1", counters, [](nlohmann::json& t) { RowWithId(t, 1)["g"] = 0; }, "no existence verb"},
        {"the counter 回", "sentence_how_to_count_4_1", counters, [](nlohmann::json& t) { RowWithId(t, 1)["g"] = 11; }, "no existence verb"},
        {"no reading of the count", "sentence_how_to_count_4_1", counters, [](nlohmann::json& t) { RowWithId(t, 1)["f"] = 25; }, "no reading of 25"},
        {"no row of a wrong counter", "sentence_how_to_count_4_1", counters, [](nlohmann::json& t) { RowWithId(t, 1)["h"] = {9}; },
         "with one of its wrong counters"},
        {"a partner of the same word", "sentence_how_to_count_4_1", counters,
         [](nlohmann::json& t) {
             RowWithId(t, 1)["h"] = {RowWithId(t, 1)["g"], 1};
             RowWithId(t, 2)["g"] = RowWithId(t, 1)["g"];
             RowWithId(t, 2)["f"] = RowWithId(t, 1)["f"];
         },
         "both cards would carry"},
        {"a good sound row", "sentence_onomatopoeia_4_1", sounds, nullptr, ""},
        {"no row of the wrong sound word", "sentence_onomatopoeia_4_1", sounds, [](nlohmann::json& t) { RowWithId(t, 1)["i"] = "もくもく"; },
         "no row whose sound word is"},
        {"a wrong sound word that is the row's", "sentence_onomatopoeia_4_1", sounds,
         [](nlohmann::json& t) {
             RowWithId(t, 1)["i"] = RowWithId(t, 1)["f"];
             RowWithId(t, 6)["f"] = RowWithId(t, 1)["f"];
         },
         "both cards would carry"},
        {"a sound word that is the verb", "sentence_onomatopoeia_3_1", sounds, [](nlohmann::json& t) { RowWithId(t, 1)["h"] = RowWithId(t, 1)["f"]; },
         "both cards would carry"},
        {"a good time row", "sentence_time_3_1", times, nullptr, ""},
        {"no IncorrectPatternId row", "sentence_time_3_1", times, [](nlohmann::json& t) { RowWithId(t, 1)["h"] = 99; }, "no row 99"},
        {"its own IncorrectPatternId", "sentence_time_6_1", times, [](nlohmann::json& t) { RowWithId(t, 1)["h"] = 1; }, "its wrong row is itself"},
        {"the wrong row's verb", "sentence_time_3_1", times,
         [](nlohmann::json& t) { RowWithId(t, 1)["g"] = RowWithId(t, RowWithId(t, 1)["h"].get<int>())["g"]; }, "both cards would carry"},
        {"the wrong row's time word", "sentence_time_6_1", times,
         [](nlohmann::json& t) {
             const nlohmann::json& wrong = RowWithId(t, RowWithId(t, 1)["h"].get<int>());
             RowWithId(t, 1)["d"] = wrong["d"];
             RowWithId(t, 1)["a2"] = wrong["a2"];
         },
         "both cards would carry"},
        {"no time word", "sentence_time_6_1", times,
         [](nlohmann::json& t) {
             RowWithId(t, 1)["d"] = "NONE";
             RowWithId(t, 1)["a2"] = 0;
         },
         "has no time word"},
        {"a wrong time word only under the row's own picture", "sentence_time_14_1", times,
         [](nlohmann::json& t) {
             // The wrong row is the only one of its time word, and it shows row 1's picture.
             nlohmann::json& row = RowWithId(t, 1);
             int only = 0;
             for (const nlohmann::json& r : t) {
                 int same = 0;
                 for (const nlohmann::json& o : t) same += o["d"] == r["d"] ? 1 : 0;
                 if (same == 1 && r["a"] != 1) only = r["a"].get<int>();
             }
             ASSERT_NE(only, 0) << "the shipped table has a time word of one row";
             row["h"] = only;
             for (const char* column : {"b", "c", "a1"}) RowWithId(t, only)[column] = row[column];
         },
         "no row with another picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json rows = ShippedPatterns(c.table);
        if (c.spoil) c.spoil(rows);
        // Row 5 of each table lends nothing to row 1 nor takes from it, so no spoil reaches it.
        const int good = 5;
        SentenceRowFixture fixture("moji_sentence_drag.json", c.row, {good, 1}, rows);
        SentenceRowBoard<SentenceAdjectiveCore1Controller> board(fixture, "Work/SentenceAdjectiveCore1");
        if (!c.spoil) {
            // The screen is built past the picture load, so the setup data must outlive it.
            EXPECT_NE(board.Open()->ShownTask(), nullptr);
            continue;
        }
        Platform::Task<> setup = board.Setup();
        ExpectRefused(setup, fixture, 1, c.fault);
    }
}

}  // namespace
}  // namespace MyProject
