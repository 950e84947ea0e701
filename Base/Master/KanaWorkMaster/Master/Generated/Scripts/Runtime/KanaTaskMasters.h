#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMaster.h"

namespace MyProject {

// A task of the kana works and its pool: the hiragana a task asks from, one character each.
class WorkCharacterLevel2Master final : public IHasTaskIdMaster {
public:
    WorkCharacterLevel2Master(int taskId, std::string text) : a(taskId), b(std::move(text)) {}
    int TaskId() const override { return a; }
    const std::string& Hiraganas() const { return b; }

    std::string ToString() const;
    static std::vector<WorkCharacterLevel2Master> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkCharacterLevel2Master>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkCharacterLevel2Master() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b);
    }
    int a = 0;
    std::string b;
};
using WorkCharacterLevel2MasterTableObject = MasterTableObject<WorkCharacterLevel2Master>;

// A task of the kana works and its pool: the katakana a task asks from, one character each.
class WorkKatakanaLevel3Master final : public IHasTaskIdMaster {
public:
    WorkKatakanaLevel3Master(int taskId, std::string text) : a(taskId), b(std::move(text)) {}
    int TaskId() const override { return a; }
    const std::string& Katakanas() const { return b; }

    std::string ToString() const;
    static std::vector<WorkKatakanaLevel3Master> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkKatakanaLevel3Master>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkKatakanaLevel3Master() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b);
    }
    int a = 0;
    std::string b;
};
using WorkKatakanaLevel3MasterTableObject = MasterTableObject<WorkKatakanaLevel3Master>;

// A task of the kana works and its pool: the voiced and semi-voiced kana a kana-table task asks, one character each.
class WorkDakutenHandakutenTableMaster final : public IHasTaskIdMaster {
public:
    WorkDakutenHandakutenTableMaster(int taskId, std::string text) : a(taskId), b(std::move(text)) {}
    int TaskId() const override { return a; }
    const std::string& Characters() const { return b; }

    std::string ToString() const;
    static std::vector<WorkDakutenHandakutenTableMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkDakutenHandakutenTableMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkDakutenHandakutenTableMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b);
    }
    int a = 0;
    std::string b;
};
using WorkDakutenHandakutenTableMasterTableObject = MasterTableObject<WorkDakutenHandakutenTableMaster>;

// A task of the kana works and its pool: the kana a child writes into a kana table, one character each.
class WorkDrawCharacterFillCharacterMaster final : public IHasTaskIdMaster {
public:
    WorkDrawCharacterFillCharacterMaster(int taskId, std::string text) : a(taskId), b(std::move(text)) {}
    int TaskId() const override { return a; }
    const std::string& Characters() const { return b; }

    std::string ToString() const;
    static std::vector<WorkDrawCharacterFillCharacterMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkDrawCharacterFillCharacterMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkDrawCharacterFillCharacterMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b);
    }
    int a = 0;
    std::string b;
};
using WorkDrawCharacterFillCharacterMasterTableObject = MasterTableObject<WorkDrawCharacterFillCharacterMaster>;

}  // namespace MyProject
