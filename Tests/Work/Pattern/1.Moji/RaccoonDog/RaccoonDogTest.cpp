// The kana-removal word games: where the slipped-in kana go, the rows refused at load, the shipped
// rows, and the tap game on its shipped template (misses, a found kana tapped again, the answer).
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/RaccoonDogMaster/Master/Generated/Scripts/Runtime/WorkRaccoonDog1Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/Common/RaccoonDogWord.h"
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/RaccoonDog1/RaccoonDog1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/RaccoonDog2/RaccoonDog2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/RaccoonDog3/RaccoonDog3Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

std::vector<std::string> Kana(std::initializer_list<const char*> list) { return std::vector<std::string>(list.begin(), list.end()); }

// What is left once every slipped-in kana is taken out.
std::vector<std::string> Without(std::vector<std::string> characters, const std::vector<std::string>& kanas) {
    // Works on its own copy and keeps the order of what stays, so the result can be compared with
    // the name directly.
    std::erase_if(characters, [&](const std::string& c) { return std::find(kanas.begin(), kanas.end(), c) != kanas.end(); });
    return characters;
}

TEST(RaccoonDog, TheSlippedInKanaComeOutToLeaveTheNameAndTheWritingGameNeverPutsItAtAnEnd) {
    // Names of 2, 3 and 4 kana, none of them holding た or ゆ. A name with one of these would lose
    // its own kana in Without and fail for the wrong reason.
    for (const std::vector<std::string>& name : {Kana({"い", "ぬ"}), Kana({"ね", "こ", "ろ"}), Kana({"き", "つ", "ね", "え"})}) {
        SCOPED_TRACE(name.size());
        std::set<int> insidePlaces;
        std::set<size_t> firstPlaces;
        bool sawRun = false;
        // The places are random, so what must hold for each draw is checked inside the loop, and
        // what must merely turn up at times is collected and checked after 300 draws.
        for (int attempt = 0; attempt < 300; ++attempt) {
            std::vector<std::string> everywhere = name;
            RaccoonDog::InsertEverywhere(everywhere, "た", static_cast<int>(name.size()));
            // As many kana go in as the name has, so ねころ grows from 3 to 6.
            ASSERT_EQ(everywhere.size(), name.size() * 2);
            EXPECT_EQ(Without(everywhere, {"た"}), name);
            firstPlaces.insert(static_cast<size_t>(std::find(everywhere.begin(), everywhere.end(), "た") - everywhere.begin()));
            // The predicate matches a pair of た alone, so two equal neighbours of another kind
            // would not count as a run.
            sawRun = sawRun || std::adjacent_find(everywhere.begin(), everywhere.end(), [](const auto& a, const auto& b) { return a == "た" && b == "た"; }) !=
                                   everywhere.end();

            std::vector<std::string> each = name;
            const std::vector<std::string> extra = Kana({"た", "ゆ"});
            // The indexes hold for the finished list. If た goes in at 1 and ゆ then goes in at 0, た
            // has moved to 2, and its index has to say so.
            const std::vector<int> indexes = RaccoonDog::InsertEach(each, extra);
            ASSERT_EQ(indexes.size(), 2u);
            for (size_t k = 0; k < extra.size(); ++k) EXPECT_EQ(each[static_cast<size_t>(indexes[k])], extra[k]);
            EXPECT_EQ(Without(each, extra), name);

            std::vector<std::string> inside = name;
            RaccoonDog::InsertInside(inside, "た");
            // For いぬ the list has 3 entries after the insert, and 1 is the only index above 0 and
            // below 2.
            const int at = static_cast<int>(std::find(inside.begin(), inside.end(), "た") - inside.begin());
            EXPECT_GT(at, 0);
            EXPECT_LT(at, static_cast<int>(inside.size()) - 1);
            insidePlaces.insert(at);
        }
        EXPECT_TRUE(firstPlaces.count(0)) << "the kana can open the row";
        EXPECT_TRUE(sawRun) << "the kana can stand twice in a row";
        // A name of n kana has n - 1 gaps between its kana, so a name of 4 has to show the places
        // 1, 2 and 3.
        EXPECT_EQ(insidePlaces.size(), name.size() - 1) << "every inner place is taken at times";
    }
}

TEST(RaccoonDog, ARowTheGameCannotPlayIsRefusedNamingItsTask) {
    using Rows = std::vector<WorkRaccoonDog1Master>;
    struct Case { Rows rows; const char* choice; const char* taps; const char* writing; };
    // A null message means that the check must accept the row. The three checks read the same row
    // differently: a last value of 0 is no picture for the choice but no kana to draw for the
    // taps, and た given twice is refused by the taps alone. In the last case a name of 3 different
    // kana leaves 43 of the 46 to draw from, so 44 are too many.
    for (const Case& c : {Case{{WorkRaccoonDog1Master(3, {"た"}, 2, 3)}, nullptr, nullptr, nullptr},
                          Case{{WorkRaccoonDog1Master(3, {}, 1, 0)}, "t task 3: no picture to choose", "t task 3: 0 kana to draw",
                               "t task 3: a name of 1 kana, fewer than 2"},
                          Case{{WorkRaccoonDog1Master(3, {"た", "た"}, 3, 1)}, nullptr, "t task 3: a kana to slip in twice", nullptr},
                          Case{{WorkRaccoonDog1Master(3, {"ア"}, 3, 1)}, "t task 3: ア is none of the 46 hiragana", "t task 3: ア is none of the 46 hiragana",
                               "t task 3: ア is none of the 46 hiragana"},
                          Case{{WorkRaccoonDog1Master(3, {}, 3, 44)}, nullptr, "t task 3: 44 kana to draw", nullptr}}) {
        const RaccoonDog::Table table(c.rows);
        // A plain function pointer lets the three checks share one try block. The "t" passed to
        // them is the table name that opens each message.
        struct Check { void (*validate)(const RaccoonDog::Table&, const std::string&); const char* message; };
        for (const Check& check : {Check{&RaccoonDog::ValidateChoice, c.choice}, Check{&RaccoonDog::ValidateTaps, c.taps},
                                   Check{&RaccoonDog::ValidateWriting, c.writing}}) {
            try {
                check.validate(table, "t");
                // Reached only when the check let the row pass, which is right just where no
                // message is expected.
                EXPECT_EQ(check.message, nullptr) << "not refused";
            } catch (const Platform::InvalidOperationException& e) {
                // A refusal nobody expected stops the test here and prints its own text. Otherwise
                // the whole message is compared, not a part of it.
                ASSERT_NE(check.message, nullptr) << e.what();
                EXPECT_STREQ(e.what(), check.message);
            }
        }
    }
}

TEST(RaccoonDog, EveryShippedRowPassesItsChecksAndEveryGameHasTenMissionsOfFive) {
    for (int variant : {1, 2, 3}) {
        SCOPED_TRACE(variant);
        const TestSupport::ShippedWorkRow row("raccoon_dog_" + std::to_string(variant) + "_1");
        const auto tasks = WorkRaccoonDog1Master::LoadTableObject(row.Row().TablePath("tasks"));
        // Each game has its own check: 1 chooses a picture, 2 taps the kana out, 3 writes. Rows
        // good for one game can be refused by another, so the pairing matters.
        const auto validate = variant == 1 ? &RaccoonDog::ValidateChoice : variant == 2 ? &RaccoonDog::ValidateTaps : &RaccoonDog::ValidateWriting;
        EXPECT_NO_THROW(validate(*tasks, "tasks"));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("raccoon_dog_" + std::to_string(variant), tasks->All());
    }
}

// A board with the tap game on it. The work pointer is null until Open has placed the controller
// and awaited its setup, so Open comes before Button and Tap.
struct TapBoard : KanaCoreBoard {
    void Open(int taskId) {
        work = Place<RaccoonDog2::RaccoonDog2Controller>("Work/RaccoonDog2");
        Await(work->SetupAsync(row.Attach(SetupData(taskId))));
    }
    // Picks a button by whether its kana was slipped in, passing over the first skip matches. The
    // skip-- runs only for a button of the wanted kind, because && stops before it otherwise: with
    // skip 1 the first match takes it to 0 and the second is returned.
    ClickableCharacterText* Button(bool slipped, int skip = 0) const {
        const auto& extra = work->IncorrectCharacters();
        for (ClickableCharacterText* b : work->CharacterButtons())
            if ((std::find(extra.begin(), extra.end(), b->Text()->text()) != extra.end()) == slipped && skip-- == 0) return b;
        ADD_FAILURE() << "no such button";
        return nullptr;
    }
    void Tap(ClickableCharacterText* button) {
        TapNode(button->GetNode());
        // ASSERT_TRUE leaves only this function when it fails; the test that called Tap goes on
        // with its next line.
        ASSERT_TRUE(UntilFree(2000));
    }
    TestSupport::ShippedWorkRow row{"raccoon_dog_2_1"};
    RaccoonDog2::RaccoonDog2Controller* work = nullptr;
};

TEST(RaccoonDog, TheTapGameCountsANameKanaAsAMissAndAFoundKanaOnlyOnce) {
    TapBoard board;
    // Mission 6 slips in two given kana.
    board.Open(26);
    ASSERT_EQ(board.work->IncorrectCharacters().size(), 2u);
    const std::string name = board.work->Picture()->Name();
    // A slipped-in kana that the name also holds could not be told from the name's own, neither by
    // the player nor by Button.
    for (const std::string& kana : board.work->IncorrectCharacters()) EXPECT_EQ(name.find(kana), std::string::npos) << name << " holds " << kana;
    // Taking the extra kana out must give the name back kana by kana, in its order.
    EXPECT_EQ(Without(board.work->Characters(), board.work->IncorrectCharacters()), Sorvel::StringExtensionMethods::SplitByOneCharacter(name));
    EXPECT_EQ(board.host->title.text, board.row.Title({}).text);

    board.Tap(board.Button(false));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
    // Both taps go to the first slipped-in kana. The second must count neither as a miss nor as
    // the other kana found, so the answers still hold the one miss.
    board.Tap(board.Button(true, 0));
    board.Tap(board.Button(true, 0));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false})) << "the same kana twice finishes nothing";
    // With the second kana found none is left, and the task is answered.
    board.Tap(board.Button(true, 1));
    ASSERT_TRUE(board.UntilAnswers(2, 4000));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST(RaccoonDog, DrawnKanaAreAbsentFromTheNameAndTheChoicesShareItsLength) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("raccoon_dog_1_1");
    // Mission 10 draws its kana and shows four pictures of four-kana names.
    auto* work = board.Place<RaccoonDog1::RaccoonDog1Controller>("Work/RaccoonDog1");
    // A mission has five tasks, so mission 10 starts at 9 * 5 + 1 = 46, just as mission 6 starts
    // at 26.
    board.Await(work->SetupAsync(row.Attach(board.SetupData(46))));
    const std::string name = work->Picture()->Name();
    EXPECT_EQ(name.find(work->IncorrectCharacter()), std::string::npos);
    const auto& all = HiraganaUtils::Hiraganas();
    EXPECT_NE(std::find(all.begin(), all.end(), work->IncorrectCharacter()), all.end());
    // One slipped-in kana for each kana of the name: 4 and 4 make a row of 8.
    EXPECT_EQ(work->Characters().size(), 2 * work->Picture()->NameCharacters().size());
    // Compares pointers, so the picture asked for must itself be among the choices, and once only.
    EXPECT_EQ(std::count(work->Choices().begin(), work->Choices().end(), work->Picture()), 1);
    std::set<std::string> groups;
    for (const CommonSpriteMaster* choice : work->Choices()) {
        // With all names equally long, the length of the row does not tell which picture is meant.
        EXPECT_EQ(choice->NameCharacters().size(), 4u);
        EXPECT_TRUE(groups.insert(choice->CommonSpriteGroupId()).second) << "one picture per group";
    }
    // A kana without a voice file gives an empty name here, and the title is then compared with
    // that.
    const std::string voice = VoiceUtils::GetVoiceFileName(work->IncorrectCharacter()).value_or("");
    EXPECT_EQ(board.host->title.text, row.Title({{"kana", work->IncorrectCharacter(), voice}}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, row.Title({{"kana", work->IncorrectCharacter(), voice}}).voices);
}

}  // namespace
}  // namespace MyProject
