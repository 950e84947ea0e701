// The shipped word-problem content: every sentence read aloud says what it shows, every counting
// word a task can need is there and spoken as written, and every task row of a word-problem row keeps
// to the limits its core and picker need.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractRowBoard.h"
#include "Work/Scripts/Common/WordProblemSentence/IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Master/Generated/WorkNumberAdditionSentenceTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"

namespace {

using namespace MyProject;
namespace Sentences = IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods;

constexpr int kSmallest = 0;
constexpr int kLargest = 20;

// A text as it is heard: no blanks, line breaks or punctuation.
std::string Heard(std::string text) {
    for (const char* mark : {" ", "\n", "、", "。", "？", "！"}) text = MasterText::ReplaceAll(text, mark, "");
    return text;
}

std::string HeardList(const std::vector<std::string>& voices) {
    std::string out;
    for (const std::string& voice : voices) out += TestSupport::HeardVoice(voice);
    return Heard(out);
}

// The sentence as it should sound: each amount's digits and counter as its counting word reads them.
std::string Spoken(const IWorkNumberAdditionSubtractSentencePatternMaster& pattern, const CommonSpriteMaster& picture, int left, int right, int result) {
    std::string text = Sentences::GetSentence(pattern, picture, left, right, result);
    for (int number : {left, right, result}) {
        const HowToCountTypeNumberMaster& word = Sentences::CountingWord(pattern, number);
        text = MasterText::ReplaceAll(text, word.NumberText(), word.Text());
    }
    return Heard(text);
}

template <class Row>
std::vector<Row> Rows(const std::string& resource) {
    const auto table = Row::LoadTableObject(resource);
    return table->All();
}

// (left, right, result) samples whose amounts are no part of one another, one past ten.
struct Sample {
    int left, right, result;
};

template <class Row>
void ExpectSentencesSayWhatTheyShow(const std::string& resource, std::initializer_list<Sample> samples, std::set<HowToCountType>& counters) {
    const std::vector<Row> rows = Rows<Row>(resource);
    EXPECT_FALSE(rows.empty()) << resource;
    // Five tasks of a mission draw five different stories of a category.
    std::map<int, size_t> stories;
    for (const Row& row : rows) stories[row.Category()] += row.CommonSpriteIds().size();
    for (int category : {1, 2, 3}) EXPECT_GE(stories[category], 5u) << resource << " category " << category;
    for (const Row& row : rows) {
        SCOPED_TRACE(resource + " pattern " + std::to_string(row.PatternId()));
        counters.insert(row.GetHowToCountType());
        // The voices are recorded in the fixed order name, left, right(, result): the text keeps it.
        const std::string& format = row.SentenceFormat();
        EXPECT_EQ(format.rfind("{0}", 0), 0u) << format;
        const size_t one = format.find("{1}"), two = format.find("{2}"), three = format.find("{3}");
        EXPECT_LT(one, two) << format;
        if (row.Category() == 3) { EXPECT_LT(two, three) << format; }
        EXPECT_EQ(row.VoiceFileNames().size(), static_cast<size_t>(row.RequiredVoicePieceCount()));
        EXPECT_FALSE(row.CommonSpriteIds().empty());
        for (const std::string& id : row.CommonSpriteIds()) {
            const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(id);
            ASSERT_NE(picture, nullptr) << id;
            for (const Sample& s : samples)
                EXPECT_EQ(HeardList(Sentences::GetVoiceFileNames(row, *picture, s.left, s.right, s.result)),
                          Spoken(row, *picture, s.left, s.right, s.result))
                    << picture->Name() << " " << s.left << " " << s.right << " " << s.result;
        }
    }
}

TEST(NumberSentenceContent, EverySentenceReadAloudSaysWhatItShowsAndEveryCountingWordIsSpokenAsWritten) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::set<HowToCountType> counters;
    ExpectSentencesSayWhatTheyShow<WorkNumberAdditionSentence1PatternMaster>("Master/work_number_addition_sentence_1_pattern",
                                                                             {{4, 3, 7}, {12, 5, 17}}, counters);
    ExpectSentencesSayWhatTheyShow<WorkNumberSubtractSentence1PatternMaster>("Master/work_number_subtract_sentence_1_pattern",
                                                                             {{8, 3, 5}, {17, 5, 12}}, counters);
    // Any amount of a task's range, under every counter a sentence uses.
    for (HowToCountType counter : counters)
        for (int number = kSmallest; number <= kLargest; ++number) {
            const HowToCountTypeNumberMaster* word = HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), counter, number);
            ASSERT_NE(word, nullptr) << "counter " << static_cast<int>(counter) << " number " << number;
            EXPECT_EQ(TestSupport::HeardVoice(word->VoiceFileName()), word->Text());
            EXPECT_EQ(word->NumberText(), std::to_string(number) + " " + word->Suffix());
            EXPECT_EQ(word->Text().substr(word->Text().size() - word->Suffix().size()), word->Suffix()) << word->Text();
        }
}

struct TaskLimits {
    int taskId;
    int category;
    std::vector<int> keys;
    std::vector<int> hideIndexes;
};

template <class Task, class KeysOf>
std::vector<TaskLimits> Limits(const std::string& resource, KeysOf keysOf) {
    std::vector<TaskLimits> out;
    const auto table = Task::LoadTableObject(resource);
    for (const Task& task : table->All()) out.push_back({task.TaskId(), task.Category(), keysOf(task), task.HideIndexes()});
    return out;
}

// Every shipped row of a word-problem kind: a task row for each of its fifty tasks, values in the range,
// hide indexes 0 or 1, a sentence row with a picture of the task's category and a formula row of every
// value with all its numbers in the range.
TEST(NumberSentenceContent, EveryTaskRowOfAWordProblemKeepsToTheLimits) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    int rows = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        if (!row.Kind().name.starts_with("NumberAdditionSubtractSentenceCore")) continue;
        SCOPED_TRACE(row.Id());
        ++rows;
        const bool isPlus = row.String("sign") == "plus";
        const std::vector<TaskLimits> tasks =
            isPlus ? Limits<WorkNumberAdditionSentence1Master>(row.TablePath("tasks"), [](const auto& t) { return t.TotalNumbers(); })
                   : Limits<WorkNumberSubtractSentence1Master>(row.TablePath("tasks"), [](const auto& t) { return t.LeftNumbers(); });
        std::set<int> categories;
        std::vector<std::vector<int>> formulas;
        if (isPlus) {
            for (const auto& s : Rows<WorkNumberAdditionSentence1PatternMaster>(row.TablePath("sentences")))
                if (!s.CommonSpriteIds().empty()) categories.insert(s.Category());
            const auto table = WorkNumberAddition1PatternMasterTableObject::Load(row.TablePath("formulas"));
            for (const auto& f : *table) formulas.push_back(f.Numbers());
        } else {
            for (const auto& s : Rows<WorkNumberSubtractSentence1PatternMaster>(row.TablePath("sentences")))
                if (!s.CommonSpriteIds().empty()) categories.insert(s.Category());
            const auto table = WorkNumberSubtract1PatternMasterTableObject::Load(row.TablePath("formulas"));
            for (const auto& f : *table) formulas.push_back(f.Numbers());
        }

        std::set<int> ids;
        for (const TaskLimits& task : tasks) {
            SCOPED_TRACE(task.taskId);
            ids.insert(task.taskId);
            EXPECT_TRUE(categories.count(task.category)) << "no sentence of category " << task.category;
            EXPECT_FALSE(task.keys.empty());
            for (int index : task.hideIndexes) EXPECT_TRUE(index == 0 || index == 1) << index;
            for (int key : task.keys) {
                // The formula's key number: the total of an addition, the minuend of a subtraction.
                const auto drawn = std::count_if(formulas.begin(), formulas.end(), [&](const std::vector<int>& f) { return (isPlus ? f[2] : f[0]) == key; });
                EXPECT_GT(drawn, 0) << "no formula for " << key;
            }
        }
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(ids.count(id)) << "no task row " << id;
        for (const std::vector<int>& f : formulas)
            for (int n : f) EXPECT_TRUE(n >= kSmallest && n <= kLargest) << n;
    }
    EXPECT_GE(rows, 8);
}

}  // namespace
