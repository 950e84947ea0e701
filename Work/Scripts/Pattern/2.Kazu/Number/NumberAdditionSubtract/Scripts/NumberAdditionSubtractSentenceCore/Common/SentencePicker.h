#pragma once
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Object.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/WordProblemSentence/IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

// The draw both word-problem families share; each family gives its row types, the numbers a task row
// lists and the number of a formula row they are matched against (the total or the minuend).
namespace MyProject::NumberAdditionSubtractSentenceCore {

// A sentence table with one row per picture: a pattern naming three pictures tells three stories. Held
// with the row's other tables for the work scene, so the no-repeat draw sees the same rows every task.
template <class Pattern>
class PerPictureRows final : public Platform::Object {
public:
    explicit PerPictureRows(const std::vector<Pattern>& rows) {
        for (const Pattern& row : rows)
            for (const std::string& id : row.CommonSpriteIds())
                m_rows.push_back(std::make_unique<Pattern>(row.PatternId(), row.Category(), row.SentenceFormat(), row.GetHowToCountType(),
                                                           std::vector<std::string>{id}, row.VoiceFileNames()));
    }
    static std::shared_ptr<PerPictureRows> Load(const std::string& resourceName) {
        return std::make_shared<PerPictureRows>(Pattern::LoadTableObject(resourceName)->All());
    }
    std::vector<const Pattern*> OfCategory(int category) const {
        std::vector<const Pattern*> out;
        for (const auto& row : m_rows)
            if (row->Category() == category) out.push_back(row.get());
        return out;
    }

private:
    std::vector<std::unique_ptr<Pattern>> m_rows;
};

template <class Task, class Pattern, class FormulaTable>
struct SentenceFamilyRows {
    using Formula = std::decay_t<decltype(*std::declval<const FormulaTable&>().All().data())>;
    // "addition word problem": the start of every failure's text.
    std::string what;
    const std::vector<int>& (*keysOf)(const Task& task);
    int (*keyOf)(const Formula& formula);

    std::string TaskName(const Task& task) const { return what + " task row " + std::to_string(task.TaskId()); }

    std::vector<const Formula*> FormulasOf(const FormulaTable& formulas, int key) const {
        std::vector<const Formula*> out;
        for (const Formula& row : formulas.All())
            if (keyOf(row) == key) out.push_back(&row);
        return out;
    }

    // Every task row against the tables and the core: a fault would draw without end or fail mid-mission.
    void Check(const std::vector<Task>& tasks, const PerPictureRows<Pattern>& patterns, const FormulaTable& formulas, const Limits& limits) const {
        // A counting word depends on the counter and the number alone: each pair is looked up once, not once
        // per story and formula, and the first one missing still names the story it is missing for.
        std::set<std::pair<decltype(std::declval<const Pattern&>().GetHowToCountType()), int>> counted;
        for (const Task& task : tasks) {
            const std::string name = TaskName(task);
            if (keysOf(task).empty()) throw Platform::InvalidOperationException(name + ": no numbers to draw from");
            const std::vector<const Pattern*> stories = patterns.OfCategory(task.Category());
            if (stories.empty()) throw Platform::InvalidOperationException(name + ": no sentence row with a picture of category " + std::to_string(task.Category()));
            for (int index : task.HideIndexes())
                if (index != 0 && index != 1)
                    throw Platform::InvalidOperationException(name + ": hide index " + std::to_string(index) + " is neither the left (0) nor the right (1) number");
            for (int key : keysOf(task)) {
                const std::vector<const Formula*> drawn = FormulasOf(formulas, key);
                if (drawn.empty()) throw Platform::InvalidOperationException(name + ": no formula row for " + std::to_string(key));
                for (const Formula* formula : drawn) {
                    if (limits.formulaFault) {
                        const std::string fault = limits.formulaFault(*formula, task.HideIndexes());
                        if (!fault.empty()) throw Platform::InvalidOperationException(name + ", formula " + formula->FormulaTextWithResultNumber() + ": " + fault);
                    }
                    for (const Pattern* story : stories)
                        for (int number : {formula->FirstNumber(), formula->SecondNumber(), formula->ResultNumber()})
                            if (counted.emplace(story->GetHowToCountType(), number).second)
                                IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods::CountingWord(*story, number);
                }
            }
        }
    }

    SentenceProblem Pick(const WorkMixPatternSetupData& setupData, const Limits& limits) const {
        WorkRowTables& tables = setupData.Tables();
        const std::vector<Task>& tasks = tables.template Get<Task>("tasks").All();
        const auto& patterns = tables.template GetObject<PerPictureRows<Pattern>>("sentences");
        const auto& formulas = tables.template GetObject<FormulaTable>("formulas");
        tables.CheckOnce([&] { Check(tasks, patterns, formulas, limits); });
        const Task* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
        if (!task) throw Platform::InvalidOperationException(what + ": no task row for task id " + std::to_string(setupData.TaskId()));
        const int key = UsedValuesStatic::Get(keysOf(*task));
        const Formula* formula = Sorvel::EnumerableExtensionMethods::ElementAtRandom(FormulasOf(formulas, key));
        const Pattern* pattern = UsedPatternMasters2::Get(patterns.OfCategory(task->Category()));
        return {formula, pattern, task->HideIndexes()};
    }
};

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
