/*
 * Defines the rows that set up maze and jigsaw tasks. Three of them carry a task id and a grid
 * size, two of these with pattern ids or characters added; the other three carry a mission number
 * and a task number and name a template. The rows only store and return values: their Import steps
 * are empty, so nothing is derived. Each declares the same text and loading functions through a
 * macro that is undefined again at the end.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColumnRow.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdsMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMaster.h"

// Per-task settings of the maze and jigsaw works, held by the works that use them.
namespace MyProject {

// Each use must name the class it stands in, because Row becomes the element type of the parsed
// table and of the loaded object. The text ends in a semicolon, so a use needs none. It sets no
// access level, so it has to stand under public for callers to reach the functions.
#define MYPROJECT_MAZE_ROW_IO(Row)                                                              \
    std::string ToString() const;                                                               \
    static std::vector<Row> ParseTable(const std::string& text, const std::string& tableName);  \
    static std::shared_ptr<MasterTableObject<Row>> LoadTableObject(const std::string& resourceName);

// The maze grid of a task: columns across, rows down.
class WorkGridMazeMaster final : public IHasTaskIdMaster, public IHasColumnRow {
public:
    WorkGridMazeMaster(int taskId, int column, int row) : a(taskId), b(column), c(row) {}
    int TaskId() const override { return a; }
    // Code that needs only the grid size can read it through IHasColumnRow without knowing which
    // row type it holds.
    int Column() const override { return b; }
    int Row() const override { return c; }
    MYPROJECT_MAZE_ROW_IO(WorkGridMazeMaster)
private:
    // Friendship opens the private default constructor, Import and Fields to MasterRowAccess;
    // other code has to pass the values to the public constructor.
    friend struct MasterRowAccess;
    WorkGridMazeMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // Each label repeats its member's name. Self may be const, so the same list can serve for
        // reading a row and for filling one.
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    int a = 0, b = 0, c = 0;
};

// The maze grid of a task and the patterns it may use.
class WorkTaskMazeMaster final : public IHasTaskIdMaster, public IHasColumnRow, public IHasPatternIdsMaster {
public:
    WorkTaskMazeMaster(int taskId, int column, int row, std::vector<int> patternIds) : a(taskId), b(column), c(row), d(std::move(patternIds)) {}
    int TaskId() const override { return a; }
    int Column() const override { return b; }
    int Row() const override { return c; }
    // A reference to the row's own list, valid while the row lives. The list is empty in a
    // default-built row.
    const std::vector<int>& PatternIds() const override { return d; }
    MYPROJECT_MAZE_ROW_IO(WorkTaskMazeMaster)
private:
    friend struct MasterRowAccess;
    WorkTaskMazeMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d);
    }
    // The initialisers matter: without them the defaulted constructor could leave the numbers
    // indeterminate.
    int a = 0, b = 0, c = 0;
    std::vector<int> d;
};

// The maze grid of a task and its candidate answer characters, one per entry.
class WorkTaskMazeCharactersMaster final : public IHasTaskIdMaster, public IHasColumnRow {
public:
    WorkTaskMazeCharactersMaster(int taskId, int column, int row, std::vector<std::string> characters)
        : a(taskId), b(column), c(row), d(std::move(characters)) {}
    int TaskId() const override { return a; }
    int Column() const override { return b; }
    int Row() const override { return c; }
    const std::vector<std::string>& Characters() const { return d; }
    MYPROJECT_MAZE_ROW_IO(WorkTaskMazeCharactersMaster)
private:
    friend struct MasterRowAccess;
    WorkTaskMazeCharactersMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d);
    }
    int a = 0, b = 0, c = 0;
    // Here d holds texts, while in WorkTaskMazeMaster the same letter holds pattern ids.
    std::vector<std::string> d;
};

// The jigsaw template of a mission's task.
class JigsawTaskMaster final {
public:
    // The row does not implement IHasTaskIdMaster, so code that works through that interface
    // cannot take it; it has to use the mission and task numbers.
    JigsawTaskMaster(int missionNumber, int taskNumber, std::string templateName) : a(missionNumber), b(taskNumber), c(std::move(templateName)) {}
    int MissionNumber() const { return a; }
    int TaskNumber() const { return b; }
    const std::string& TemplateName() const { return c; }
    MYPROJECT_MAZE_ROW_IO(JigsawTaskMaster)
private:
    friend struct MasterRowAccess;
    JigsawTaskMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    int a = 0, b = 0;
    std::string c;
};

// A condition maze of a mission's task: title, its spoken wording and voice, and the template.
class CmazeTaskMaster final {
public:
    // Four neighbouring parameters share one type, so a swapped argument still compiles. The order
    // is title, spoken wording, voice file, template.
    CmazeTaskMaster(int missionNumber, int taskNumber, std::string titleText, std::string speechText, std::string speechFile, std::string templateName)
        : a(missionNumber), b(taskNumber), c(std::move(titleText)), d(std::move(speechText)), e(std::move(speechFile)), f(std::move(templateName)) {}
    int MissionNumber() const { return a; }
    int TaskNumber() const { return b; }
    const std::string& TitleText() const { return c; }
    // Kept apart from TitleText, so the spoken wording can differ from the title.
    const std::string& SpeechText() const { return d; }
    const std::string& SpeechFile() const { return e; }
    const std::string& TemplateName() const { return f; }
    MYPROJECT_MAZE_ROW_IO(CmazeTaskMaster)
private:
    friend struct MasterRowAccess;
    CmazeTaskMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f);
    }
    int a = 0, b = 0;
    std::string c, d, e, f;
};

// A maze of a mission's task: title, voice and template.
class MazeTaskMaster final {
public:
    MazeTaskMaster(int missionNumber, int taskNumber, std::string titleText, std::string speechFile, std::string templateName)
        : a(missionNumber), b(taskNumber), c(std::move(titleText)), d(std::move(speechFile)), e(std::move(templateName)) {}
    int MissionNumber() const { return a; }
    int TaskNumber() const { return b; }
    const std::string& TitleText() const { return c; }
    const std::string& SpeechFile() const { return d; }
    const std::string& TemplateName() const { return e; }
    MYPROJECT_MAZE_ROW_IO(MazeTaskMaster)
private:
    friend struct MasterRowAccess;
    MazeTaskMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e);
    }
    int a = 0, b = 0;
    // The letters shift against CmazeTaskMaster: d is the voice file here but the spoken wording
    // there, and e is the template here but the voice file there.
    std::string c, d, e;
};

#undef MYPROJECT_MAZE_ROW_IO

using WorkGridMazeMasterTableObject = MasterTableObject<WorkGridMazeMaster>;
using WorkTaskMazeMasterTableObject = MasterTableObject<WorkTaskMazeMaster>;
using WorkTaskMazeCharactersMasterTableObject = MasterTableObject<WorkTaskMazeCharactersMaster>;
using JigsawTaskMasterTableObject = MasterTableObject<JigsawTaskMaster>;
using CmazeTaskMasterTableObject = MasterTableObject<CmazeTaskMaster>;
using MazeTaskMasterTableObject = MasterTableObject<MazeTaskMaster>;

}  // namespace MyProject
