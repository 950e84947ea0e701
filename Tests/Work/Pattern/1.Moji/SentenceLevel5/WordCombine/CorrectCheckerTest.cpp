// The word-order judge: which element each slot takes, when it commits to the stored or the exchanged
// order of a "と" sentence, and what the row derives from its columns.
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Master/Generated/Scripts/Runtime/WorkSentenceWordCombine1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Scripts/Common/CorrectChecker.h"

namespace MyProject {
namespace {

using SentenceWordCombine::CorrectChecker;
using Strings = std::vector<std::string>;

// Fills the columns the judge does not depend on with fixed values, so a case spells out only its
// words and particles. The third particle and fourth word default to blank, which lets a
// three-word sentence stop after word3.
WorkSentenceWordCombine1PatternMaster Row(const std::string& word1, const std::string& particle1, const std::string& word2,
                                          const std::string& particle2, const std::string& word3, const std::string& particle3 = "",
                                          const std::string& word4 = "") {
    return {1, "dir", "pic", word1, particle1, word2, particle2, word3, particle3, word4, "v1.ogg", "v2.ogg", "v3.ogg"};
}

// The second particle is "と", so words 0 and 1 may change places while words 2 and 3 stay put. The
// other row has three words and a single order.
const WorkSentenceWordCombine1PatternMaster kWithTo = Row("ねこ", "が", "いぬ", "と", "こうえん", "で", "あそぶ");
const WorkSentenceWordCombine1PatternMaster kWithoutTo = Row("ねこ", "が", "さかな", "を", "たべる");

// One attempt and its verdict: the slot, the element put on it, and whether the judge should
// accept it.
struct Answer {
    int dropIndex, wordIndex;
    bool expected;
};

// The answers of a case go to one checker in turn, because an accepted answer can narrow what
// later slots take. In the first case slot 0 takes word 1, which only the exchanged order allows,
// so slot 1 then takes word 0 and refuses word 1, its stored element.
TEST(CorrectChecker, EachAnswerInTurnAndTheOrderItCommitsTo) {
    struct Case {
        const char* what;
        const WorkSentenceWordCombine1PatternMaster* row;
        std::vector<Answer> answers;
        bool isMulti;
    } cases[] = {
        {"と: the second word first commits the exchanged order", &kWithTo, {{0, 1, true}, {1, 0, true}, {1, 1, false}, {0, 0, false}}, true},
        {"と: slot 1 given word 0 commits the exchanged order too", &kWithTo, {{1, 0, true}, {0, 0, false}, {0, 1, true}}, true},
        {"と: the first word first commits the stored order", &kWithTo, {{0, 0, true}, {0, 1, false}, {1, 0, false}, {1, 1, true}}, false},
        {"と: a later slot decides nothing, slot 0 then commits", &kWithTo, {{2, 2, true}, {3, 3, true}, {0, 0, true}, {1, 0, false}}, false},
        {"と: a later slot, then slot 1 commits the exchanged order", &kWithTo, {{2, 2, true}, {1, 0, true}, {0, 1, true}, {0, 0, false}}, true},
        {"a wrong answer first commits nothing", &kWithTo, {{3, 2, false}, {0, 2, false}, {0, 1, true}, {1, 0, true}}, true},
        {"no と: only the stored order", &kWithoutTo, {{0, 1, false}, {1, 0, false}, {0, 0, true}, {1, 1, true}, {2, 2, true}}, false},
        {"no と: any slot first commits", &kWithoutTo, {{2, 2, true}, {0, 1, false}, {0, 0, true}}, false},
        {"no と: a slot past the sentence", &kWithoutTo, {{3, 2, false}, {4, 4, false}, {-1, 0, false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new checker for each case, so that no commitment carries over from the one before.
        CorrectChecker checker(*c.row);
        for (size_t k = 0; k < c.answers.size(); ++k) {
            const Answer& a = c.answers[k];
            EXPECT_EQ(checker.IsCorrect(a.dropIndex, a.wordIndex), a.expected) << "answer " << k << ": slot " << a.dropIndex << ", element " << a.wordIndex;
        }
        // Read after the last answer, when it tells whether the exchanged order was the one
        // committed.
        EXPECT_EQ(checker.IsMulti(), c.isMulti);
    }
}

// Two checkers over the same row get the same neutral first answer and then go separate ways,
// which also shows that the commitment belongs to the checker and not to the row.
TEST(CorrectChecker, NothingIsCommittedUntilARightAnswerRulesAnOrderOut) {
    CorrectChecker checker(kWithTo);
    EXPECT_TRUE(checker.IsCorrect(2, 2));
    EXPECT_FALSE(checker.IsMulti());
    // Both orders still open: slot 0 takes either of the first two words.
    CorrectChecker open(kWithTo);
    EXPECT_TRUE(open.IsCorrect(2, 2));
    EXPECT_TRUE(open.IsCorrect(0, 1));
    EXPECT_TRUE(open.IsMulti());
    // This checker has only seen slot 2 so far, so the stored order is still open to it although
    // the other one has taken the exchanged order.
    EXPECT_TRUE(checker.IsCorrect(0, 0));
    EXPECT_FALSE(checker.IsMulti());
    EXPECT_FALSE(checker.IsCorrect(1, 0)) << "the stored order is committed";
    EXPECT_TRUE(checker.IsCorrect(1, 1));
}

// Compares the row's own flag with what the judge does. As a first answer, word 1 on slot 0 is
// right only where the exchange is allowed, so one call tells the two kinds of sentence apart.
TEST(CorrectChecker, OnlyASecondParticleOfExactlyとTakesTheExchangedOrder) {
    struct Case {
        const char* what;
        WorkSentenceWordCombine1PatternMaster row;
        bool multi;
    } cases[] = {
        {"と second", Row("ねこ", "が", "いぬ", "と", "あそぶ"), true},
        {"と with a space", Row("ねこ", "が", "いぬ", "と ", "あそぶ"), false},
        {"と first", Row("ねこ", "と", "いぬ", "が", "あそぶ"), false},
        {"と third", Row("ねこ", "が", "いぬ", "を", "こうえん", "と", "みる"), false},
        {"no と", Row("ねこ", "が", "さかな", "を", "たべる"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.row.IsMultiCorrect(), c.multi);
        CorrectChecker checker(c.row);
        EXPECT_EQ(checker.IsCorrect(0, 1), c.multi);
    }
}

// Each word kept has one entry in the particle list, and the last word's entry is blank: two words
// give "が" and "". In the gap case the blank second word leaves together with its particle, so
// "ねる" moves up to second place and the lists stay equally long.
TEST(CorrectChecker, TheRowListsItsWordsAndParticlesBlanksLeftOut) {
    struct Case {
        const char* what;
        WorkSentenceWordCombine1PatternMaster row;
        Strings words, particles;
    } cases[] = {
        {"two words", Row("ねこ", "が", "ねる", "", ""), {"ねこ", "ねる"}, {"が", ""}},
        {"four words", Row("ねこ", "が", "いす", "の", "うえ", "で", "ねる"), {"ねこ", "いす", "うえ", "ねる"}, {"が", "の", "で", ""}},
        {"white space is blank", Row("ねこ", "が", "ねる", " ", "\u3000"), {"ねこ", "ねる"}, {"が", ""}},
        {"a gap closes up", Row("ねこ", "が", "", "", "ねる"), {"ねこ", "ねる"}, {"が", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.row.Words(), c.words);
        EXPECT_EQ(c.row.Particles(), c.particles);
        EXPECT_EQ(c.row.SpritePath(), "Sprites/dir/pic.png");
    }
}

}  // namespace
}  // namespace MyProject
