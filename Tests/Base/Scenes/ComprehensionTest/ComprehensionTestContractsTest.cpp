/*
 * Exercises the shared contracts that question screens rely on: results kept for review, results
 * forced for a question, counting, lookups by level and task, the pause after an answer, and the
 * default work scene record. Most tests build values by hand and compare them at once. The delay
 * test alone needs an engine, because its tasks finish only as frames are stepped. StatusOf feeds
 * the result tests with one fixed level, so their records differ by task number.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkSceneData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;

// Smallest possible setup payload. Its type name is part of the error text and the friendly name
// expected below, so renaming it means changing those strings too.
struct KanaProblem {
    std::string word;
};

// A family's result type of its own, to show review data of the wrong kind.
class WrittenResult final : public IComprehensionTestWorkPatternResultData {
public:
    explicit WrittenResult(ComprehensionTestWorkPatternStatus status) : m_status(std::move(status)) {}
    const ComprehensionTestWorkPatternStatus& Status() const override { return m_status; }
    R AnswerResultType() const override { return R::CORRECT; }

private:
    ComprehensionTestWorkPatternStatus m_status;
};

// Level and work type stay the same for every caller. MOJI is written as 0 in the JSON that the
// last test reads, so another work type here would break that check.
ComprehensionTestWorkPatternStatus StatusOf(int task) { return ComprehensionTestWorkPatternStatus("hiragana_1", WorkType::MOJI, task, false); }

TEST(ComprehensionTestReview, ReviewDataComesBackAsTheFamilysTypeOrFailsNamingBoth) {
    std::shared_ptr<const ChoiceIndexResultData<KanaProblem>> found;
    ComprehensionTestWorkPatternSetupData fresh(StatusOf(1), nullptr, nullptr);
    // Having no earlier result is an ordinary case, so it gives false and leaves the pointer null,
    // while a result of the wrong type throws further down.
    EXPECT_FALSE(fresh.GetReviewData(found));
    EXPECT_EQ(found, nullptr);

    auto earlier = ChoiceIndexResultDataCreator::Create(StatusOf(2), false, KanaProblem{"いぬ"}, 1);
    ComprehensionTestWorkPatternSetupData review(StatusOf(2), nullptr, earlier);
    ASSERT_TRUE(review.GetReviewData(found));
    // Shared pointers compare by address, so this holds only if the same object comes back and not
    // an equal copy.
    EXPECT_EQ(found, earlier);
    EXPECT_EQ(found->SetupData().word, "いぬ") << "the very problem, to rebuild the question";
    EXPECT_EQ(review.TaskNumber(), 2);

    ComprehensionTestWorkPatternSetupData other(StatusOf(3), nullptr, std::make_shared<WrittenResult>(StatusOf(3)));
    try {
        other.GetReviewData(found);
        ADD_FAILURE() << "review data of another family was taken";
    } catch (const Platform::InvalidCastException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("<color=yellow>`WrittenResult`</color> を <color=yellow>`ChoiceIndexResultData<KanaProblem>`</color> にキャストできませんでした。\n"),
                  std::string::npos)
            << message;
    }
    EXPECT_EQ(FriendlyName<ChoiceIndexResultData<KanaProblem>>(), "ChoiceIndexResultData<KanaProblem>");

    const ComprehensionTestResultPtr asBase = earlier;
    EXPECT_EQ(CastExtensionMethods::To<IChoiceIndexResultData>(asBase)->ChoiceIndex(), 1);
    EXPECT_THROW(CastExtensionMethods::To<WrittenResult>(asBase), Platform::InvalidCastException);
}

TEST(ComprehensionTestForcedResults, AChoiceQuestionForcesItsRightIndexAndAnotherOne) {
    // The wrong index is picked at random, so one run proves little. With index 0 right out of 2
    // choices, only 1 is left, and each of the twenty runs must give it.
    for (int run = 0; run < 20; ++run) {
        auto forced = ChoiceIndexResultDataCreator::Create(StatusOf(1), KanaProblem{"ねこ"}, 0, 2);
        auto right = std::dynamic_pointer_cast<const ChoiceIndexResultData<KanaProblem>>(forced.Get(R::CORRECT));
        auto wrong = std::dynamic_pointer_cast<const ChoiceIndexResultData<KanaProblem>>(forced.Get(R::INCORRECT));
        ASSERT_TRUE(right && wrong);
        EXPECT_EQ(right->ChoiceIndex(), 0);
        EXPECT_EQ(right->AnswerResultType(), R::CORRECT);
        EXPECT_EQ(wrong->ChoiceIndex(), 1) << "the only other index of two";
        EXPECT_EQ(forced.Get(R::PARTIALLY_CORRECT), forced.Get(R::INCORRECT)) << "no partial result falls back on the wrong one";
    }
    // With index 2 right out of 4 choices, wrong picks come from 0, 1 and 3. If the picks are
    // even, the chance that 60 runs miss a given one is (2/3)^60, about 3 in 100 billion.
    std::set<int> seen;
    const std::vector<std::string> choices{"あ", "い", "う", "え"};
    for (int run = 0; run < 60; ++run) {
        auto forced = ChoiceIndexResultDataCreator::Create(StatusOf(1), KanaProblem{}, 2, choices);
        seen.insert(std::dynamic_pointer_cast<const IChoiceIndexResultData>(forced.Get(R::INCORRECT))->ChoiceIndex());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 3}));
    // One choice: nothing else to pick, so no wrong result rather than one that names the right index.
    EXPECT_EQ(ChoiceIndexResultDataCreator::RandomIncorrectIndex(0, 1), -1);
    const auto only = ChoiceIndexResultDataCreator::Create(StatusOf(1), KanaProblem{}, 0, 1);
    ASSERT_NE(only.Get(R::CORRECT), nullptr);
    EXPECT_EQ(only.Get(R::INCORRECT), nullptr);
    EXPECT_EQ(only.Get(R::PARTIALLY_CORRECT), nullptr);
    // NONE names no stored result, so asking for it throws even on an empty return value, whereas
    // a missing wrong result gives null.
    EXPECT_THROW(ComprehensionTestWorkPatternSetupReturnData().Get(R::NONE), Platform::ArgumentOutOfRangeException);
}

TEST(ComprehensionTestResults, OnlyFullyRightAnswersCountAndHandwritingMapsStrictOrLenient) {
    // Tasks 1 and 3 are fully right, task 2 only partly, and the null entry is passed over, which
    // leaves 2.
    const std::vector<ComprehensionTestResultPtr> results{
        ChoiceIndexResultDataCreator::Create(StatusOf(1), R::CORRECT, KanaProblem{}, 0),
        ChoiceIndexResultDataCreator::Create(StatusOf(2), R::PARTIALLY_CORRECT, KanaProblem{}, 0),
        ChoiceIndexResultDataCreator::Create(StatusOf(3), R::CORRECT, KanaProblem{}, 0), nullptr};
    EXPECT_EQ(IComprehensionTestWorkPatternResultDataExtensionMethods::GetCorrectAnswerCount(results), 2);

    namespace H = HandwritingRecognitionResultTypeToComprehensionTestAnswerResultTypeExtensionMethods;
    using W = HandwritingRecognitionResultType;
    struct Case {
        W written;
        R strict, lenient;
    };
    // Among these four, the two mappings part on ERROR_ORDER and ERROR_MIRROR, which are partly
    // right when strict and right when lenient. ERROR_MATCHING is wrong in both.
    for (const Case& c : {Case{W::SUCCESS, R::CORRECT, R::CORRECT}, Case{W::ERROR_ORDER, R::PARTIALLY_CORRECT, R::CORRECT},
                          Case{W::ERROR_MIRROR, R::PARTIALLY_CORRECT, R::CORRECT}, Case{W::ERROR_MATCHING, R::INCORRECT, R::INCORRECT}}) {
        EXPECT_EQ(H::ToComprehensionTestAnswerResultTypeStrict(c.written), c.strict);
        EXPECT_EQ(H::ToComprehensionTestAnswerResultTypeLenient(c.written), c.lenient);
    }
    EXPECT_THROW(H::ToComprehensionTestAnswerResultTypeStrict(W::NONE), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(H::ToComprehensionTestAnswerResultTypeLenient(static_cast<W>(9)), Platform::ArgumentOutOfRangeException);
}

TEST(ComprehensionTestLookups, TheFirstRowOfALevelAndOfAQuestionIsFound) {
    struct Row {
        std::string id;
        int task;
        int value;
        const std::string& ComprehensionTestId() const { return id; }
        int TaskNumber() const { return task; }
    };
    // kana_1 with task 2 appears twice, as 20 and 40, so the lookup below shows that the earlier
    // row wins.
    const std::vector<Row> rows{{"kana_1", 1, 10}, {"kana_1", 2, 20}, {"kana_2", 1, 30}, {"kana_1", 2, 40}};
    namespace Id = IHasComprehensionTestIdExtensionMethods;
    namespace IdTask = IHasComprehensionTestIdAndTaskNumberExtensionMethods;
    EXPECT_EQ(Id::FindByComprehensionTestId(std::span<const Row>(rows), "kana_1")->value, 10);
    EXPECT_EQ(Id::FindByComprehensionTestId(std::span<const Row>(rows), "kana_3"), nullptr);
    EXPECT_EQ(IdTask::FindByComprehensionTestIdAndTaskNumber(std::span<const Row>(rows), "kana_1", 2)->value, 20);
    // A status can serve as the key itself. With its task it finds row 30, and by level alone it
    // finds the first kana_2 row, which is the same one.
    const ComprehensionTestWorkPatternStatus key("kana_2", WorkType::MOJI, 1, true);
    EXPECT_EQ(IdTask::FindByComprehensionTestIdAndTaskNumber(std::span<const Row>(rows), key)->value, 30);
    EXPECT_EQ(Id::FindByComprehensionTestId(std::span<const Row>(rows), key)->value, 30);
}

TEST(ComprehensionTestDelay, ARightAnswerWaitsOneSecondAndAWrongOneAndAHalf) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Question");
    auto* component = node->AddComponent<Platform::Component>();
    // Measured on the engine's own clock. The margin of 0.05 is there because a wait can end only
    // on a frame, not at the exact second.
    for (auto [isCorrect, seconds] : {std::pair{true, 1.0}, std::pair{false, 1.5}}) {
        const double start = Platform::Time::time();
        Platform::Task<> wait = ComprehensionTestWorkUtils::DelayAnswerAsync(component, isCorrect);
        ASSERT_TRUE(engine.RunUntil([&] { return wait.IsCompleted(); }, 600));
        EXPECT_NEAR(Platform::Time::time() - start, seconds, 0.05) << isCorrect;
    }
    Platform::Task<> cut = ComprehensionTestWorkUtils::DelayAnswerAsync(component, false);
    // One step puts the wait under way before its node goes. Destroying the node must then end the
    // task as Canceled, within 10 steps, instead of leaving it pending.
    engine.Step();
    Platform::Destroy(node);
    ASSERT_TRUE(engine.RunUntil([&] { return cut.IsCompleted(); }, 10));
    EXPECT_EQ(cut.Status(), Platform::TaskStatus::Canceled);
}

TEST(ComprehensionTestSceneRecords, TheTestSceneRecordStartsEmptyAndLeftHanded) {
    const ComprehensionTestWorkSceneData empty;
    EXPECT_EQ(empty.ComprehensionTestId(), "");
    EXPECT_TRUE(empty.TaskNumbers().empty()) << "every question of the level";
    EXPECT_TRUE(empty.IsLeftHanded);
    EXPECT_FALSE(empty.OnAddPlayLogAsync);
    EXPECT_STREQ(ComprehensionTestWorkSceneData::TypeName, "ComprehensionTestWorkSceneData");
    const std::string json = StatusOf(4).ToString();
    EXPECT_NE(json.find("\"m_taskNumber\": 4"), std::string::npos) << json;
    EXPECT_NE(json.find("\"m_workType\": 0"), std::string::npos) << json;
}

}  // namespace
}  // namespace MyProject
