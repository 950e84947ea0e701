/*
 * Lets problem tables of different row classes be read through one list of base-row pointers, and
 * gives helpers that search rows by result and build answer choices. A table object takes over its
 * rows first and then records their addresses in the base list, so the typed view and the base
 * view share the same rows. The helpers read elements through MasterDetail::Deref, so they do not
 * depend on one container or row class.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject {

// The problem tables seen as base rows, whichever row class they hold.
class WorkNumberAddition1PatternMasterTableObjectBase {
public:
    virtual ~WorkNumberAddition1PatternMasterTableObjectBase() = default;
    virtual const std::vector<const WorkNumberAddition1PatternMasterBase*>& AbstractAll() const = 0;
    // Iterating this base gives pointers. The table template inherits a begin and end from both
    // bases and picks the typed pair with its using lines, which keeps a range-for over the table
    // itself unambiguous.
    auto begin() const { return AbstractAll().begin(); }
    auto end() const { return AbstractAll().end(); }
};

template <class Row>
class WorkNumberPatternMasterTableObject final : public MasterTableObject<Row>, public WorkNumberAddition1PatternMasterTableObjectBase {
public:
    // The addresses come from this->All(), not from the parameter, which has already been moved
    // from when the body runs.
    explicit WorkNumberPatternMasterTableObject(std::vector<Row> rows) : MasterTableObject<Row>(std::move(rows)) {
        for (const Row& row : this->All()) m_abstractAll.push_back(&row);
    }
    // The base view points into this object's own rows.
    WorkNumberPatternMasterTableObject(const WorkNumberPatternMasterTableObject&) = delete;
    // With the copies deleted there are no implicit moves either, so a table stays where it was
    // built and is passed around by pointer.
    WorkNumberPatternMasterTableObject& operator=(const WorkNumberPatternMasterTableObject&) = delete;
    const std::vector<const WorkNumberAddition1PatternMasterBase*>& AbstractAll() const override { return m_abstractAll; }
    using MasterTableObject<Row>::begin;
    using MasterTableObject<Row>::end;

    // Read from a resource path by the work that holds the table; failures as for every referenced table.
    static std::shared_ptr<WorkNumberPatternMasterTableObject> Load(const std::string& resourceName);

private:
    // Same order as the rows, one entry for each. The rows sit in the base class, which is
    // destroyed after this member.
    std::vector<const WorkNumberAddition1PatternMasterBase*> m_abstractAll;
};
using WorkNumberAddition1PatternMasterTableObject = WorkNumberPatternMasterTableObject<WorkNumberAddition1PatternMaster>;
using WorkNumberSubtract1PatternMasterTableObject = WorkNumberPatternMasterTableObject<WorkNumberSubtract1PatternMaster>;
using WorkNumberAdditionThree1PatternMasterTableObject = WorkNumberPatternMasterTableObject<WorkNumberAdditionThree1PatternMaster>;
using WorkNumberSubtractThree1PatternMasterTableObject = WorkNumberPatternMasterTableObject<WorkNumberSubtractThree1PatternMaster>;

namespace WorkNumberAddition1PatternMasterBaseExtensionMethods {
// The rows whose result is resultNumber, in order.
template <class R>
auto FindAllByResultNumber(const R& rows, int resultNumber) {
    // decltype does not evaluate its operand, so an empty range is never dereferenced here.
    std::vector<decltype(MasterDetail::AddressOf(*std::begin(rows)))> out;
    // Bound by reference, so no address of a loop copy is taken. The result must not outlive the
    // rows.
    for (const auto& row : rows)
        if (MasterDetail::Deref(row).ResultNumber() == resultNumber) out.push_back(MasterDetail::AddressOf(row));
    return out;
}
}  // namespace WorkNumberAddition1PatternMasterBaseExtensionMethods

namespace IWorkNumberAdditionSubtractFormulaMasterExtensionMethods {
// Up to choiceCount distinct results of the rows, correctNumber always among them, ascending.
template <class R>
std::vector<int> CreateChoiceNumbers(const R& rows, int correctNumber, int choiceCount) {
    std::vector<int> results;
    std::unordered_set<int> seen;
    for (const auto& row : rows) {
        const int result = MasterDetail::Deref(row).ResultNumber();
        // insert reports true only for a new number: results 5, 7, 5, 8 leave 5, 7, 8. Without
        // this a result shared by several problems would enter the draw more than once.
        if (seen.insert(result).second) results.push_back(result);
    }
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(results, correctNumber, choiceCount);
    // After sorting, the place of the correct number depends on its size alone and not on the
    // draw.
    std::sort(choices.begin(), choices.end());
    return choices;
}
}  // namespace IWorkNumberAdditionSubtractFormulaMasterExtensionMethods

}  // namespace MyProject
