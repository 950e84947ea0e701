// The group screen through the shipped levels of the families that run it: a tap reads the tapped group's
// own voice, right or wrong, and the result carries the family's record; a voice that fails is skipped.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceScreen.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/SetupData/NumberBlockCountSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/SetupData/NumberHowToCountSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/SetupData/NumberSelectSetupData.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/ChoiceLevelScreen.h"
#include "Tests/ComprehensionTest/Common/HostedQuestion.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/VoicedHost.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;

// What a level's record says each group reads when tapped; empty for a record of another family.
using VoicesOf = std::function<std::vector<std::string>(const GroupChoiceController&)>;

// Lists the voices in the order of the record's choices, which the test takes as button order.
// Asked gives null for a record of another type, and the empty list then fails the test's size
// check.
std::vector<std::string> ReadingVoices(const GroupChoiceController& screen) {
    std::vector<std::string> out;
    if (const auto* asked = screen.Asked<NumberHowToCount::SetupData1>())
        for (const auto* reading : asked->m_choicePatternMasters) out.push_back(reading->VoiceFileName());
    return out;
}

// These groups are stored as plain numbers, so the voice file is derived from the number instead
// of being read from a master row.
std::vector<std::string> SizeVoices(const GroupChoiceController& screen) {
    std::vector<std::string> out;
    if (const auto* asked = screen.Asked<NumberSelect::SetupData1>())
        for (const int size : asked->m_choiceNumbers) out.push_back(VoiceUtils::GetVoiceFileName(size));
    return out;
}

// A pile reads its own count, also under a label of another count.
std::vector<std::string> PileVoices(const GroupChoiceController& screen) {
    std::vector<std::string> out;
    if (const auto* asked = screen.Asked<NumberBlockCount::SetupData1>())
        for (const auto* pile : asked->m_choicePatternMasters) out.push_back(pile->VoiceFileName());
    return out;
}

// Family prefix and template name together pick the level. voicesOf must fit the record type of
// that family, or it returns an empty list.
struct Case {
    const char* family;
    const char* templateName;
    VoicesOf voicesOf;
};

const Case kCases[]{
    {"number_how_to_count_", "NumberHowToCountController2", &ReadingVoices},
    {"number_select_", "NumberSelectController2", &SizeVoices},
    {"number_select_", "NumberSelectController5", &SizeVoices},
    {"number_block_count_", "NumberBlockCountController2", &PileVoices},
    {"number_block_count_", "NumberBlockCountController6", &PileVoices},
};

// The constructor body runs after the members are initialised, so the owner that
// StartQuestionBundles provides is not overwritten by the null default. Members are destroyed in
// reverse order, so the host goes before the engine.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    ComprehensionTestSupport::VoicedHost host;
};

// Runs each case twice, once with a voice that plays until the test ends it and once with one that
// fails, and expects the same wrong answer to be reported both times.
TEST(GroupChoiceScreen, ATapReadsTheTappedGroupsOwnVoiceAndReportsTheFamilysRecordAFailingVoiceIsSkipped) {
    for (const Case& c : kCases) {
        for (const bool failingVoice : {false, true}) {
            SCOPED_TRACE(std::string(c.templateName) + (failingVoice ? " failing voice" : ""));
            // A new board per run starts with no played voices and no answers, so back() and
            // answers[0] below belong to this run's tap.
            Board board;
            // Set before the question is placed, so the setting already holds when the tap asks
            // for a voice.
            board.host.voices.fail = failingVoice;
            const ComprehensionTestMaster* level = ComprehensionTestSupport::LevelWithTemplate(c.family, c.templateName);
            ASSERT_NE(level, nullptr);
            ComprehensionTestSupport::HostedQuestion placed(
                board.engine, board.owner->GetComponent<Platform::Component>(),
                ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(level->ComprehensionTestId(), WorkType::KAZU, 1, false), &board.host, nullptr),
                100'000);
            ASSERT_NE(placed.root, nullptr);
            auto* screen = placed.root->GetComponent<GroupChoiceController>();
            ASSERT_NE(screen, nullptr);
            // Read before the tap, so the expectation comes from the question as it was asked.
            const std::vector<std::string> voices = c.voicesOf(*screen);
            // Also guards the index below: with a voice per group, voices[wrong] exists whenever
            // the button does.
            ASSERT_EQ(voices.size(), screen->Choices().size()) << "the result carries this family's record, a voice per group";
            // A wrong group: on a labelled level its label says another number, yet it reads its own size.
            const int wrong = screen->CorrectIndex() == 0 ? 1 : 0;
            // The screen needs at least two groups; with the right one alone at 0, at(1) would
            // throw.
            screen->Choices().at(static_cast<size_t>(wrong))->GetNode()->GetComponent<ButtonEvent>()->Click();
            if (!failingVoice) {
                // The steps give the screen time to start the voice and, if it did not wait, to
                // answer too early. End() then lets the answer through.
                board.engine.Step(30);
                ASSERT_FALSE(board.host.voices.played.empty());
                EXPECT_EQ(board.host.voices.played.back(), voices[static_cast<size_t>(wrong)]);
                EXPECT_TRUE(board.host.answers.empty()) << "the answer waits for the voice";
                board.host.voices.End();
            }
            // After a failing voice nothing has to be ended: the answer must arrive from running
            // the engine alone.
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
            EXPECT_EQ(board.host.answers[0].first, R::INCORRECT);
            // The host receives the result through a general pointer. The choice index is read
            // through the shared interface, so the check does not depend on the family's record
            // type.
            const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(board.host.answers[0].second);
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->ChoiceIndex(), wrong);
            // The question is removed while the board's engine and host still exist, as both
            // outlive this block.
            Platform::DestroyImmediate(placed.root);
        }
    }
}

}  // namespace
}  // namespace MyProject
