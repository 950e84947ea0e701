/*
 * Turns the menu's order rows into flat lists of work ids and decides which works may be shown.
 * Both GetOrderedWorkIds overloads and WorkIds go through Append, which expands a folder row into
 * its works; the first two drop works that fail IsPlayable, the last keeps them. IsPlayable rests
 * on a set built from the mission rows and the template files, kept until the resource root
 * changes. The id list and the enabled rows are each built once, on first use.
 */
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include <bitset>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Platform/Resources/Resources.h"

namespace MyProject {

// A row with a folder id is a folder row, whatever its work id holds; Append relies on this flag
// to choose between the two.
void WorkOrderMaster::Import() { a1 = MasterText::IsNotBlank(b); }

namespace {
constexpr int kMissionCount = 10;

std::unordered_set<std::string> FindPlayableWorkIds() {
    // Task templates are read from the resource root alone; a file check spares parsing every template.
    const std::filesystem::path root = Platform::Resources::Root();
    // The error_code overload returns false on a file system error instead of throwing, so an
    // unreadable path counts as a missing template.
    auto templateExists = [&root](const std::string& path) {
        std::error_code ec;
        return std::filesystem::is_regular_file(root / (path + WorkPatternMaster::TEMPLATE_EXTENSION), ec);
    };
    // Remembers the answer for each pattern id, since many rows can share a pattern and each check
    // costs a lookup and a file access.
    std::unordered_map<std::string, bool> patternOpens;
    // One bit more than the mission count lets the mission number be the index directly; bit 0
    // stays unused.
    std::unordered_map<std::string, std::bitset<kMissionCount + 1>> missions;
    std::unordered_set<std::string> broken;
    for (const WorkMissionMaster& row : WorkMissionMasterTable::All()) {
        // Repeated rows for a mission set the same bit again, so the count is of distinct
        // missions. The range check also keeps set() from throwing on a number past the last bit.
        if (row.MissionNumber() >= 1 && row.MissionNumber() <= kMissionCount) missions[row.WorkId()].set(static_cast<size_t>(row.MissionNumber()));
        auto [it, added] = patternOpens.emplace(row.PatternId(), false);
        if (added) {
            const std::optional<WorkPatternTemplate> pattern = WorkPatternTemplate::Find(row.PatternId());
            it->second = pattern && templateExists(pattern->templatePath);
        }
        // Runs for rows outside 1 to 10 too: one pattern that cannot be opened rules out the whole
        // work.
        if (!it->second) broken.insert(row.WorkId());
    }
    std::unordered_set<std::string> out;
    // A work with rows for missions 1 to 9 only has a count of 9 and is left out, even if all its
    // templates exist.
    for (const auto& [id, numbers] : missions)
        if (numbers.count() == kMissionCount && !broken.contains(id)) out.insert(id);
    return out;
}

// onlyPlayable: the lists a child is shown leave out a work that does not open.
void Append(std::vector<WorkId>& out, const WorkId& id, bool onlyPlayable) {
    // With onlyPlayable false the check is never called, so building the full order does not touch
    // the template files.
    if (!onlyPlayable || WorkOrderMasterExtensionMethods::IsPlayable(id)) out.push_back(id);
}

void Append(std::vector<WorkId>& out, const WorkOrderMaster& row, bool onlyPlayable) {
    if (!row.IsFolder()) {
        Append(out, row.WorkId(), onlyPlayable);
        return;
    }
    // A folder missing from the folder table contributes nothing instead of failing the whole menu.
    if (const WorkFolderMaster* folder = WorkFolderMasterTable::FindByWorkFolderId(row.WorkFolderId()))
        for (const std::string& id : folder->WorkIds()) Append(out, WorkId(id), onlyPlayable);
}
}  // namespace

const std::vector<WorkId>& WorkOrderMasterTable::WorkIds() {
    // The order of every work, for sorting what a child has played; not a list to choose from.
    static const std::vector<WorkId> ids = [] {
        std::vector<WorkId> out;
        // Disabled rows are expanded too, and a work listed both alone and in a folder appears
        // twice.
        for (const WorkOrderMaster& row : All()) Append(out, row, false);
        return out;
    }();
    return ids;
}

const std::vector<const WorkOrderMaster*>& WorkOrderMasterTable::EnabledAll() {
    struct Enabled {
        std::vector<const WorkOrderMaster*> rows;
        std::shared_ptr<MasterTableObject<WorkOrderMaster>> held;  // the rows pointed at outlive a reload
    };
    static const Enabled enabled = [] {
        Enabled e;
        for (const WorkOrderMaster& row : All())
            if (row.IsEnable()) e.rows.push_back(&row);
        // Shared ownership of the table object keeps the row pointers gathered above valid for the
        // life of this static.
        e.held = WorkOrderMasterTableCore().Instance();
        return e;
    }();
    return enabled.rows;
}

bool WorkOrderMasterExtensionMethods::IsPlayable(const WorkId& workId) {
    struct Known {
        std::string root;
        std::unordered_set<std::string> ids;
    };
    static std::optional<Known> known;
    const std::string& root = Platform::Resources::Root();
    // The root is stored as a copy for comparison with later calls. The set is finished before
    // known is assigned, so if building it throws, the former state stays and the next call tries
    // again.
    if (!known || known->root != root) known = Known{root, FindPlayableWorkIds()};
    return known->ids.contains(workId.Value());
}

std::vector<WorkId> WorkOrderMasterExtensionMethods::GetOrderedWorkIds(std::span<const WorkOrderMaster* const> rows) {
    std::vector<WorkId> out;
    // Null entries are skipped. IsEnable is not looked at here, so a caller wanting enabled rows
    // passes EnabledAll().
    for (const WorkOrderMaster* row : rows)
        if (row) Append(out, *row, true);
    return out;
}

std::vector<WorkId> WorkOrderMasterExtensionMethods::GetOrderedWorkIds(std::span<const WorkOrderMaster> rows) {
    std::vector<WorkId> out;
    for (const WorkOrderMaster& row : rows) Append(out, row, true);
    return out;
}

}  // namespace MyProject
