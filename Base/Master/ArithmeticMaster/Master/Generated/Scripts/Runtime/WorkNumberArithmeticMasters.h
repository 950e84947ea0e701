/*
 * Defines the rows of arithmetic problem tables and the tables that hold them, behind interfaces
 * that let callers treat additions and subtractions alike. A row keeps its source numbers in
 * short-named private fields; Fields hands these by name to a visitor, and Import then derives
 * whatever lists, texts and voices the row type stores. Getters mostly return references into the
 * row, so a row has to outlive what was read from it. A problem table offers its rows twice, as
 * their own type and as base pointers, and the helpers at the end search rows by result or make
 * answer choices from them.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject {

// A formula: its operands and its result.
class IWorkNumberFormulaMaster {
public:
    virtual ~IWorkNumberFormulaMaster() = default;
    // Returned by reference, so an implementation has to store the list, and the caller must not
    // keep the reference longer than the row.
    virtual const std::vector<int>& NumbersWithoutResult() const = 0;
    virtual int ResultNumber() const = 0;
};

// A formula that adds or subtracts; Numbers is the operands, then the result.
class IWorkNumberAdditionSubtractFormulaMaster : public IWorkNumberFormulaMaster {
public:
    // For 2+3=5 this is {2, 3, 5}, while NumbersWithoutResult is {2, 3}.
    virtual const std::vector<int>& Numbers() const = 0;
    virtual bool IsSubtract() const = 0;
};

// A two-operand addition or subtraction.
class IWorkNumberAdditionSubtractPatternMaster : public IWorkNumberAdditionSubtractFormulaMaster {
public:
    virtual int FirstNumber() const = 0;
    virtual int SecondNumber() const = 0;
    virtual std::string Symbol() const = 0;
    // Takes the first two operands and the result only. A three-number row inherits this too, so
    // 1+2+3=6 comes out as (1, 2, 6) without its third number.
    std::tuple<int, int, int> Deconstruct() const { return {FirstNumber(), SecondNumber(), ResultNumber()}; }
};

// A word problem: a sentence with blanks for the object and three counted numbers.
class IWorkNumberAdditionSubtractSentencePatternMaster {
public:
    virtual ~IWorkNumberAdditionSubtractSentencePatternMaster() = default;
    virtual int PatternId() const = 0;
    virtual int Category() const = 0;
    virtual const std::string& SentenceFormat() const = 0;
    virtual HowToCountType GetHowToCountType() const = 0;
    virtual const std::vector<std::string>& CommonSpriteIds() const = 0;
    virtual bool IsSubtract() const = 0;
    virtual const std::vector<std::string>& VoiceFileNames() const = 0;
};

// The shared face of the addition, subtraction and three-term problem rows.
class WorkNumberAddition1PatternMasterBase : public IWorkNumberAdditionSubtractPatternMaster {
public:
    // The texts are returned by value, which lets one row type return a stored string and another
    // build it at the call.
    virtual std::string FormulaText() const = 0;
    virtual std::string FormulaTextWithResultNumber() const = 0;
    // These public getters return a list by reference, while the protected Get versions below
    // build a new one. A row that stores its voices fills them from the Get versions once and
    // serves them from here.
    virtual const std::vector<std::string>& VoiceFileNamesWithoutResult() const = 0;
    virtual const std::vector<std::string>& VoiceFileNames() const = 0;

protected:
    // Each operand's number voice, the plus or minus voice between two operands.
    std::vector<std::string> GetVoiceFileNamesWithoutResult() const;
    // The above, then the equals voice and the result's number voice.
    std::vector<std::string> GetVoiceFileNames() const;
};

// A two-number addition.
class WorkNumberAddition1PatternMaster final : public WorkNumberAddition1PatternMasterBase {
public:
    // Every field empty, as before a table file fills it.
    WorkNumberAddition1PatternMaster() = default;
    WorkNumberAddition1PatternMaster(int leftNumber, int rightNumber);
    WorkNumberAddition1PatternMaster(int leftNumber, int rightNumber, int totalNumber);
    // A copy of source with each given number replacing the source's.
    WorkNumberAddition1PatternMaster(const WorkNumberAddition1PatternMaster& source, std::optional<int> leftNumber, std::optional<int> rightNumber,
                                     std::optional<int> totalNumber);

    // LeftNumber, RightNumber and TotalNumber read the same fields as FirstNumber, SecondNumber
    // and ResultNumber; the second set is what code holding only the interface can call.
    int LeftNumber() const { return a; }
    int RightNumber() const { return b; }
    int TotalNumber() const { return c; }
    int FirstNumber() const override { return a; }
    int SecondNumber() const override { return b; }
    int ResultNumber() const override { return c; }
    // This and the other list and text getters return stored values. On a default-constructed row
    // they are empty until the fields are filled or Import runs.
    const std::vector<int>& Numbers() const override { return a1; }
    const std::vector<int>& NumbersWithoutResult() const override { return b1; }
    bool IsSubtract() const override { return false; }
    std::string Symbol() const override { return "+"; }
    std::string FormulaText() const override { return c1; }
    std::string FormulaTextWithResultNumber() const override { return d1; }
    const std::vector<std::string>& VoiceFileNamesWithoutResult() const override { return e1; }
    const std::vector<std::string>& VoiceFileNames() const override { return f1; }

    std::string ToString() const;
    static std::vector<WorkNumberAddition1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    // Gives MasterRowAccess a way to the private Fields and Import.
    friend struct MasterRowAccess;
    // Rebuilds a1 to f1 from a, b and c, so it has to run after those three are set and again if
    // they change.
    void Import();
    // Self is deduced, so one list of fields serves both const and mutable rows. The comma
    // operator keeps the visits in the written order, and a new member stays unknown to visitors
    // until it is added here.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("a1", s.a1), v("b1", s.b1), v("c1", s.c1), v("d1", s.d1), v("e1", s.e1), v("f1", s.f1);
    }
    // Left operand, right operand and total; the fields below are derived from these three.
    int a = 0, b = 0, c = 0;
    // For 2+3=5, a1 is {2, 3, 5} and b1 is {2, 3}; mixing them up would put the result among the
    // operands.
    std::vector<int> a1, b1;
    // c1 is the formula alone, "2+3", and d1 has the result too, "2+3=5".
    std::string c1, d1;
    // e1 stops after the last operand's voice; f1 goes on with the equals voice and the result.
    std::vector<std::string> e1, f1;
};

// A two-number subtraction.
class WorkNumberSubtract1PatternMaster final : public WorkNumberAddition1PatternMasterBase {
public:
    // The result has to be passed in; unlike the addition, there is no constructor that works it
    // out.
    WorkNumberSubtract1PatternMaster(int leftNumber, int rightNumber, int resultNumber);

    int LeftNumber() const { return a; }
    int RightNumber() const { return b; }
    int FirstNumber() const override { return a; }
    int SecondNumber() const override { return b; }
    int ResultNumber() const override { return c; }
    const std::vector<int>& Numbers() const override { return a1; }
    const std::vector<int>& NumbersWithoutResult() const override { return b1; }
    // Besides informing callers, this makes the base class put the minus voice between the
    // operands.
    bool IsSubtract() const override { return true; }
    std::string Symbol() const override { return "-"; }
    std::string FormulaText() const override { return c1; }
    std::string FormulaTextWithResultNumber() const override { return d1; }
    const std::vector<std::string>& VoiceFileNamesWithoutResult() const override { return e1; }
    const std::vector<std::string>& VoiceFileNames() const override { return f1; }

    std::string ToString() const;
    static std::vector<WorkNumberSubtract1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    // Private, so outside code cannot make an empty subtraction row; only the class itself and its
    // friend can.
    WorkNumberSubtract1PatternMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("a1", s.a1), v("b1", s.b1), v("c1", s.c1), v("d1", s.d1), v("e1", s.e1), v("f1", s.f1);
    }
    int a = 0, b = 0, c = 0;
    // Same roles as in the addition row: a1 with the result, b1 without.
    std::vector<int> a1, b1;
    std::string c1, d1;
    std::vector<std::string> e1, f1;
};

// A three-number addition; the works compose its voices themselves.
class WorkNumberAdditionThree1PatternMaster final : public WorkNumberAddition1PatternMasterBase {
public:
    WorkNumberAdditionThree1PatternMaster(int firstNumber, int secondNumber, int thirdNumber, int resultNumber);

    int FirstNumber() const override { return a; }
    int SecondNumber() const override { return b; }
    int ThirdNumber() const { return c; }
    int ResultNumber() const override { return d; }
    // The letters differ from the two-number rows: here e is the operand list and f is the list
    // with the result.
    const std::vector<int>& NumbersWithoutResult() const override { return e; }
    const std::vector<int>& Numbers() const override { return f; }
    bool IsSubtract() const override { return false; }
    std::string Symbol() const override { return "+"; }
    std::string FormulaText() const override;
    std::string FormulaTextWithResultNumber() const override;
    // No voice lists: InvalidOperationException (not implemented).
    const std::vector<std::string>& VoiceFileNamesWithoutResult() const override;
    const std::vector<std::string>& VoiceFileNames() const override;

    std::string ToString() const;
    static std::vector<WorkNumberAdditionThree1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkNumberAdditionThree1PatternMaster() = default;
    // Nothing is derived here: e and f are visited as fields of their own, and only the
    // four-number constructor builds them from its arguments. A row filled through Fields
    // therefore needs both lists supplied along with a to d.
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f);
    }
    // Three operands, then the result in d; in the two-number rows the result is c.
    int a = 0, b = 0, c = 0, d = 0;
    std::vector<int> e, f;
};

// A bare formula that adds or subtracts.
class WorkNumberFormula1FormulaMaster final : public IWorkNumberAdditionSubtractPatternMaster {
public:
    // The sign is passed separately and is not deduced from the numbers, so 5, 2, 3 needs
    // isSubtract set to true to read as 5-2=3.
    WorkNumberFormula1FormulaMaster(int firstNumber, int secondNumber, int resultNumber, bool isSubtract);

    int FirstNumber() const override { return a; }
    int SecondNumber() const override { return b; }
    int ResultNumber() const override { return c; }
    // The sign is data of the single row, so one table can mix additions and subtractions. In the
    // pattern rows above it is fixed by the class.
    bool IsSubtract() const override { return d; }
    const std::vector<int>& Numbers() const override { return a1; }
    const std::vector<int>& NumbersWithoutResult() const override { return b1; }
    std::string Symbol() const override { return d ? "-" : "+"; }

    std::string ToString() const;
    static std::vector<WorkNumberFormula1FormulaMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkNumberFormula1FormulaMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkNumberFormula1FormulaMaster() = default;
    // Fills a1 and b1 only. This class derives from the interface and not from the voice-building
    // base, so it cannot appear in the base view of a problem table.
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("a1", s.a1), v("b1", s.b1);
    }
    int a = 0, b = 0, c = 0;
    bool d = false;
    std::vector<int> a1, b1;
};
using WorkNumberFormula1FormulaMasterTableObject = MasterTableObject<WorkNumberFormula1FormulaMaster>;

// A word-problem pattern; the two tables differ only in whether their problems subtract.
template <bool Subtract>
class WorkNumberSentence1PatternMaster final : public IWorkNumberAdditionSubtractSentencePatternMaster, public IHasPatternIdMaster {
public:
    // The string and the lists are taken by value and moved into place, so a caller that passes
    // temporaries avoids copying them.
    WorkNumberSentence1PatternMaster(int patternId, int category, std::string sentenceFormat, HowToCountType howToCountType,
                                     std::vector<std::string> commonSpriteIds, std::vector<std::string> voiceFileNames)
        : a(patternId), b(category), c(std::move(sentenceFormat)), d(howToCountType), e(std::move(commonSpriteIds)), f(std::move(voiceFileNames)) {}

    int PatternId() const override { return a; }
    int Category() const override { return b; }
    const std::string& SentenceFormat() const override { return c; }
    HowToCountType GetHowToCountType() const override { return d; }
    const std::vector<std::string>& CommonSpriteIds() const override { return e; }
    // Comes from the template argument and is not among the visited fields. Row data cannot
    // correct a wrong choice of type: reading a table as the other alias flips the answer for all
    // its rows.
    bool IsSubtract() const override { return Subtract; }
    const std::vector<std::string>& VoiceFileNames() const override { return f; }
    // Category 3 also speaks the result, with a fourth piece after it.
    int RequiredVoicePieceCount() const { return b == 3 ? 4 : 3; }

    std::string ToString() const;
    static std::vector<WorkNumberSentence1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkNumberSentence1PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkNumberSentence1PatternMaster() = default;
    // All the fields are source data, so nothing is left to derive.
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f);
    }
    int a = 0, b = 0;
    std::string c;
    // NONE until the constructor or a visitor sets it.
    HowToCountType d = HowToCountType::NONE;
    std::vector<std::string> e, f;
};
using WorkNumberAdditionSentence1PatternMaster = WorkNumberSentence1PatternMaster<false>;
using WorkNumberSubtractSentence1PatternMaster = WorkNumberSentence1PatternMaster<true>;
using WorkNumberAdditionSentence1PatternMasterTableObject = MasterTableObject<WorkNumberAdditionSentence1PatternMaster>;
using WorkNumberSubtractSentence1PatternMasterTableObject = MasterTableObject<WorkNumberSubtractSentence1PatternMaster>;

// The problem tables seen as base rows, whichever row class they hold.
class WorkNumberAddition1PatternMasterTableObjectBase {
public:
    virtual ~WorkNumberAddition1PatternMasterTableObjectBase() = default;
    // The pointers are borrowed from the table, so they must not be deleted or kept after it is
    // gone.
    virtual const std::vector<const WorkNumberAddition1PatternMasterBase*>& AbstractAll() const = 0;
    // With begin and end a range-for works on the base view; its elements are pointers, not rows.
    auto begin() const { return AbstractAll().begin(); }
    auto end() const { return AbstractAll().end(); }
};

// Holds the rows once and shows them in two ways. Both bases have begin and end, which would make
// a plain range-for ambiguous; the using lines below settle it for the row version. A loop over
// this class thus yields Row objects, while a loop through the base reference yields base
// pointers.
template <class Row>
class WorkNumberPatternMasterTableObject final : public MasterTableObject<Row>, public WorkNumberAddition1PatternMasterTableObjectBase {
public:
    // The base takes over the rows before this body runs, so the addresses are taken from All()
    // and not from the parameter, which has been moved from by then. The base view stays right
    // only while the stored rows are not moved, added to or removed.
    explicit WorkNumberPatternMasterTableObject(std::vector<Row> rows) : MasterTableObject<Row>(std::move(rows)) {
        for (const Row& row : this->All()) m_abstractAll.push_back(&row);
    }
    // The base view points into this object's own rows.
    WorkNumberPatternMasterTableObject(const WorkNumberPatternMasterTableObject&) = delete;
    // A copied view would still point at the rows of the source table. Declaring the copy
    // operations also keeps the compiler from adding moves, so tables are passed around by shared
    // pointer.
    WorkNumberPatternMasterTableObject& operator=(const WorkNumberPatternMasterTableObject&) = delete;
    const std::vector<const WorkNumberAddition1PatternMasterBase*>& AbstractAll() const override { return m_abstractAll; }
    using MasterTableObject<Row>::begin;
    using MasterTableObject<Row>::end;

    // Read from a resource path by the work that holds the table; failures as for every referenced table.
    static std::shared_ptr<WorkNumberPatternMasterTableObject> Load(const std::string& resourceName);

private:
    // One entry for each row, in table order; the rows themselves belong to the MasterTableObject
    // base.
    std::vector<const WorkNumberAddition1PatternMasterBase*> m_abstractAll;
};
using WorkNumberAddition1PatternMasterTableObject = WorkNumberPatternMasterTableObject<WorkNumberAddition1PatternMaster>;
using WorkNumberSubtract1PatternMasterTableObject = WorkNumberPatternMasterTableObject<WorkNumberSubtract1PatternMaster>;
using WorkNumberAdditionThree1PatternMasterTableObject = WorkNumberPatternMasterTableObject<WorkNumberAdditionThree1PatternMaster>;

namespace WorkNumberAddition1PatternMasterBaseExtensionMethods {
// The rows whose result is resultNumber, in order.
template <class R>
auto FindAllByResultNumber(const R& rows, int resultNumber) {
    // The element type is whatever AddressOf yields for one row. The dereference of begin sits
    // inside decltype and is never executed, so an empty range is fine and simply gives an empty
    // list.
    std::vector<decltype(MasterDetail::AddressOf(*std::begin(rows)))> out;
    for (const auto& row : rows)
        if (MasterDetail::Deref(row).ResultNumber() == resultNumber) out.push_back(MasterDetail::AddressOf(row));
    // Several rows can share a result and all of them are returned: looking for 5 among 1+4, 2+2
    // and 2+3 gives the first and the third. The entries refer to the caller's rows, so those have
    // to stay alive.
    return out;
}
}  // namespace WorkNumberAddition1PatternMasterBaseExtensionMethods

namespace IWorkNumberAdditionSubtractFormulaMasterExtensionMethods {
// Up to choiceCount distinct results of the rows, correctNumber always among them, ascending.
template <class R>
std::vector<int> CreateChoiceNumbers(const R& rows, int correctNumber, int choiceCount) {
    // The vector keeps the order of first appearance and the set only detects repeats, so the
    // order given to the random pick follows the rows and not the hashing. Results 5, 7, 5, 3
    // become {5, 7, 3}.
    std::vector<int> results;
    std::unordered_set<int> seen;
    for (const auto& row : rows) {
        const int result = MasterDetail::Deref(row).ResultNumber();
        if (seen.insert(result).second) results.push_back(result);
    }
    // Picking after the repeats are gone means a result enters once, however many rows share it.
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(results, correctNumber, choiceCount);
    // Sorting comes last because the pick has its own order: 7, 3, 5 becomes 3, 5, 7. The place of
    // correctNumber then depends only on its size among the choices.
    std::sort(choices.begin(), choices.end());
    return choices;
}
}  // namespace IWorkNumberAdditionSubtractFormulaMasterExtensionMethods

}  // namespace MyProject
