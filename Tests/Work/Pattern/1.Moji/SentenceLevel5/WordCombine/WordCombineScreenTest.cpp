// The word-order screens on their shipped templates and rows: a "と" sentence built in either order and
// read in the order built, misses that leave the task as it was, the lines each work shows, and the
// rows the screens refuse at load.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/WordCombine/SentenceWordCombineCore.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Master/Generated/Scripts/Runtime/WorkSentenceWordCombine1PatternMaster.h"

namespace MyProject {
namespace {

using SentenceLevel5::SentenceWordCombineCore;
using namespace SentenceRowFixtureTest;

constexpr const char* kRowsFile = "moji_sentence_order.json";
constexpr const char* kTable = "work_sentence_word_combine_1_pattern";

// The works come in pairs over two templates: these two ids place words, and any other id gets the
// particle template.
std::string TemplateOf(const std::string& workId) {
    return std::string("Work/SentenceLevel5/SentenceWordCombine/") + (workId == "sentence_word_combine_1_1" || workId == "sentence_word_combine_2_1" ? "words" : "particles");
}

// Adds the two gestures of these screens to the shared board. Each steps the engine after the
// gesture, so a test can check the outcome on the next line.
struct Board : SentenceRowBoard<SentenceWordCombineCore> {
    Board(const SentenceRowFixture& f, const std::string& workId) : SentenceRowBoard(f, TemplateOf(workId)) {}
    void Drop(DraggableTextCard* card, DropComponent* slot) {
        DragTo(At(card->GetNode()), At(slot->GetNode()));
        // Half a second lets the card come to rest, on the slot or back home, before a test
        // compares positions.
        engine.Step(DragTest::FramesOf(0.5f));
    }
    void Tap(ClickableCharacterText* button) {
        TapNode(button->GetNode());
        engine.Step(3);
        // A failed assertion in a helper leaves only the helper, so the calling test still runs on
        // after it.
        ASSERT_TRUE(UntilFree(120));
    }
};

// Relies on cards or buttons standing in the same order as the choice texts, so index i means the
// same choice in both lists. A missing entry fails the test and gives null.
template <class T>
T* ChoiceShowing(const std::vector<T*>& choices, const SentenceWordCombineCore& work, const std::string& entry) {
    for (size_t i = 0; i < work.Choices().size(); ++i)
        if (work.Choices()[i] == entry) return choices[i];
    ADD_FAILURE() << "no choice shows " << entry;
    return nullptr;
}

// The first shipped sentence of three words whose second particle is "と".
nlohmann::json ShippedWithTo() {
    for (const nlohmann::json& row : ShippedPatterns(kTable))
        if (row["a4"].get<bool>() && row["a2"].size() == 3) return row;
    ADD_FAILURE() << "no three-word と sentence ships";
    return {};
}

// The sentence voice a source of the voice player is playing, as its clip is named.
bool Playing(const std::vector<Platform::AudioSource*>& sources, const std::string& voiceFileName) {
    // Cuts the folder and the extension off: "fixture/v1.ogg" has its slash at 7 and its dot at
    // 10, so two characters from 8 on give "v1". A name with no slash works too, since npos + 1
    // wraps to 0.
    const std::string stem = voiceFileName.substr(voiceFileName.rfind('/') + 1, voiceFileName.rfind('.') - voiceFileName.rfind('/') - 1);
    // The stem is looked for inside the clip's name, so a folder or extension around it does no
    // harm.
    return std::any_of(sources.begin(), sources.end(), [&](const Platform::AudioSource* s) {
        return s->isPlaying() && s->clip() && s->clip()->Name().find(stem) != std::string::npos;
    });
}

// Steps until the answer, noting whether the voice was heard on the way.
bool HeardUntilAnswered(Board& board, const std::vector<Platform::AudioSource*>& sources, const std::string& voiceFileName) {
    bool heard = false;
    // Stops at the first answer recorded, or after 1200 steps so that a stuck screen fails instead
    // of hanging.
    for (int frame = 0; frame < 60 * 20 && board.host->answers.empty(); ++frame) {
        board.engine.Step();
        // Once heard stays heard: the voice may well have ended by the time the answer arrives.
        heard |= Playing(sources, voiceFileName);
    }
    EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    return heard;
}

// Work 1 over the shipped "と" sentence, both of its voices recorded so the reading is heard.
struct WithToRun {
    // The screen is opened only in the body, after the voice player is installed, so the sources
    // the test listens to are there before the task starts.
    WithToRun() : fixture(kRowsFile, "sentence_word_combine_1_1", {row["a"].get<int>()}), board(Recorded(fixture, row), "sentence_word_combine_1_1") {
        AudioTest::InstallVoicePlayer(2, &sources);
        work = board.Open();
    }
    // Returns the fixture it was given so that the recording can happen inside the initializer
    // list, before the board is built from it.
    static const SentenceRowFixture& Recorded(const SentenceRowFixture& f, const nlohmann::json& row) {
        f.Record(row["k"], 0.5f);
        f.Record(row["l"], 0.5f);
        return f;
    }
    // Members are initialized in the order they are declared, and the constructor depends on it:
    // the fixture needs the row's id, and the board needs both. Moving the row or the fixture down
    // would read an object that does not exist yet.
    nlohmann::json row = ShippedWithTo();
    std::vector<std::string> words = row["a2"];
    SentenceRowFixture fixture;
    Board board;
    std::vector<Platform::AudioSource*> sources;
    TestSupport::MissRecorder misses;
    SentenceWordCombineCore* work = nullptr;
};

// Builds the exchanged order with one miss on the way. The second word on slot 0 commits the
// judge, the first word is then refused on slot 2 and taken on slot 1, and the third word
// completes the sentence.
TEST(WordCombineScreen, AとSentenceTakesItsSecondWordFirstAndIsReadInTheOrderBuilt) {
    WithToRun run;
    // The names bind to the members by position, so this list has to follow the declaration order
    // of the struct.
    auto& [row, words, fixture, board, sources, misses, work] = run;
    ASSERT_EQ(work->Placed(), words);
    EXPECT_NE(work->Choices(), words) << "the cards never stand in the sentence's order";

    const std::vector<DropComponent*> slots = work->Slots();
    DraggableTextCard* second = ChoiceShowing(work->Cards(), *work, words[1]);
    board.Drop(second, slots[0]);
    EXPECT_EQ(misses.count, 0) << "the second word fits the first slot";
    // The card must sit on the slot itself, not merely have been accepted by it.
    EXPECT_LT(glm::distance(Board::At(second->GetNode()), Board::At(slots[0]->GetNode())), 1e-3f);
    ASSERT_TRUE(board.UntilFree(60));
    // Committed to the exchanged order: the first word now fits the second slot only.
    DraggableTextCard* first = ChoiceShowing(work->Cards(), *work, words[0]);
    // Taken before the drop, as the place the refused card has to return to.
    const glm::vec2 home = Board::At(first->GetNode());
    board.Drop(first, slots[2]);
    EXPECT_EQ(misses.count, 1);
    EXPECT_LT(glm::distance(Board::At(first->GetNode()), home), 1e-3f) << "a wrong card goes back";
    board.Drop(first, slots[1]);
    ASSERT_TRUE(board.UntilFree(60));
    EXPECT_TRUE(board.host->answers.empty()) << "a slot is still empty";
    board.Drop(ChoiceShowing(work->Cards(), *work, words[2]), slots[2]);
    // Listening starts right after the last drop, because the sentence is read between that drop
    // and the answer. Column "l" holds the voice of the exchanged order and "k" that of the stored
    // one.
    EXPECT_TRUE(HeardUntilAnswered(board, sources, row["l"])) << "read with the words exchanged";
    EXPECT_EQ(misses.count, 1);
}

// The second word fits slot 0 or slot 1 depending on the order, but slot 2 in neither, so this
// miss leaves both orders open. The first word on slot 0 then commits the stored order.
TEST(WordCombineScreen, AとSentenceWordOnTheLastSlotFirstIsOneMissAndTheStoredOrderIsReadAsStored) {
    WithToRun run;
    auto& [row, words, fixture, board, sources, misses, work] = run;
    const std::vector<DropComponent*> slots = work->Slots();

    DraggableTextCard* second = ChoiceShowing(work->Cards(), *work, words[1]);
    const glm::vec2 home = Board::At(second->GetNode());
    board.Drop(second, slots[2]);
    EXPECT_EQ(misses.count, 1);
    EXPECT_LT(glm::distance(Board::At(second->GetNode()), home), 1e-3f) << "the card returns";
    EXPECT_TRUE(board.host->answers.empty());

    board.Drop(ChoiceShowing(work->Cards(), *work, words[0]), slots[0]);
    ASSERT_TRUE(board.UntilFree(60));
    // Slot 0 already holds the first word, so this drop is not judged at all: the count stays at
    // the one miss made before.
    board.Drop(second, slots[0]);
    EXPECT_EQ(misses.count, 1) << "a filled slot takes nothing and costs nothing";
    board.Drop(second, slots[1]);
    ASSERT_TRUE(board.UntilFree(60));
    board.Drop(ChoiceShowing(work->Cards(), *work, words[2]), slots[2]);
    EXPECT_TRUE(HeardUntilAnswered(board, sources, row["k"])) << "read as stored";
    EXPECT_EQ(misses.count, 1);
}

// Tapping has no slot to aim at; each accepted word goes to the current one, and the index moves
// on by one. The test follows that index through a wrong tap, a right tap and a second tap on the
// same button.
TEST(WordCombineScreen, TappedWordsFillFromTheTopAndAUsedButtonCostsNothing) {
    const nlohmann::json row = ShippedPatterns(kTable)[4];
    const std::vector<std::string> words = row["a2"];
    // With three words or more the last word is wrong for slot 0 even in a "と" sentence, where the
    // second would be accepted.
    ASSERT_GE(words.size(), 3u);
    SentenceRowFixture fixture(kRowsFile, "sentence_word_combine_2_1", {row["a"].get<int>()});
    Board board(fixture, "sentence_word_combine_2_1");
    SentenceWordCombineCore* work = board.Open();
    const std::vector<Platform::TextMesh*> slots = work->WordTexts();
    ASSERT_EQ(slots.size(), words.size());
    // The question mark shows which slot is being asked for; the slots after it stay empty until
    // their turn.
    EXPECT_NE(slots[0]->text().find("？"), std::string::npos);
    EXPECT_EQ(slots[1]->text(), "");
    EXPECT_FALSE(work->ParticleTexts().back()->GetNode()->ActiveSelf()) << "nothing follows the last word";

    board.Tap(ChoiceShowing(work->Buttons(), *work, words.back()));
    // A wrong tap is recorded as a false answer and the task goes on, so the finished sentence
    // later adds a second entry to the same list.
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
    EXPECT_NE(slots[0]->text().find("？"), std::string::npos) << "the same slot still asks";
    EXPECT_EQ(work->CurrentIndex(), 0);

    ClickableCharacterText* first = ChoiceShowing(work->Buttons(), *work, words[0]);
    board.Tap(first);
    EXPECT_EQ(slots[0]->text(), words[0]);
    EXPECT_NE(slots[1]->text().find("？"), std::string::npos);
    EXPECT_EQ(work->CurrentIndex(), 1);
    // The first word again, now with slot 1 asking: neither the answers nor the index nor the
    // question mark may change.
    board.Tap(first);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false})) << "a used button is no miss";
    EXPECT_EQ(work->CurrentIndex(), 1);
    EXPECT_NE(slots[1]->text().find("？"), std::string::npos);

    for (size_t s = 1; s < words.size(); ++s) {
        // Taps the node directly instead of through the board's Tap, which would insist on the
        // input coming free. After the last word the test waits for the answer instead.
        board.TapNode(ChoiceShowing(work->Buttons(), *work, words[s])->GetNode());
        board.engine.Step(3);
        if (s + 1 < words.size()) {
            ASSERT_TRUE(board.UntilFree(120));
        }
    }
    ASSERT_TRUE(board.UntilAnswers(2, 60 * 20));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

// Runs the dragging and the tapping work over the same kind of sentence. Three words leave two
// particles to place, since the last word has none after it.
TEST(WordCombineScreen, TheParticleWorksShowEveryWordAndASlotAfterAllButTheLast) {
    for (const char* workId : {"sentence_word_combine_3_1", "sentence_word_combine_4_1"}) {
        SCOPED_TRACE(workId);
        nlohmann::json row;
        // There is no early exit, so the last shipped match is the one used. Leaving out "と"
        // sentences gives each particle exactly one slot.
        for (const nlohmann::json& r : ShippedPatterns(kTable))
            if (r["a2"].size() == 3 && !r["a4"].get<bool>()) row = r;
        const std::vector<std::string> words = row["a2"];
        SentenceRowFixture fixture(kRowsFile, workId, {row["a"].get<int>()});
        Board board(fixture, workId);
        SentenceWordCombineCore* work = board.Open();
        // Columns "e" and "g" are the particles after the first and the second word.
        EXPECT_EQ(work->Placed(), (std::vector<std::string>{row["e"], row["g"]}));
        // Two different entries have only two orders, so avoiding the right one leaves the reverse
        // as the only choice.
        std::vector<std::string> reversed = work->Placed();
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(work->Choices(), reversed) << "two choices always stand reversed";
        ASSERT_EQ(work->WordTexts().size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(work->WordTexts()[i]->text(), words[i]);
        // Every line starts at one edge.
        const float left = Sorvel::TextExtensionMethods::GetLocalEdgeLeft2(work->WordTexts()[0]);
        for (Platform::TextMesh* text : work->WordTexts()) EXPECT_NEAR(Sorvel::TextExtensionMethods::GetLocalEdgeLeft2(text), left, 1e-3f);
        EXPECT_FALSE(work->ParticleTexts().back()->GetNode()->ActiveSelf());
        // The two works share a template and differ in how they are answered, so only the gesture
        // checks branch.
        const bool isTap = std::string(workId) == "sentence_word_combine_4_1";
        if (isTap) {
            EXPECT_EQ(work->Buttons().size(), 2u);
            EXPECT_NE(work->ParticleTexts()[0]->text().find("？"), std::string::npos);
            EXPECT_EQ(work->ParticleTexts()[1]->text(), "");
            // Waits for the input to come free after the first particle; the second completes the
            // task, and the answer is awaited below for both works.
            board.Tap(ChoiceShowing(work->Buttons(), *work, work->Placed()[0]));
            board.TapNode(ChoiceShowing(work->Buttons(), *work, work->Placed()[1])->GetNode());
        } else {
            // The slot list still has an entry for the last line, so its length is the number of
            // words; that slot is switched off instead of removed.
            ASSERT_EQ(work->Slots().size(), 3u);
            EXPECT_FALSE(work->Slots()[2]->GetNode()->ActiveInHierarchy()) << "the last line has no slot";
            EXPECT_FLOAT_EQ(work->Cards()[0]->PlateWidth(), work->Cards()[1]->PlateWidth()) << "every card fits the longest particle";
            for (size_t s = 0; s < 2; ++s) {
                board.Drop(ChoiceShowing(work->Cards(), *work, work->Placed()[s]), work->Slots()[s]);
                board.UntilFree(60);
            }
        }
        ASSERT_TRUE(board.UntilAnswers(1, 60 * 20));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    }
}

// Builds a whole row with made-up file names. Blank defaults let a case end early: "ねこ", "が", "ねる"
// is a complete two-word sentence.
WorkSentenceWordCombine1PatternMaster Sentence(int id, const std::string& w1, const std::string& p1, const std::string& w2, const std::string& p2 = "",
                                               const std::string& w3 = "", const std::string& p3 = "", const std::string& w4 = "") {
    return {id, "fixture", "pic", w1, p1, w2, p2, w3, p3, w4, "fixture/v1.ogg", "fixture/v2.ogg", "fixture/v3.ogg"};
}

// Each case spoils one row in a single way and expects the load to be refused with that row's id
// and a matching reason.
TEST(WordCombineScreen, ARowThatCannotMakeItsTaskIsRefusedAtLoadNamingIt) {
    struct Case {
        const char* what;
        const char* workId;
        WorkSentenceWordCombine1PatternMaster bad;
        // Kept apart from the id inside the row for the last case, where the task draws 10 while
        // the table holds only 1 and 9.
        int patternId;
        const char* fault;
    } cases[] = {
        {"one word twice", "sentence_word_combine_1_1", Sentence(9, "ねこ", "が", "ねこ"), 9, "fewer than two different words"},
        {"one word", "sentence_word_combine_2_1", Sentence(9, "ねこ", "", ""), 9, "two to four words"},
        {"one particle to place", "sentence_word_combine_3_1", Sentence(9, "ねこ", "が", "ねる"), 9, "fewer than two different particles"},
        {"a particle twice", "sentence_word_combine_4_1", Sentence(9, "ねこ", "が", "いぬ", "を", "ボール", "が", "みる"), 9, "two particles are the same"},
        {"a word twice among others", "sentence_word_combine_1_1", Sentence(9, "ねこ", "が", "いぬ", "と", "ねこ"), 9, "two words are the same"},
        {"a gap", "sentence_word_combine_2_1", Sentence(9, "ねこ", "が", "", "", "ねる"), 9, "a blank word stands between filled ones"},
        {"a particle too few", "sentence_word_combine_1_1", Sentence(9, "ねこ", "が", "さかな", "", "たべる"), 9, "the particles are not the ones"},
        {"no such row", "sentence_word_combine_1_1", Sentence(9, "ねこ", "が", "ねる"), 10, "no such row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A sound sentence under id 1, so the refusal can only come from the other id drawn.
        const WorkSentenceWordCombine1PatternMaster good = Sentence(1, "ねこ", "が", "さかな", "を", "たべる");
        // The rows go out as text and are parsed again, because the fixture takes its table as
        // JSON.
        const nlohmann::json rows = {nlohmann::json::parse(good.ToString()), nlohmann::json::parse(c.bad.ToString())};
        // The bad row stands beside a good one: every row a task may draw is checked before the first task.
        SentenceRowFixture fixture(kRowsFile, c.workId, {1, c.patternId}, rows);
        Board board(fixture, c.workId);
        // Setup is used in place of Open because the load is meant to fail: the task is kept so
        // that the refusal can be read from it.
        Platform::Task<> setup = board.Setup();
        ExpectRefused(setup, fixture, c.patternId, c.fault);
    }
}

}  // namespace
}  // namespace MyProject
