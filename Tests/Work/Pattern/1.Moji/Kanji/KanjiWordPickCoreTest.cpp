// The word pick core on its two shipped templates with words of the shipped kanji word table:
// the picture over the right word and its wrong form, and the child's taps through to the host's answer.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiChoiceCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPick.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPickCoreController.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiWordPick;
using Kanji::KanjiCore::KanjiWordPickCoreController;

using KanjiChoiceCoreTest::Word;

// How a test hands each screen its word and the wrong form: the exchanged screen takes the wrong word as
// it is, the swapped one the positions of the two characters it swaps.
struct Exchanged {
    using Core = KanjiWordPickCoreController;
    static constexpr const char* kTemplate = "Work/Common/KanjiWordPick/KanjiWordPickExchanged";
    static Platform::Task<> Setup(Core* core, const WorkMixPatternSetupData& data, const std::string& word) {
        return core->SetupAsync(data, Word(word), WrongOf(word));
    }
    // Any word other than 右手 gets 大雨, so this form is certain to differ from the word only for
    // words that are not 大雨 themselves.
    static std::string WrongOf(const std::string& word) { return word == "右手" ? "石手" : "大雨"; }
};

struct Swapped {
    using Core = KanjiWordPickCoreController;
    static constexpr const char* kTemplate = "Work/Common/KanjiWordPick/KanjiWordPickSwapped";
    // Unlike the exchanged screen, this one never receives the wrong word. The core builds it from
    // positions 0 and 1, so 右手 has to come out as 手右, and WrongOf below serves only as the
    // expected value to compare with.
    static Platform::Task<> Setup(Core* core, const WorkMixPatternSetupData& data, const std::string& word) {
        return core->SetupSwappedAsync(data, Word(word), {0, 1});
    }
    static std::string WrongOf(const std::string& word) { return word == "右手" ? "手右" : ""; }
};

// Runs one screen variant: TCore supplies the template path, the way to set up and the expected
// wrong form. Pick, Tap and WrongIndex go through core, so Place or Setup has to come first. A
// test that needs its own setup arguments calls Place and starts the core itself.
template <class TCore>
struct Board : KanaCoreTest::KanaCoreBoard {
    // The base class's Place is named in full because this one hides it.
    typename TCore::Core* Place() { return core = KanaCoreBoard::Place<typename TCore::Core>(TCore::kTemplate); }
    void Setup(const std::string& word) {
        Place();
        Await(TCore::Setup(core, SetupData(), word));
    }
    const KanjiWordPick& Pick() const { return core->Pick(); }
    void Tap(int index) { TapNode(Pick().Buttons().at(static_cast<size_t>(index))->GetNode()); }
    // Holds only while there are exactly two buttons: a correct index of 0 gives 1, and 1 gives 0.
    // The first test asserts that count.
    int WrongIndex() const { return 1 - Pick().CorrectIndex(); }

    typename TCore::Core* core = nullptr;
};

template <class TCore>
class KanjiWordPickCore : public ::testing::Test {};
using Cores = ::testing::Types<Exchanged, Swapped>;
// Each TYPED_TEST below runs once for Exchanged and once for Swapped, with TypeParam as the
// variant.
TYPED_TEST_SUITE(KanjiWordPickCore, Cores);

TYPED_TEST(KanjiWordPickCore, TheWordAndItsWrongFormStandOnTwoButtonsTheRightOneOnEitherSide) {
    std::set<int> places;
    // The side is chosen anew at each setup, so fresh boards are made until both sides have been
    // seen, 30 at most. If both sides are equally likely, 30 boards all showing the same one
    // happens by chance about once in 2^29 runs.
    for (int run = 0; run < 30 && places.size() < 2; ++run) {
        Board<TypeParam> board;
        board.Setup("右手");
        const KanjiWordPick& pick = board.Pick();
        ASSERT_EQ(pick.Buttons().size(), 2u);
        EXPECT_EQ(pick.Words().at(static_cast<size_t>(pick.CorrectIndex())), "右手");
        EXPECT_EQ(pick.Words().at(static_cast<size_t>(board.WrongIndex())), TypeParam::WrongOf("右手"));
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(pick.Buttons()[i]->Text()->text(), pick.Words()[i]);
        EXPECT_TRUE(board.host->answers.empty());
        EXPECT_TRUE(board.host->title.text.empty()) << "the driver sets the title";
        places.insert(pick.CorrectIndex());
    }
    EXPECT_EQ(places.size(), 2u);
}

TYPED_TEST(KanjiWordPickCore, AWrongTapIsOneMissAndChangesNothingTheRightOneIsMarkedAndAnswers) {
    Board<TypeParam> board;
    board.Setup("右手");
    const int wrong = board.WrongIndex();
    // Each wrong tap must add exactly one false: {false} after the first, {false, false} after the
    // second. Waiting until the board is free matters, because a tap during a block would not
    // count.
    for (int tap = 1; tap <= 2; ++tap) {
        board.Tap(wrong);
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, std::vector<bool>(static_cast<size_t>(tap), false));
    }
    const Platform::Color red = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
    for (const ClickableCharacterText* button : board.Pick().Buttons()) {
        EXPECT_FALSE(button->Checkmark()->GetNode()->ActiveSelf());
        EXPECT_NE(button->Text()->color(), red);
    }
    // Fetched before the tap, so the checks below look at the same button the tap is meant to
    // mark.
    const ClickableCharacterText* right = board.Pick().Buttons()[static_cast<size_t>(board.Pick().CorrectIndex())];
    board.Tap(board.Pick().CorrectIndex());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    EXPECT_TRUE(right->Checkmark()->GetNode()->ActiveSelf());
    EXPECT_EQ(right->Text()->color(), red);
    // Sent while the block is still up. The two earlier misses must stay the only answers until
    // the right one arrives as the third.
    board.Tap(wrong);
    EXPECT_EQ(board.host->answers.size(), 2u) << "a tap while the answer runs does nothing";
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
}

TYPED_TEST(KanjiWordPickCore, TappingThePictureReadsTheWordAndDoesNotAnswer) {
    Board<TypeParam> board;
    board.Setup("右手");
    // The setup may already have stopped the title, so the test compares with the count before the
    // tap and not with zero.
    const int before = board.host->stops;
    board.TapNode(board.task->Find("Picture"));
    EXPECT_GT(board.host->stops, before) << "the word's voice stops the title first";
    // An answer could arrive some frames after the tap, so the list is checked only after 30 more.
    board.engine.Step(30);
    EXPECT_TRUE(board.host->answers.empty());
}

TEST(KanjiWordPickWrongForm, AWrongWordThatIsEmptyOrTheWordItselfFailsTheSetupNamingIt) {
    for (const char* wrong : {"", "右手"}) {
        SCOPED_TRACE(wrong);
        Board<Exchanged> board;
        // The refusal has to name the right word, 右手, and not the wrong one, which is empty in the
        // first case.
        KanjiChoiceCoreTest::ExpectRefused(board, board.Place()->SetupAsync(board.SetupData(), Word("右手"), wrong), {"kanji word pick core: 右手"});
    }
}

TEST(KanjiWordPickWrongForm, TheWrongWordSwapsTwoCharactersOfTheWordNotItsPieces) {
    struct Case {
        const char* word;
        std::vector<int> swap;
        const char* wrong;
    };
    // The order of the two positions makes no difference: {1, 0} turns 花火 into 火花. Positions count
    // characters, kana included, so {1, 2} in 日よう日 swaps よ and う. With {2, 0, 1} only the first
    // two entries count: お and 月 change places, and 正 stays.
    for (const Case& c : {Case{"花火", {1, 0}, "火花"}, Case{"日よう日", {1, 2}, "日うよ日"}, Case{"お正月", {2, 0, 1}, "月正お"}}) {
        SCOPED_TRACE(c.word);
        Board<Swapped> board;
        board.Place();
        board.Await(board.core->SetupSwappedAsync(board.SetupData(), Word(c.word), c.swap));
        const KanjiWordPick& pick = board.Pick();
        EXPECT_EQ(pick.Words().at(static_cast<size_t>(board.WrongIndex())), c.wrong);
        EXPECT_EQ(pick.Words().at(static_cast<size_t>(pick.CorrectIndex())), c.word);
    }
}

TEST(KanjiWordPickWrongForm, SwapPositionsThatAreTooFewOutsideTheWordOrLeaveItAsItIsFailTheSetupNamingIt) {
    struct Case {
        const char* word;
        std::vector<int> swap;
    };
    // In order: a single position, one past the end (花火 has positions 0 and 1), a negative one,
    // the same position twice, and two different positions that both hold 日. The last is in range,
    // yet the swap would give 日よう日 again, so there would be no wrong form.
    for (const Case& c : {Case{"花火", {0}}, Case{"花火", {0, 2}}, Case{"花火", {-1, 1}}, Case{"花火", {1, 1}}, Case{"日よう日", {0, 3}}}) {
        SCOPED_TRACE(testing::PrintToString(c.swap));
        Board<Swapped> board;
        KanjiChoiceCoreTest::ExpectRefused(board, board.Place()->SetupSwappedAsync(board.SetupData(), Word(c.word), c.swap),
                                           {std::string("kanji word pick core: ") + c.word});
    }
}

}  // namespace
}  // namespace MyProject
