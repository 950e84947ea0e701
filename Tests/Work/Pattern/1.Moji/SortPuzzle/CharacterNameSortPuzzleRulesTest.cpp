/*
 * Checks the rules behind the character name sort puzzle without opening a screen. The Scramble
 * tests call the rule directly, many times over, because the order it returns is drawn, and they
 * judge the result by the kana it shows. The fixture sets up the work resources and an engine for
 * the tests on Candidates, which offers pictures by script and name length, and on Validate, which
 * throws on a task row it refuses.
 */
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/CharacterNameSortPuzzle1/CharacterNameSortPuzzleRules.h"

namespace MyProject {
namespace {

namespace Rules = CharacterNameSortPuzzleRules;

// An order holds, for each place from the left, the index of the kana standing there: {1, 0} on ね
// こ reads こ ね. The indices are used unchecked, so they have to lie inside the name.
std::vector<std::string> Read(const std::vector<std::string>& name, const std::vector<int>& order) {
    std::vector<std::string> out;
    for (int index : order) out.push_back(name[static_cast<size_t>(index)]);
    return out;
}

TEST(CharacterNameSortPuzzleScramble, NeverReadsAsTheNameAndTheEasyOneKeepsTheFirstKanaFromFour) {
    const std::vector<std::vector<std::string>> names = {
        {"あ", "い"}, {"ね", "こ"}, {"も", "も", "り"}, {"り", "ん", "ご"}, {"と", "ま", "と"},
        {"か", "ら", "す", "す"}, {"あ", "も", "も", "も"}, {"た", "け", "の", "こ", "た"}, {"か", "ぶ", "と", "む", "し", "し"}};
    for (const auto& name : names) {
        for (bool isEasy : {false, true}) {
            // The order is drawn, so one good result proves little; each name is drawn 200 times
            // in both modes.
            for (int draw = 0; draw < 200; ++draw) {
                const std::vector<int> order = Rules::Scramble(name, isEasy);
                ASSERT_EQ(order.size(), name.size());
                // Compares the kana and not the indices: for も も り the order {1, 0, 2} differs
                // from {0, 1, 2} but still reads as the name.
                ASSERT_NE(Read(name, order), name) << name.front() << name.back() << " easy " << isEasy;
                // A tail of one repeated kana leaves the first kana as the only thing to move.
                const bool tailCanMove = name.size() > 3 && std::any_of(name.begin() + 2, name.end(), [&](const std::string& k) { return k != name[1]; });
                // か ら す す has a す that differs from ら, so the easy order must keep か in front. In
                // あ も も も the tail is all も, so あ itself has to move and the demand is dropped, as
                // it is for names under four kana.
                if (isEasy && tailCanMove) {
                    ASSERT_EQ(order.front(), 0) << name.front() << name.back();
                }
            }
        }
    }
}

TEST(CharacterNameSortPuzzleScramble, ANameOfOneRepeatedKanaIsLeftAsItIsInsteadOfLooping) {
    // Both orders of も も read alike, so a search for one that reads differently would find none;
    // the plain order {0, 1} has to come back.
    for (bool isEasy : {false, true}) EXPECT_EQ(Rules::Scramble({"も", "も"}, isEasy), (std::vector<int>{0, 1}));
}

class CharacterNameSortPuzzleRows : public ::testing::Test {
protected:
    // Declared before the engine, so the resources are there when the engine is built and go only
    // after it.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
};

TEST_F(CharacterNameSortPuzzleRows, CandidatesHaveTheLengthNoLeaningKanaAndAnotherOrder) {
    for (bool isKatakana : {false, true}) {
        for (int length = Rules::kMinNameLength; length <= 4; ++length) {
            // Every length from the minimum up to four needs at least one picture in both scripts,
            // or a task asking for that length would have nothing to show.
            const auto pictures = Rules::Candidates(isKatakana, length);
            EXPECT_FALSE(pictures.empty()) << length << " kana, katakana " << isKatakana;
            for (const CommonSpriteMaster* picture : pictures) {
                const std::vector<std::string>& name = picture->GetNameCharacters(isKatakana);
                EXPECT_EQ(static_cast<int>(name.size()), length);
                EXPECT_NE(picture->Name(), "もも") << "one kana repeated has no other order";
                EXPECT_FALSE(picture->IsIndependent());
                for (const std::string& kana : name) {
                    EXPECT_NE(kana, "ー") << picture->Name();
                    EXPECT_NE(kana, "っ") << picture->Name();
                    EXPECT_NE(kana, "ゃ") << picture->Name();
                }
            }
        }
    }
}

TEST_F(CharacterNameSortPuzzleRows, ARowOutOfTheLimitsIsRefusedNamingItsTask) {
    struct Case { Rules::TaskRow row; const char* message; };
    const Case cases[] = {
        {{7, 3, 3, false}, "sort_rows task 7: script 3 is neither hiragana nor katakana"},
        {{8, Rules::kHiragana, 1, false}, "sort_rows task 8: a name of 1 kana does not fit the card row"},
        {{9, Rules::kKatakana, 7, true}, "sort_rows task 9: a name of 7 kana does not fit the card row"},
    };
    for (const Case& c : cases) {
        // A good row stands first, so the message has to name the task of the refused row and not
        // simply the first one in the table.
        const std::vector<Rules::TaskRow> rows = {{1, Rules::kHiragana, 3, false}, c.row};
        try {
            Rules::Validate(rows, "sort_rows");
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Names of two and of four kana pass, one in each script, against the refused lengths of one
    // and seven above.
    const std::vector<Rules::TaskRow> good = {{1, Rules::kHiragana, 2, true}, {2, Rules::kKatakana, 4, false}};
    EXPECT_NO_THROW(Rules::Validate(good, "sort_rows"));
}

}  // namespace
}  // namespace MyProject
