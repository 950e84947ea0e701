/*
 * Defines the rows that feed the coin tasks, from matching sets to comparing amounts. Six of the
 * eight only store what they are given. In the other two, Import derives values:
 * WorkMoneyCoinSelectCorrect1Master turns its coins into a total, a yen text and voice file names,
 * and WorkMoneyCoinSelectSameMaster compares two sums. Those results are stored, so they are stale
 * if a raw list changes without another Import. The list getters return references into the row,
 * and the field letters are assigned afresh in each class, so one letter means different things in
 * different rows.
 */
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNames.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"

// The task rows of the coin works. Every value list holds yen values of single coins and notes.
namespace MyProject {

// Match the coins: the right set and three wrong ones.
class WorkMoneyCoinMatchMaster final : public IHasTaskIdMaster {
public:
    // The right set comes first and the three wrong ones follow. All four share one type, so a
    // changed order still compiles and would make a wrong set the answer.
    WorkMoneyCoinMatchMaster(int taskId, std::vector<int> values, std::vector<int> incorrectValues1, std::vector<int> incorrectValues2,
                             std::vector<int> incorrectValues3);
    int TaskId() const override { return a; }
    const std::vector<int>& Values() const { return b; }
    // The wrong sets are separate members, not a list of lists, so a further one would need its
    // own member, getter, constructor parameter and entry in Fields.
    const std::vector<int>& IncorrectValues1() const { return c; }
    const std::vector<int>& IncorrectValues2() const { return d; }
    const std::vector<int>& IncorrectValues3() const { return e; }
    std::string ToString() const;
    static std::vector<WorkMoneyCoinMatchMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkMoneyCoinMatchMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkMoneyCoinMatchMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e);
    }
    int a = 0;
    std::vector<int> b, c, d, e;
};
using WorkMoneyCoinMatchMasterTableObject = MasterTableObject<WorkMoneyCoinMatchMaster>;

// A product shown for any total from MinValue to MaxValue.
class WorkMoneyCoinMatchProductMaster final {
public:
    // Both ends belong to the range: 100 and 199 cover the totals 100 and 199 and those between.
    // Equal ends cover a single total.
    WorkMoneyCoinMatchProductMaster(int minValue, int maxValue, std::string commonSpriteId);
    int MinValue() const { return a; }
    int MaxValue() const { return b; }
    const std::string& CommonSpriteId() const { return c; }
    std::string ToString() const;
    static std::vector<WorkMoneyCoinMatchProductMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkMoneyCoinMatchProductMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkMoneyCoinMatchProductMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    int a = 0, b = 0;
    std::string c;
};
using WorkMoneyCoinMatchProductMasterTableObject = MasterTableObject<WorkMoneyCoinMatchProductMaster>;

// Pick coins that make the amount; one row per mission.
class WorkMoneyCoinSelectCorrect1Master final : public IHasVoiceFileNames {
public:
    WorkMoneyCoinSelectCorrect1Master(MissionNumber missionNumber, std::vector<int> values);
    // Built from the stored int on each call, so it is returned by value and not by reference.
    MissionNumber GetMissionNumber() const { return MissionNumber(a); }
    const std::vector<int>& Values() const { return b; }
    // The number of coins, not their worth: {100, 50, 10} has a Count of 3 and a TotalValue of
    // 160.
    int Count() const { return static_cast<int>(b.size()); }
    int TotalValue() const { return a1; }
    // The plain digits of the total followed by えん, with no separator: 1000 gives "1000えん", and an
    // empty list gives "0えん" after Import.
    const std::string& TotalValueWithYen() const { return a2; }
    // Depends on the total alone, not on the coins: {100} and {50, 50} both ask for the voice
    // files of 100.
    const std::vector<std::string>& VoiceFileNames() const override { return a3; }
    std::string ToString() const;
    static std::vector<WorkMoneyCoinSelectCorrect1Master> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkMoneyCoinSelectCorrect1Master>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkMoneyCoinSelectCorrect1Master() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The derived fields are listed with the raw ones, so the visitor sees the total, its text
        // and its voice files as well.
        v("a", s.a), v("b", s.b), v("a1", s.a1), v("a2", s.a2), v("a3", s.a3);
    }
    int a = 0;
    std::vector<int> b;
    // a1 comes from b, and a2 and a3 come from a1, so Import has to set a1 first. Until then the
    // total is 0 and the other two are empty.
    int a1 = 0;
    std::string a2;
    std::vector<std::string> a3;
};
using WorkMoneyCoinSelectCorrect1MasterTableObject = MasterTableObject<WorkMoneyCoinSelectCorrect1Master>;

// Five sets of coins to choose among.
class WorkMoneyCoinSelectCorrect2Master final : public IHasTaskIdMaster {
public:
    // The row has no field that marks a right set; it offers the five lists and their order. They
    // share one type, so a swap of arguments still compiles.
    WorkMoneyCoinSelectCorrect2Master(int taskId, std::vector<int> values1, std::vector<int> values2, std::vector<int> values3, std::vector<int> values4,
                                      std::vector<int> values5);
    int TaskId() const override { return a; }
    const std::vector<int>& Values1() const { return b; }
    const std::vector<int>& Values2() const { return c; }
    const std::vector<int>& Values3() const { return d; }
    const std::vector<int>& Values4() const { return e; }
    const std::vector<int>& Values5() const { return f; }
    std::string ToString() const;
    static std::vector<WorkMoneyCoinSelectCorrect2Master> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkMoneyCoinSelectCorrect2Master>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkMoneyCoinSelectCorrect2Master() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f);
    }
    int a = 0;
    std::vector<int> b, c, d, e, f;
};
using WorkMoneyCoinSelectCorrect2MasterTableObject = MasterTableObject<WorkMoneyCoinSelectCorrect2Master>;

// Pick the largest (IsLarge) or the smallest of the coins shown.
class WorkMoneyCoinSelectLarge1Master final : public IHasTaskIdMaster {
public:
    // isLarge turns the question round for the same coins: with 10, 50 and 100, true asks for 100
    // and false for 10.
    WorkMoneyCoinSelectLarge1Master(int taskId, std::vector<int> values, bool isLarge);
    int TaskId() const override { return a; }
    const std::vector<int>& Values() const { return b; }
    bool IsLarge() const { return c; }
    std::string ToString() const;
    static std::vector<WorkMoneyCoinSelectLarge1Master> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkMoneyCoinSelectLarge1Master>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkMoneyCoinSelectLarge1Master() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    int a = 0;
    std::vector<int> b;
    // A default-built row therefore asks for the smallest.
    bool c = false;
};
using WorkMoneyCoinSelectLarge1MasterTableObject = MasterTableObject<WorkMoneyCoinSelectLarge1Master>;

// Two sets of coins to compare.
class WorkMoneyCoinSelectLarge2Master final : public IHasTaskIdMaster {
public:
    // Stores no result of the comparison, unlike WorkMoneyCoinSelectSameMaster with its IsSame;
    // which set is worth more has to be worked out from the two lists.
    WorkMoneyCoinSelectLarge2Master(int taskId, std::vector<int> values1, std::vector<int> values2);
    int TaskId() const override { return a; }
    const std::vector<int>& Values1() const { return b; }
    const std::vector<int>& Values2() const { return c; }
    std::string ToString() const;
    static std::vector<WorkMoneyCoinSelectLarge2Master> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkMoneyCoinSelectLarge2Master>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkMoneyCoinSelectLarge2Master() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    int a = 0;
    std::vector<int> b, c;
};
using WorkMoneyCoinSelectLarge2MasterTableObject = MasterTableObject<WorkMoneyCoinSelectLarge2Master>;

// Coins shown and the values the task draws the one to pick from.
class WorkMoneyCoinSelectMaster final : public IHasTaskIdMaster {
public:
    WorkMoneyCoinSelectMaster(int taskId, std::vector<int> values, std::vector<int> correctValues);
    int TaskId() const override { return a; }
    const std::vector<int>& Values() const { return b; }
    // The candidates for the answer, not an answer made of several coins. With Values {10, 50,
    // 100} and CorrectValues {10, 100}, the task can ask for 10 or 100 but not for 50.
    const std::vector<int>& CorrectValues() const { return c; }
    std::string ToString() const;
    static std::vector<WorkMoneyCoinSelectMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkMoneyCoinSelectMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkMoneyCoinSelectMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    int a = 0;
    std::vector<int> b, c;
};
using WorkMoneyCoinSelectMasterTableObject = MasterTableObject<WorkMoneyCoinSelectMaster>;

// Do the two sets make the same amount?
class WorkMoneyCoinSelectSameMaster final : public IHasTaskIdMaster {
public:
    WorkMoneyCoinSelectSameMaster(int taskId, std::vector<int> values1, std::vector<int> values2);
    int TaskId() const override { return a; }
    const std::vector<int>& Values1() const { return b; }
    const std::vector<int>& Values2() const { return c; }
    // The result of the last Import; false in a default-built row before that, although its two
    // empty lists would compare as equal.
    bool IsSame() const { return a1; }
    // [Values1, Values2], built on first read and kept.
    const std::array<std::vector<int>, 2>& ValuesArray() const;
    std::string ToString() const;
    static std::vector<WorkMoneyCoinSelectSameMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkMoneyCoinSelectSameMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkMoneyCoinSelectSameMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // m_valuesArray is left out: it only repeats b and c and is built on demand.
        v("a", s.a), v("b", s.b), v("c", s.c), v("a1", s.a1);
    }
    int a = 0;
    std::vector<int> b, c;
    bool a1 = false;
    // mutable lets the const getter fill this on the first read, so that call writes to the row.
    // The optional tells "not built yet" apart from a built pair of empty lists. Copying a row
    // copies the pair too, if it is already built.
    mutable std::optional<std::array<std::vector<int>, 2>> m_valuesArray;
};
using WorkMoneyCoinSelectSameMasterTableObject = MasterTableObject<WorkMoneyCoinSelectSameMaster>;

namespace WorkMoneyCoinSelectCorrect1MasterExtensionMethods {
// Copies one text per row in the order of the rows, so an empty span gives an empty list. The
// pointers must not be null, and the texts are those set by Import.
std::vector<std::string> GetTotalValueWithYen(std::span<const WorkMoneyCoinSelectCorrect1Master* const> rows);
}

}  // namespace MyProject
