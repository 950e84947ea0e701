#pragma once
#include <array>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Master/SentenceQuestionTypes.h"

namespace MyProject {
class WorkMixPatternSetupData;
class WorkSentenceQuestion1Master;
class WorkSentenceQuestion1PatternMaster;
}  // namespace MyProject

// One task of the question works: which element of which sentence is asked, told of which time.
namespace MyProject::SentenceQuestion {

struct Problem {
    int questionIndex = 0;  // the element asked: 0 time, 1 subject, 2 and 3 the targets
    const WorkSentenceQuestion1PatternMaster* row = nullptr;
    std::string timeText;
    std::string verb;          // in the past form when the time is past
    std::string questionBody;  // the same
    std::array<std::string, 4> words;  // the time text, the subject, the two targets
    QuestionType questionType = QuestionType::NONE;
    std::string correctWord;
    std::string questionLine;  // the red question word, the body and a question mark
};

// Why a task row cannot make a task (an empty text when it can): no element to ask, an element number
// outside 1 to 4, a sentence missing from the pattern table, or an element none of its sentences asks
// (the no-repeat draw would not end).
std::string TaskFault(const WorkSentenceQuestion1Master& task, const MasterTableObject<WorkSentenceQuestion1PatternMaster>& patterns,
                      const std::string& patternsPath);
// Why a sentence cannot be told (an empty text when it can): no time, or NONE among its times.
std::string SentenceFault(const WorkSentenceQuestion1PatternMaster& row);

// The sentences of the task that can be asked the element of questionIndex, in the task's order.
std::vector<int> Candidates(const WorkSentenceQuestion1Master& task, const MasterTableObject<WorkSentenceQuestion1PatternMaster>& patterns,
                            int questionIndex);

// The problem of the setup's task: the asked element (no repeat within the scene until all have come),
// a sentence not asked yet in the scene, and one of its times at random. The row's "tasks" and
// "patterns" are checked once per work scene first; a row that cannot make a task is refused, named.
Problem ChooseProblem(const WorkMixPatternSetupData& setupData);

}  // namespace MyProject::SentenceQuestion
