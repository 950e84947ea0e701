/*
 * Turns a level row into one clock question and guards the tables it is drawn from. The instance
 * Create hands back a reviewed record, or gets checked tables from LoadTables, finds the level's
 * row and passes it to the static Create. That one branches by type; both branches list the
 * level's clocks, pick the asked one, gather a pool of clocks near it and meet in Finish. Clocks
 * are compared by pointer, so the asked clock has to be the very object that is in the list.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/SetupDataCreator/NumberClockSetupDataCreator1.h"
#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberClock {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberClockSetupDataCreator1);

namespace {

using ChoiceQuestionFlow::RefuseRow;

const std::set<std::string>& Types() {
    static const std::set<std::string> types{"HOUR", "HOUR_HALF", "HOUR_MINUTE"};
    return types;
}

// An aliasing shared_ptr with an empty owner: it points to the row but counts and deletes nothing,
// so the row must outlive each holder. This gives table rows and newly made clocks one type, and
// == still compares addresses.
ClockPtr Held(const ClockMaster* row) { return ClockPtr(std::shared_ptr<void>(), row); }

// Choices, pairs and faces once the clocks of the level and the asked one are known.
SetupData1 Finish(const LevelRow& row, std::span<const ClockSpriteMaster> sprites, const std::vector<ClockPtr>& all, const ClockPtr& correct,
                  const std::vector<ClockPtr>& pool) {
    std::vector<ClockPtr> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, correct, row.ChoiceCount());
    // Found by address, not by time. The pool may hold fewer clocks than ChoiceCount, so later
    // steps go by choices.size().
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), correct) - choices.begin());
    std::vector<const ClockSpriteMaster*> faces = UsedPatternMasters::Get(FacesOf(sprites, row.IsDigital()), row.ChoiceCount());
    std::vector<ClockPtr> pairs;
    // With choices A, B, C and B correct, B keeps its own time as label while A and C each get
    // another one. Those come from all and not from the pool, so a label may lie outside the reach
    // of the choices, and two labels may be alike.
    for (size_t i = 0; i < choices.size(); ++i)
        pairs.push_back(static_cast<int>(i) == correctIndex ? choices[i] : Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(all, choices[i]));
    return SetupData1(correctIndex, std::move(choices), std::move(pairs), std::move(faces));
}

SetupData1 CreateHourOrHourHalf(const LevelRow& row, std::span<const ClockSpriteMaster> sprites) {
    const int hour = UsedValuesStatic::Get(row.Hours());
    std::vector<ClockPtr> all;
    for (const ClockMaster* clock : ClockMasterTable::FindAllByHour(row.Hours(), row.IsHalfHour())) all.push_back(Held(clock));
    const auto correct = std::find_if(all.begin(), all.end(), [&](const ClockPtr& c) { return c->Hour() == hour; });
    if (correct == all.end()) throw Platform::InvalidOperationException("NumberClock: no clock of hour " + std::to_string(hour));
    // The reach does not wrap from 12 to 1.
    std::vector<ClockPtr> pool;
    // Three choices give a reach of 2: asked hour 11 takes 9 to 12, while 1 is 10 away and stays
    // out. The asked clock is at distance 0, so it is in the pool even when ChoiceCount is 1.
    for (const ClockPtr& clock : all)
        if (std::abs(clock->Hour() - hour) <= row.ChoiceCount() - 1) pool.push_back(clock);
    return Finish(row, sprites, all, *correct, pool);
}

SetupData1 CreateHourMinute(const LevelRow& row, std::span<const ClockSpriteMaster> sprites) {
    const int hour = UsedValuesStatic::Get(row.Hours());
    const int minute = UsedValuesStatic::Get(row.Minutes());
    std::vector<ClockPtr> all;
    // All clocks share the asked hour and differ only in their minute. They are owned by their
    // pointers, unlike the rows that Held wraps.
    for (const int m : row.Minutes()) all.push_back(std::make_shared<const ClockMaster>(ClockMaster::CreateByMinute(hour, m)));
    const auto correct = std::find_if(all.begin(), all.end(), [&](const ClockPtr& c) { return c->Minute() == minute; });
    if (correct == all.end()) throw Platform::InvalidOperationException("NumberClock: no clock of minute " + std::to_string(minute));
    std::vector<ClockPtr> pool;
    // The same reach in steps of five minutes: three choices give 5 * 3 - 5 = 10, so minute 50
    // takes 40 to 55, and 0 is 50 away and stays out.
    for (const ClockPtr& clock : all)
        if (std::abs(clock->Minute() - minute) <= 5 * row.ChoiceCount() - 5) pool.push_back(clock);
    return Finish(row, sprites, all, *correct, pool);
}

void CheckValues(const std::vector<int>& values, const std::string& table, const std::string& row, const std::string& what, bool (*valid)(int)) {
    // One value is a question of the asked clock alone; none is no question.
    if (values.empty()) RefuseRow(table, row, "no " + what);
    std::set<int> seen;
    for (const int v : values) {
        if (!valid(v)) RefuseRow(table, row, what + " " + std::to_string(v) + " cannot be shown and read");
        if (!seen.insert(v).second) RefuseRow(table, row, what + " " + std::to_string(v) + " is listed twice");
    }
}

}  // namespace

// The pointers lead into the given span, so its rows must live as long as a question that uses
// them.
std::vector<const ClockSpriteMaster*> FacesOf(std::span<const ClockSpriteMaster> sprites, bool isDigital) {
    std::vector<const ClockSpriteMaster*> out;
    for (const auto& face : sprites)
        if (face.SizeId() < 2 && face.IsDigital() == isDigital) out.push_back(&face);
    return out;
}

void Validate(const LevelTable& levels, const std::string& levelTableName, const SpriteTable& sprites, const std::string& spriteTableName) {
    std::set<int> faceIds;
    for (const auto& face : sprites) {
        const std::string name = std::to_string(face.ClockSpriteId());
        if (!faceIds.insert(face.ClockSpriteId()).second) RefuseRow(spriteTableName, name, "the face id is used twice");
        if (face.FileName().empty()) RefuseRow(spriteTableName, name, "the face has no picture");
    }
    std::set<std::string> ids;
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ids.insert(name).second) RefuseRow(levelTableName, name, "the level id is used twice");
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "no choice");
        if (!Types().count(level.Type())) RefuseRow(levelTableName, name, "the type \"" + level.Type() + "\" is none of HOUR, HOUR_HALF, HOUR_MINUTE");
        CheckValues(level.Hours(), levelTableName, name, "hours", [](int h) { return h >= 1 && h <= 12; });
        // Only whole five minutes have a minute voice.
        if (level.Type() == "HOUR_MINUTE")
            CheckValues(level.Minutes(), levelTableName, name, "minutes", [](int m) { return m >= 0 && m <= 55 && m % 5 == 0; });
        // Counted with the same filter that Finish draws with, so a level that passes has enough
        // faces for its choices.
        const size_t faces = FacesOf(sprites.All(), level.IsDigital()).size();
        if (faces < static_cast<size_t>(level.ChoiceCount()))
            RefuseRow(levelTableName, name, std::to_string(faces) + " faces of its style in " + spriteTableName + " for " + std::to_string(level.ChoiceCount()) + " choices");
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& spriteTableName) {
    // Loaded and checked once: every question of every level reads the same tables.
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, Tables> loaded;
    // Held through loading and checking, so two callers asking for the same pair of tables cannot
    // both load it.
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(levelTableName, spriteTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{LevelRow::LoadTableObject(levelTableName), ClockSpriteMaster::LoadTableObject(spriteTableName)};
    if (!tables.levels || !tables.sprites) throw Platform::InvalidOperationException("NumberClock: cannot read " + levelTableName + " or " + spriteTableName);
    Validate(*tables.levels, levelTableName, *tables.sprites, spriteTableName);
    // Reached only when Validate did not throw; a refused pair leaves no entry and is loaded and
    // checked anew on the next call. The static map keeps the tables alive, which the raw row and
    // face pointers inside questions rely on.
    loaded.emplace(key, tables);
    return tables;
}

SetupData1 SetupDataCreator1::Create(const LevelRow& row, std::span<const ClockSpriteMaster> sprites) {
    if (row.Type() == "HOUR" || row.Type() == "HOUR_HALF") return CreateHourOrHourHalf(row, sprites);
    if (row.Type() == "HOUR_MINUTE") return CreateHourMinute(row, sprites);
    throw Platform::ArgumentOutOfRangeException("Type");
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Only this family's record is a review; anything else is drawn anew.
    if (auto review = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(setupData.ReviewData())) return review->SetupData();
    const Tables tables = LoadTables(m_masterTable, m_spriteMasterTable);
    const LevelRow* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const LevelRow>(tables.levels->All()), setupData);
    if (!row) throw Platform::InvalidOperationException("NumberClock: no level row for " + setupData.ComprehensionTestId());
    return Create(*row, tables.sprites->All());
}

}  // namespace MyProject::NumberClock
