/*
 * Defines the rows of two clock-picture tables, one whose rows carry an id and a sprite path and
 * one whose rows are known by position. MasterRowAccess is a friend of both row classes and so can
 * reach the private default constructor, Fields and Import. Fields shows a visitor the members
 * under their names, and Import fills in what is derived from other members.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColor.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// A clock-face picture of the clock tests.
class ClockSpriteMaster final : public ILoadableSprite, public IHasColor {
public:
    ClockSpriteMaster(int clockSpriteId, bool isDigital, std::string fileName, Platform::Color color, int sizeId);

    int ClockSpriteId() const { return a; }
    bool IsDigital() const { return b; }
    const std::string& FileName() const { return c; }
    Platform::Color Color() const override { return d; }
    int SizeId() const { return e; }
    // Derived from the file name by Import; empty in a default-built row until that has run.
    const std::string& SpritePath() const override { return a1; }

    std::string ToString() const;
    static std::vector<ClockSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<ClockSpriteMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    ClockSpriteMaster() = default;
    // Needs c to be filled first, since a1 is composed from it.
    void Import();
    // Self is deduced as a const or a mutable row, so one member list serves visitors that read
    // and visitors that write.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The derived a1 is visited last, after the column it comes from.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("a1", s.a1);
    }

    int a = 0;
    bool b = false;
    std::string c;
    Platform::Color d;
    int e = 0;
    std::string a1;
};
using ClockSpriteMasterTableObject = MasterTableObject<ClockSpriteMaster>;

// Size and colour of analog face picture i + 1 of the clock works (row i).
class WorkClockSpriteMaster final {
public:
    WorkClockSpriteMaster(int sizeId, std::string colorId);

    int SizeId() const { return a; }
    const std::string& ColorId() const { return b; }

    std::string ToString() const;
    static std::vector<WorkClockSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkClockSpriteMaster() = default;
    // No member of this row is derived from another, so there is nothing to work out.
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b);
    }

    int a = 0;
    std::string b;
};

// "Master/work_clock_sprite": rows by position, no key.
class WorkClockSpriteMasterTable final {
public:
    // No objects of this class can be made; it only groups static access.
    WorkClockSpriteMasterTable() = delete;
    // The position is the key: picture 3 uses All()[2]. Inserting or removing a row shifts the
    // size and colour of every picture after it.
    static const std::vector<WorkClockSpriteMaster>& All();
};

}  // namespace MyProject
