// The rules of the word chain and word finding works, on small fixture tables: the chain rule, the
// orders the chain sort takes, the rows each work refuses at load (naming the table, the task and the
// fault), the fill-in's hidden place, and the grid's filler pool and title case.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Tests/Support/ExpectRefusal.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Master/Generated/Scripts/Runtime/WorkShiritoriMaster.h"
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Scripts/Shiritori/ShiritoriController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Master/Generated/Scripts/Runtime/WorkSentenceShiritori1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Scripts/Common/ShiritoriChain.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Scripts/SentenceShiritori1/SentenceShiritori1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerbFind/Master/Generated/Scripts/Runtime/WorkSentenceVerbFind1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerbFind/Scripts/SentenceVerbFind1/SentenceVerbFind1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/VerbSortPuzzle/Scripts/VerbSortPuzzle1/VerbSortPuzzle1Controller.h"

namespace MyProject {
namespace {

using SentenceShiritori::SentenceShiritori1::SentenceShiritori1Controller;
using SentenceVerbFind1::SentenceVerbFind1::SentenceVerbFind1Controller;
using Shiritori::ShiritoriController;
using VerbSortPuzzle::VerbSortPuzzle1::VerbSortPuzzle1Controller;
using Words = std::vector<std::string>;

using TestSupport::ExpectRefusal;

// The chain compares characters as written: a long-vowel mark or a small kana ends a word like any
// other character, and so starts no chain.
TEST(ShiritoriChain, NeighboursLinkByTheirPlainEndAndStartCharacters) {
    // The two results are checked apart because they can disagree: IsChain looks at the links
    // only, while Fault also objects to a repeated word and to fewer than two words. The last two
    // rows are therefore chains that still have a fault.
    struct Case { Words words; bool isChain; const char* fault; };
    // In the katakana rows, ネコ links to コアラ because both use コ, but ねこ does not, since こ and コ are
    // different characters. Likewise でんしゃ ends in the small ゃ, which is not the や of やぎ.
    for (const Case& c : {Case{{"ねこ", "こあら", "らっぱ"}, true, ""}, Case{{"ねこ", "らっぱ", "こあら"}, false, "らっぱ does not start with the last character of ねこ"},
                          Case{{"たくしー", "しか"}, false, "しか does not start with the last character of たくしー"},
                          Case{{"でんしゃ", "やぎ"}, false, "やぎ does not start with the last character of でんしゃ"},
                          Case{{"ネコ", "コアラ"}, true, ""}, Case{{"ねこ", "コアラ"}, false, "コアラ does not start with the last character of ねこ"},
                          Case{{"こま", "まくら", "らっこ", "こま"}, true, "こま twice"}, Case{{"ねこ"}, true, "fewer than two words"}}) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        EXPECT_EQ(ShiritoriChain::IsChain(c.words), c.isChain);
        EXPECT_EQ(ShiritoriChain::Fault(c.words), c.fault);
    }
}

// The sort takes its stored order, or any other that still chains; the names read as the cards lie.
TEST(SentenceShiritori1, AnOrderIsRightWhenStoredOrWhenItsNamesChain) {
    // The positions are the cards' stored places in the order they now lie, so 0, 1, 2 is the
    // stored order. The names are listed in that same lying order, not in the stored one.
    struct Case { std::vector<int> positions; Words names; bool isRight; };
    // The first row's names do not chain, so only its stored order makes it right. The second is
    // out of order but links くるま, まり, りんごく. The last two are out of order and break at their first
    // link, こあら to ねこ and ねこ to らっぱ.
    for (const Case& c : {Case{{0, 1, 2}, {"a", "b", "c"}, true}, Case{{1, 2, 0}, {"くるま", "まり", "りんごく"}, true},
                          Case{{1, 0, 2}, {"こあら", "ねこ", "らっぱ"}, false}, Case{{0, 2, 1, 3}, {"ねこ", "らっぱ", "こあら", "ぱん"}, false}}) {
        SCOPED_TRACE(testing::PrintToString(c.positions));
        EXPECT_EQ(SentenceShiritori1Controller::IsRight(c.positions, c.names), c.isRight);
    }
}

// The tests never name these members; what counts is that they exist while a test runs. Validate
// is handed no picture or verb table, yet it reports missing pictures and verbs. Members are built
// in the order declared and destroyed in reverse, so the resources are there before the engine and
// outlast it.
class WordChainRules : public ::testing::Test {
protected:
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
};

TEST_F(WordChainRules, AChainTheCardsCannotShowIsRefusedNamingTheTaskAndTheChain) {
    // Each bad row has one fault only, so a message can come from no other check: row 2 is too
    // short, row 3 links all through to だちょう but has no picture for it, and row 4 breaks at its
    // first link. Row 5 is row 1 with the flag set, which must not matter. An empty name stands
    // for an unused place.
    const MasterTableObject<WorkSentenceShiritori1PatternMaster> chains(std::vector<WorkSentenceShiritori1PatternMaster>{
        WorkSentenceShiritori1PatternMaster(1, "ねこ", "こあら", "らっぱ", "", false), WorkSentenceShiritori1PatternMaster(2, "ねこ", "こあら", "", "", false),
        WorkSentenceShiritori1PatternMaster(3, "ねこ", "こあら", "らくだ", "だちょう", false),
        WorkSentenceShiritori1PatternMaster(4, "ねこ", "らっぱ", "こあら", "", false), WorkSentenceShiritori1PatternMaster(5, "ねこ", "こあら", "らっぱ", "", true)});
    struct Case { std::vector<int> ids; const char* message; };
    // A null message marks ids that must pass. In the pair 1 and 9 the good chain comes first, so
    // the check has to go on past the first id to find the missing one.
    for (const Case& c : {Case{{1, 5}, nullptr}, Case{{}, "t task 7: no chains"}, Case{{1, 9}, "t task 7: no chain 9 in c"},
                          Case{{2}, "c pattern 2: 2 names, not three or four"}, Case{{3}, "c pattern 3: no picture named だちょう"},
                          Case{{4}, "c pattern 4: no chain: らっぱ does not start with the last character of ねこ"}}) {
        SCOPED_TRACE(testing::PrintToString(c.ids));
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(7, c.ids)});
        // The names "t" and "c" are passed in only to come back in the messages, which shows which
        // table gets the blame: the tasks for a missing chain, the chains for a bad row.
        ExpectRefusal([&] { SentenceShiritori1Controller::Validate(tasks, "t", chains, "c"); }, c.message);
    }
}

// The hidden place is one of the three; a wrong card that would close the chain as well is no wrong card.
TEST_F(WordChainRules, AFillInTaskIsRefusedWhenItsChainOrItsWrongCardsDoNotHold) {
    // The stored place counts from 1, so 0 and 4 lie just outside the range on either side. The
    // row's constructor refuses them, before any Validate.
    for (int empty : {0, 4, -1}) {
        SCOPED_TRACE(empty);
        EXPECT_THROW(WorkShiritoriMaster(1, false, "ねこ", "こあら", "らっぱ", empty, "いぬ", "うし"), MasterDataException);
    }
    // Stored place 1 becomes index 0, which picks the first name, ねこ.
    const WorkShiritoriMaster first(1, false, "ねこ", "こあら", "らっぱ", 1, "いぬ", "うし");
    EXPECT_EQ(first.EmptyIndex(), 0);
    EXPECT_EQ(first.CorrectName(), "ねこ");

    struct Case { WorkShiritoriMaster row; const char* message; };
    // With place 3 hidden, a card completes the chain if it starts with ら, the end of こあら. らくだ
    // does, so it cannot serve as a wrong card; だちょう does not, so its row fails for the missing
    // picture alone. The second row has the flag set and still passes.
    for (const Case& c : {Case{WorkShiritoriMaster(2, false, "ねこ", "こあら", "らっぱ", 2, "いぬ", "うし"), nullptr},
                          Case{WorkShiritoriMaster(2, true, "ねこ", "こあら", "らっぱ", 3, "いぬ", "うし"), nullptr},
                          Case{WorkShiritoriMaster(2, false, "ねこ", "らっぱ", "こあら", 2, "いぬ", "うし"),
                               "t task 2: no chain: らっぱ does not start with the last character of ねこ"},
                          Case{WorkShiritoriMaster(2, false, "ねこ", "こあら", "らっぱ", 3, "いぬ", "だちょう"), "t task 2: no picture named だちょう"},
                          Case{WorkShiritoriMaster(2, false, "ねこ", "こあら", "らっぱ", 3, "いぬ", "らくだ"), "t task 2: the wrong card らくだ completes the chain too"}}) {
        SCOPED_TRACE(c.row.IncorrectName2());
        const MasterTableObject<WorkShiritoriMaster> table(std::vector<WorkShiritoriMaster>{c.row});
        ExpectRefusal([&] { ShiritoriController::Validate(table, "t"); }, c.message);
    }
}

TEST_F(WordChainRules, AVerbTaskTheCardRowCannotTakeIsRefusedNamingIt) {
    // Verb 1 is たべる, three characters.
    struct Case { std::vector<int> ids; size_t longest; const char* message; };
    // The limit is inclusive: three characters fit three colours and are refused for two. It
    // counts characters, not bytes, of which たべる has nine in UTF-8. The cases about missing verbs
    // use a limit of 8, so length cannot be what refuses them.
    for (const Case& c : {Case{{1}, 3, nullptr}, Case{{}, 8, "t task 4: no verbs"}, Case{{1, 999}, 8, "t task 4: no verb 999"},
                          Case{{1}, 2, "t task 4: the verb たべる has 3 characters, more than the 2 card colours"}}) {
        SCOPED_TRACE(testing::PrintToString(c.ids));
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(4, c.ids)});
        ExpectRefusal([&] { VerbSortPuzzle1Controller::Validate(tasks, "t", c.longest); }, c.message);
    }
}

// Builds a row in which only the id, the word and the type vary; the other columns are fixed
// fillers for the tests. The row's constructor can throw, so a bad type fails here already.
WorkSentenceVerbFind1PatternMaster FindRow(int id, const std::string& word, const std::string& type = "VERB") {
    return WorkSentenceVerbFind1PatternMaster(id, "ugokino_kotoba", "taberu", "ごはん", "を", word, type, "verb/001_verb.ogg");
}

// The pool is the table's: a character of any of its words is never a filler.
TEST(SentenceVerbFind1, TheFillersAreTheHiraganaNoWordOfTheTableHolds) {
    const MasterTableObject<WorkSentenceVerbFind1PatternMaster> words(std::vector<WorkSentenceVerbFind1PatternMaster>{FindRow(1, "たべる"), FindRow(2, "あかい", "ADJECTIVE")});
    const std::vector<std::string> fillers = SentenceVerbFind1Controller::Fillers(words);
    // The two words hold six different characters, which leaves 65 of the 71 hiragana. A character
    // shared between them would be taken off once only.
    EXPECT_EQ(fillers.size(), 71u - 6u);
    for (const char* used : {"た", "べ", "る", "あ", "か", "い"}) EXPECT_EQ(std::count(fillers.begin(), fillers.end(), used), 0) << used;
    // A count of exactly 1 also shows that no filler is listed twice, and ば and ぽ show that voiced
    // and half-voiced kana belong to the pool.
    for (const char* kept : {"う", "ば", "ぽ", "ん"}) EXPECT_EQ(std::count(fillers.begin(), fillers.end(), kept), 1) << kept;
}

TEST(SentenceVerbFind1, AWordTheGridCannotAskIsRefusedNamingIt) {
    // NOUN is refused while the row is built. NONE, used in row 2 of the table below, can be built
    // and is refused only by Validate.
    EXPECT_THROW(FindRow(1, "たべる", "NOUN"), MasterDataException);
    // Fourteen words of four different characters leave 71 - 56 = 15 fillers, one short of a grid of four by four.
    std::vector<WorkSentenceVerbFind1PatternMaster> many;
    const std::vector<std::string>& kana = HiraganaUtils::HiraganasWithDakuonHandakuon();
    // Word i takes kana 4i to 4i + 3, so the fourteen words use indices 0 to 55 with no overlap.
    // Overlapping words would use up fewer characters and leave enough fillers for the grid.
    for (size_t i = 0; i < 14; ++i) many.push_back(FindRow(static_cast<int>(i) + 1, kana[4 * i] + kana[4 * i + 1] + kana[4 * i + 2] + kana[4 * i + 3]));
    const MasterTableObject<WorkSentenceVerbFind1PatternMaster> crowded(std::move(many));
    const MasterTableObject<WorkSentenceVerbFind1PatternMaster> table(
        std::vector<WorkSentenceVerbFind1PatternMaster>{FindRow(1, "たべる"), FindRow(2, "のむ", "NONE"), FindRow(3, "おおきい", "ADJECTIVE")});
    // The table is held by pointer, so the cases share the two tables above, which must outlive
    // the loop.
    struct Case { const MasterTableObject<WorkSentenceVerbFind1PatternMaster>* words; std::vector<int> ids; size_t scales; const char* message; };
    // おおきい needs a grid of four by four, so it passes with four scales and fails with three. The
    // crowded case has enough scales and a valid type, which leaves the shortage of fillers as its
    // only fault.
    for (const Case& c : {Case{&table, {1, 3}, 4, nullptr}, Case{&table, {}, 4, "t task 5: no words"}, Case{&table, {1, 8}, 4, "t task 5: no word 8 in w"},
                          Case{&table, {2}, 4, "w pattern 2: the word type NONE has no title"},
                          Case{&table, {3}, 3, "w pattern 3: おおきい has 4 characters, the grid scales go to 3"},
                          Case{&crowded, {1}, 4, "w pattern 1: a grid of 4 by 4 needs 16 fillers, the table leaves 15"}}) {
        SCOPED_TRACE(testing::PrintToString(c.ids));
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(5, c.ids)});
        ExpectRefusal([&] { SentenceVerbFind1Controller::Validate(tasks, "t", *c.words, "w", c.scales); }, c.message);
    }
    // Called directly, TitleCase throws its own kind of exception for NONE, not the refusal that
    // Validate gives for such a row.
    EXPECT_THROW(SentenceVerbFind1Controller::TitleCase(WordType::NONE), Platform::ArgumentOutOfRangeException);
    EXPECT_STREQ(SentenceVerbFind1Controller::TitleCase(WordType::ADJECTIVE), "ADJECTIVE");
}

}  // namespace
}  // namespace MyProject
