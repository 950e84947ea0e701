// The members of PlayerData that build, keep and hand out the child's collections: selection works,
// missions, theme works, history, records, day play counts and theme folders.
#include "Base/Scripts/System/Data/PlayerData.h"

#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Scripts/Generated/UserData/IPlayerExtensionMethods.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestFolderData.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkDatas.h"
#include "Base/Scripts/System/Data/ThemeWorkFolderData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Data/WorkHistoryData.h"
#include "Base/Scripts/System/Data/WorkPlayCountClock.h"
#include "Base/Scripts/System/Data/WorkPlayCountData.h"
#include "Base/Scripts/System/Data/WorkRecordData.h"
#include "Base/Scripts/System/ValueObject/Runtime/IHasWorkId.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkPlayLog.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"
#include "Base/Scripts/UserData/Interface/WorkPlayCountCreator.h"

namespace MyProject {

namespace {
using Ext = IPlayerExtensionMethods;
}  // namespace

// --- the collections ----------------------------------------------------------------------------------------

// Built at the first request rather than with the model, so making a child's model never reads the master
// tables; either way each is made once per child id and never replaced.
const MyProject::WorkDatas& PlayerData::WorkDatas() const {
    if (!m_workDatas) m_workDatas = std::make_shared<MyProject::WorkDatas>(*this);
    return *m_workDatas;
}

// Makes one theme per master row, in table order. The owners keep the objects alive and the list
// handed out holds plain pointers to them, so three rows give three owners and three pointers,
// entry 1 of the list pointing at the object held by entry 1 of the owners.
const std::vector<const ThemeWorkData*>& PlayerData::ThemeWorkDatas() const {
    if (!m_themeWorkDatas) {
        // Models are only ever made non-const (Create), and a theme writes its records through its child.
        auto& self = const_cast<PlayerData&>(*this);
        const std::vector<ThemeWorkMaster>& rows = ThemeWorkMasterTable::All();
        std::vector<std::shared_ptr<ThemeWorkData>> owners;
        std::vector<const ThemeWorkData*> list;
        owners.reserve(rows.size());
        list.reserve(rows.size());
        // Taken by reference because a theme keeps the address of its row; a copy made for the
        // loop would be gone after the pass.
        for (const ThemeWorkMaster& row : rows) {
            owners.push_back(std::make_shared<ThemeWorkData>(self, row));
            list.push_back(owners.back().get());
        }
        // Set only when both lists are complete, so a throw while building leaves the next request
        // to start over. Moving the vectors does not move the themes, so the plain pointers stay
        // good. The test above asks whether the list was ever set, not whether it has entries, so
        // an empty table is also read through only once.
        m_themeWorkDataOwners = std::move(owners);
        m_themeWorkDatas = std::move(list);
    }
    return *m_themeWorkDatas;
}

const MyProject::ThemeWorkDatas& PlayerData::ThemeWorkDatas2() const {
    if (!m_themeWorkDatas2Cache) m_themeWorkDatas2Cache = std::make_shared<MyProject::ThemeWorkDatas>(*this);
    return *m_themeWorkDatas2Cache;
}

// Each folder gets its row and the model's own theme list, so the first request for folders also
// builds the themes. This does not run in circles: a theme finds its folder in the master table
// and never asks for these objects.
const std::vector<std::shared_ptr<const ThemeWorkFolderData>>& PlayerData::GetThemeWorkFolderDatas() const {
    if (!m_themeWorkFolderDatas) {
        std::vector<std::shared_ptr<const ThemeWorkFolderData>> folders;
        for (const ThemeWorkFolderMaster& row : ThemeWorkFolderMasterTable::All())
            folders.push_back(std::make_shared<const ThemeWorkFolderData>(row, ThemeWorkDatas()));
        m_themeWorkFolderDatas = std::move(folders);
    }
    return *m_themeWorkFolderDatas;
}

// The levels read and write through this model, so a re-bound child's levels reach its new storage.
const std::vector<const ComprehensionTestData*>& PlayerData::ComprehensionTestDatas() const {
    if (!m_comprehensionTestDatas) {
        // The two callbacks of a level hold this reference, not a share in the model's ownership.
        // They outlast this call, but a level must not be used once its PlayerData is gone.
        auto& self = const_cast<PlayerData&>(*this);
        std::vector<const ComprehensionTestData*> list;
        for (const ComprehensionTestMaster& row : ComprehensionTestMasterTable::All()) {
            m_comprehensionTestDataOwners.push_back(std::make_shared<const ComprehensionTestData>(
                row, [&self](const std::string& id) { return self.GetComprehensionTestCorrectAnswerCount(id); },
                [&self](const Platform::Component* owner, std::string id, int count) {
                    return self.AddComprehensionTestPlayLogAsync(owner, std::move(id), count);
                }));
            list.push_back(m_comprehensionTestDataOwners.back().get());
        }
        m_comprehensionTestDatas = std::move(list);
    }
    return *m_comprehensionTestDatas;
}

// The first folder makes the levels through ComprehensionTestDatas if nobody asked for them
// before; later folders get the same finished list. A folder thus refers to the very level objects
// that the model hands out.
const std::vector<const ComprehensionTestFolderData*>& PlayerData::ComprehensionTestFolderDatas() const {
    if (!m_comprehensionTestFolderDatas) {
        std::vector<const ComprehensionTestFolderData*> list;
        for (const ComprehensionTestFolderMaster& row : ComprehensionTestFolderMasterTable::All()) {
            m_comprehensionTestFolderDataOwners.push_back(std::make_shared<const ComprehensionTestFolderData>(
                row, ComprehensionTestDataExtensionMethods::FindAllByComprehensionTestIds(ComprehensionTestDatas(), row.ComprehensionTestIds())));
            list.push_back(m_comprehensionTestFolderDataOwners.back().get());
        }
        m_comprehensionTestFolderDatas = std::move(list);
    }
    return *m_comprehensionTestFolderDatas;
}

// The reading side of a level's callbacks. No count is kept in the model: the question goes to
// whatever m_player holds at the time of the call.
int32_t PlayerData::GetComprehensionTestCorrectAnswerCount(const std::string& comprehensionTestId) const {
    return m_player->GetComprehensionTestCorrectAnswerCount(comprehensionTestId);
}

Platform::Task<void> PlayerData::AddComprehensionTestPlayLogAsync(const Platform::Component* owner, std::string comprehensionTestId,
                                                                  int32_t correctAnswerCount) {
    return Ext::AddComprehensionTestPlayLogWithLog(m_player, owner, std::move(comprehensionTestId), correctAnswerCount);
}

// --- missions ---------------------------------------------------------------------------------------------

Platform::Task<std::vector<std::shared_ptr<MissionData>>> PlayerData::GetOrLoadMissionDataArrayAsync(const Platform::Component* owner,
                                                                                                   WorkId workId) {
    // One load serves the whole array, and every mission gets the same record object. No array is
    // kept here, so each call asks for the record again and makes new missions. The model is used
    // again after the wait and must live until the task ends.
    std::shared_ptr<ISelectionWorkRecord> record = co_await Ext::LoadSelectionWorkRecordWithLog(m_player, owner, workId.Value());
    std::vector<std::shared_ptr<MissionData>> missions;
    for (MissionNumber number : MissionNumber::Sequence()) missions.push_back(std::make_shared<MissionData>(*this, workId, number, record));
    co_return missions;
}

// The id is read before this returns and travels on by value, so hasWorkId need not outlive the
// call.
Platform::Task<std::vector<std::shared_ptr<MissionData>>> PlayerData::GetOrLoadMissionDataArrayAsync(const Platform::Component* owner,
                                                                                                   const IHasWorkId& hasWorkId) {
    return GetOrLoadMissionDataArrayAsync(owner, hasWorkId.GetWorkId());
}

// --- history and records -----------------------------------------------------------------------------------

void PlayerData::InvalidateWorkHistoryCaches() {
    // Both go together, so the next call of either loader asks the storage again. Lists already
    // handed out stay whole, as their holders share ownership of them.
    m_workHistoryDatasCache.reset();
    m_workRecordDatasCache.reset();
}

Platform::Task<std::shared_ptr<const std::vector<WorkHistoryData>>> PlayerData::LoadSelectionWorkPlayLog(const Platform::Component* owner) {
    // The pointer is tested, not the size: a child without any history gets an empty list that
    // counts as loaded.
    if (m_workHistoryDatasCache) co_return m_workHistoryDatasCache;
    const IPlayerExtensionMethods::SelectionWorkPlayLogs logs = co_await Ext::LoadSelectionWorkPlayLogWithLog(m_player, owner);
    auto histories = std::make_shared<std::vector<WorkHistoryData>>();
    histories->reserve(logs.size());
    for (const std::shared_ptr<ISelectionWorkPlayLog>& log : logs) {
        WorkHistoryData history(*log);
        // A work no longer in the table has nothing to show.
        if (history.IsValid()) histories->push_back(std::move(history));
    }
    // Stored only after the list is filled. When the load throws, the cache is still empty and the
    // next call tries again.
    m_workHistoryDatasCache = histories;
    co_return m_workHistoryDatasCache;
}

// Works like the history loader, with its own cache and one more step for each entry. Of five
// stored records with one invalid, the list holds four.
Platform::Task<std::shared_ptr<const std::vector<WorkRecordData>>> PlayerData::LoadSelectionWorkRecords(const Platform::Component* owner) {
    if (m_workRecordDatasCache) co_return m_workRecordDatasCache;
    const IPlayerExtensionMethods::SelectionWorkRecords stored = co_await Ext::LoadSelectionWorkRecordsWithLog(m_player, owner);
    auto records = std::make_shared<std::vector<WorkRecordData>>();
    records->reserve(stored.size());
    for (const std::shared_ptr<ISelectionWorkRecord>& entry : stored) {
        WorkRecordData record(*entry);
        // Has to come before the record is stored: the list is handed out as const, so no caller
        // could do it later. The validity test also sees the initialized state.
        record.Initialize();
        if (record.IsValid()) records->push_back(std::move(record));
    }
    m_workRecordDatasCache = records;
    co_return m_workRecordDatasCache;
}

// Asks the storage for the number and leaves the cached list alone. The IsValid filter used for
// that list plays no part here, so the two need not agree.
Platform::Task<int64_t> PlayerData::LoadSelectionWorkRecordCount(const Platform::Component* owner) {
    return Ext::LoadSelectionWorkRecordCountWithLog(m_player, owner);
}

// --- day play counts ---------------------------------------------------------------------------------------

Platform::Task<WorkPlayCountData> PlayerData::LoadWorkPlayCount(const Platform::Component* owner) {
    // Read once, so the key and the fetch time stored below belong to the same moment. A load that
    // is still waiting when the day changes keeps the key of the day it was asked for.
    const WorkPlayCountClock::TimePoint now = WorkPlayCountClock::Now();
    const std::string key = WorkPlayCountClock::ToDayKey(now);
    // The cached count is good only while its fetch time falls on the same day key as now. Without
    // a cached object the stored time is not looked at.
    const bool sameDay = m_workPlayCountCache && WorkPlayCountClock::ToDayKey(m_workPlayCountGetDate) == key;
    if (!sameDay) {
        // Dropped first, so a load that fails or is cancelled leaves no earlier day's count to pass for today's.
        m_workPlayCountCache.reset();
        std::shared_ptr<IWorkPlayCount> loaded = co_await Ext::LoadWorkPlayCountWithLog(m_player, owner, key);
        // Another load of the day may have answered first and a play been counted on its object since:
        // this answer was read before that play, so the object already held stays.
        if (!m_workPlayCountCache || m_workPlayCountKey != key) {
            // These three fields describe one day and change together, with no wait between them,
            // so no other coroutine on this thread sees a new key beside an old count.
            m_workPlayCountKey = key;
            m_workPlayCountGetDate = now;
            // A day with no stored count gets a fresh object, so the cache is never null after a
            // load that succeeds, and both the return below and UpdateWorkPlayCount rely on that.
            m_workPlayCountCache = loaded ? std::move(loaded) : WorkPlayCountCreator::Create();
        }
    }
    // Taken from the fields and not from this call's own answer, so a caller whose load came
    // second reports the object that was kept. If that one stands at 3 and the late answer said 2,
    // the result is 3.
    co_return WorkPlayCountData(m_workPlayCountKey, m_workPlayCountCache->Count());
}

Platform::Task<void> PlayerData::UpdateWorkPlayCount(const Platform::Component* owner) {
    // Awaited for what it leaves behind: the key of the day and a count object, both passed to the
    // storage below. If it throws, no play is counted.
    co_await LoadWorkPlayCount(owner);
    // The storage adds one to this very object, so the cache holds the new count without a reload.
    co_await Ext::UpdateWorkPlayCountWithLog(m_player, owner, m_workPlayCountKey, m_workPlayCountCache);
}

// Covers the stored days without reading or filling the cache for the current one. A key that
// comes without a count object is listed with 0 and not left out.
Platform::Task<std::vector<WorkPlayCountData>> PlayerData::LoadWorkPlayCounts(const Platform::Component* owner) {
    const IPlayer::WorkPlayCounts counts = co_await Ext::LoadWorkPlayCountsWithLog(m_player, owner);
    std::vector<WorkPlayCountData> out;
    out.reserve(counts.size());
    for (const auto& [key, count] : counts) out.emplace_back(key, count ? count->Count() : 0);
    co_return out;
}

std::string PlayerData::ToWorkPlayCountJson() const {
    // The ordered type keeps the fields in the order they are added; the plain json type would
    // sort them by name and put m_count first.
    nlohmann::ordered_json json;
    json["m_date"] = m_workPlayCountKey;
    // Shows the cache as it stands and starts no load, so the count is 0 while no object is held.
    json["m_count"] = m_workPlayCountCache ? m_workPlayCountCache->Count() : 0;
    return json.dump(4);
}

}  // namespace MyProject
