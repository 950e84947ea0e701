/*
 * Chooses what a question task asks and prepares all its texts. ChooseProblem has the tables
 * checked, draws an element, then a sentence that can be asked it, then a time, and derives the
 * words, verb and question from these. The checks and the draw share Candidates, so a task that
 * passes has at least one sentence for each element it lists. The used-value helpers carry the
 * memory of earlier draws from one task to the next.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Scripts/Common/SentenceQuestionProblem.h"

#include <algorithm>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Master/Generated/Scripts/Runtime/WorkSentenceQuestion1Master.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Master/Generated/Scripts/Runtime/WorkSentenceQuestion1PatternMaster.h"

namespace MyProject::SentenceQuestion {

namespace {

using PatternTable = MasterTableObject<WorkSentenceQuestion1PatternMaster>;

// Returns a pointer into the table, or null when the id is missing. The first match wins, which is
// enough because ChooseProblem has the ids checked for duplicates.
const WorkSentenceQuestion1PatternMaster* Find(const PatternTable& patterns, int patternId) {
    for (const WorkSentenceQuestion1PatternMaster& row : patterns)
        if (row.PatternId() == patternId) return &row;
    return nullptr;
}

// For ids that must exist: a missing one throws instead of giving null.
const WorkSentenceQuestion1PatternMaster& Get(const PatternTable& patterns, int patternId) {
    const WorkSentenceQuestion1PatternMaster* row = Find(patterns, patternId);
    if (!row) throw MasterDataException("no sentence " + std::to_string(patternId));
    return *row;
}

}  // namespace

// ChooseProblem draws one of these times and asks for its text, so an empty list would leave
// nothing to draw and NONE would throw in ToText.
std::string SentenceFault(const WorkSentenceQuestion1PatternMaster& row) {
    if (row.TimeTypes().empty()) return "no time to tell it of";
    if (std::find(row.TimeTypes().begin(), row.TimeTypes().end(), TimeType::NONE) != row.TimeTypes().end()) return "NONE among its times";
    return {};
}

// The order matters: the ids are checked before the elements, because Candidates throws on a
// missing sentence instead of giving a reason. A task with no sentences at all is caught by the
// last check, as no element then has a candidate.
std::string TaskFault(const WorkSentenceQuestion1Master& task, const PatternTable& patterns, const std::string& patternsPath) {
    if (task.QuestionNumbers().empty()) return "no element to ask";
    for (int id : task.PatternIds())
        if (!Find(patterns, id)) return "no sentence " + std::to_string(id) + " in " + patternsPath;
    for (int number : task.QuestionNumbers()) {
        if (number < 1 || number > 4) return "element " + std::to_string(number) + " is not one of 1 to 4";
        // Elements are numbered from 1 in the table and from 0 in code: element 4 is questionIndex
        // 3.
        if (Candidates(task, patterns, number - 1).empty()) return "none of its sentences asks element " + std::to_string(number);
    }
    return {};
}

// A sentence cannot be asked an element whose question type is NONE. An id listed twice in the
// task comes out twice, and an index outside the four slots throws.
std::vector<int> Candidates(const WorkSentenceQuestion1Master& task, const PatternTable& patterns, int questionIndex) {
    std::vector<int> ids;
    for (int id : task.PatternIds())
        if (Get(patterns, id).QuestionTypes().at(static_cast<size_t>(questionIndex)) != QuestionType::NONE) ids.push_back(id);
    return ids;
}

Problem ChooseProblem(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const PatternTable& patterns = tables.Get<WorkSentenceQuestion1PatternMaster>("patterns");
    const std::string patternsPath = setupData.Row().TablePath("patterns");
    const WorkSentenceQuestion1Master& task = KanaTaskTable::FindTaskRow<WorkSentenceQuestion1Master>(
        setupData, [&](const MasterTableObject<WorkSentenceQuestion1Master>& rows, const std::string& path) {
            KanaTaskTable::CheckUniquePatternIds(patterns, patternsPath);
            // Every sentence in the table is checked, including those no task uses, and before the
            // tasks that refer to them.
            for (const WorkSentenceQuestion1PatternMaster& row : patterns)
                if (std::string why = SentenceFault(row); !why.empty())
                    throw MasterDataException(setupData.Row().Id() + ": " + patternsPath + " pattern " + std::to_string(row.PatternId()) + ": " + why);
            for (const WorkSentenceQuestion1Master& row : rows)
                if (std::string why = TaskFault(row, patterns, patternsPath); !why.empty())
                    throw MasterDataException(setupData.Row().Id() + ": " + path + " task " + std::to_string(row.TaskId()) + ": " + why);
        });

    Problem problem;
    // The element is drawn before the sentence, so the sentence is then picked only from those
    // that can be asked it. Drawn the other way round, the sentence might have NONE at that
    // element.
    problem.questionIndex = UsedValuesStatic::Get(task.QuestionNumbers()) - 1;
    // Points into the pattern table, so the problem must not be used after that table is gone.
    problem.row = &Get(patterns, UsedPatternIds::Get(Candidates(task, patterns, problem.questionIndex)));
    const WorkSentenceQuestion1PatternMaster& row = *problem.row;
    const TimeType time = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TimeTypes());
    problem.timeText = TimeTypeExtensions::ToText(time);
    const bool isPast = TimeTypeExtensions::IsPast(time);
    // Verb and question body follow the same flag, which keeps the sentence and its question in
    // the same tense.
    problem.verb = isPast ? row.PastVerb() : row.NowVerb();
    problem.questionBody = isPast ? row.PastQuestion() : row.NowQuestion();
    // The row's own slot 0 is empty, so the drawn time's text takes its place.
    problem.words = {problem.timeText, row.Words().at(1), row.Words().at(2), row.Words().at(3)};
    problem.questionType = row.QuestionTypes().at(static_cast<size_t>(problem.questionIndex));
    // The answer is the word in the asked slot: with questionIndex 0 and the time NOW it is "いま".
    problem.correctWord = problem.words.at(static_cast<size_t>(problem.questionIndex));
    problem.questionLine = QuestionTypeExtensions::QuestionLine(problem.questionType, problem.questionBody);
    return problem;
}

}  // namespace MyProject::SentenceQuestion
