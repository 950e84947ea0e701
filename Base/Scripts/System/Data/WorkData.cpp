/*
 * Answers questions about one work by joining two borrowed objects: fixed facts come straight from
 * the work row, while progress is asked from the child. Two answers need more than forwarding. The
 * similar works are gathered from a given child's collection and the order table, then filtered by
 * the free function in WorkDataDetail, which takes its inputs as arguments and touches no table.
 * The category test turns the row's category names into ids at the first question and keeps the
 * set for the life of the object.
 */
#include "Base/Scripts/System/Data/WorkData.h"

#include <algorithm>

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

// Only the two addresses are kept and neither object is read, so building a work asks nothing of
// the child yet.
WorkData::WorkData(const MyProject::PlayerData& playerData, const MyProject::WorkMaster& workMaster)
    : m_playerData(&playerData), m_workMaster(&workMaster) {}

MyProject::WorkId WorkData::WorkId() const { return m_workMaster->WorkId(); }
const std::string& WorkData::WorkIdText() const { return m_workMaster->WorkIdText(); }
const std::string& WorkData::WorkDetail() const { return m_workMaster->WorkDetail(); }
int WorkData::WorkLevel() const { return m_workMaster->WorkLevel(); }
MyProject::WorkType WorkData::WorkType() const { return m_workMaster->WorkType(); }
const std::string& WorkData::VoiceFilePath() const { return m_workMaster->VoiceFilePath(); }
const std::string& WorkData::WorkName() const { return m_workMaster->WorkName(); }
const std::string& WorkData::WorkNameInFolder() const { return m_workMaster->WorkNameInFolder(); }
const std::string& WorkData::WorkTypeName() const { return m_workMaster->WorkTypeName(); }
Platform::Color WorkData::WorkTypeColor() const { return m_workMaster->WorkTypeColor(); }
const std::string& WorkData::WorkNameWithoutNewLine() const { return m_workMaster->WorkNameWithoutNewLine(); }
bool WorkData::HasThumbnail() const { return m_workMaster->HasThumbnail(); }
const std::string& WorkData::ThumbnailSpriteFileName() const { return m_workMaster->ThumbnailSpriteFileName(); }
const std::string& WorkData::ThumbnailSpriteResourcesPath() const { return m_workMaster->ThumbnailSpriteResourcesPath(); }
float WorkData::ThumbnailScale() const { return m_workMaster->ThumbnailScale(); }
bool WorkData::IsNew() const { return m_workMaster->IsNew(); }
bool WorkData::IsUpdate() const { return m_workMaster->IsUpdate(); }
bool WorkData::HasWorkTags() const { return m_workMaster->HasWorkTags(); }
const std::vector<std::string>& WorkData::WorkTags() const { return m_workMaster->WorkTags(); }
const std::vector<std::string>& WorkData::WorkCategories() const { return m_workMaster->WorkCategories(); }
bool WorkData::IsSpeaker() const { return m_workMaster->IsSpeaker(); }
const std::string& WorkData::WorkSceneName() const { return m_workMaster->WorkSceneName(); }
bool WorkData::CanAging() const { return m_workMaster->CanAging(); }

int WorkData::Progress() const { return m_playerData->GetSelectionWorkProgress(WorkId()); }

// Decided by the bare file name, not by the text VoiceFilePath() returns.
bool WorkData::CanPlayVoice() const { return MasterText::IsNotBlank(m_workMaster->VoiceFileNameWithoutExtension()); }

// The pointers returned point into the given child's collection, so they last no longer than that
// collection does.
std::vector<const WorkData*> WorkData::GetSimilarWorkDatas(const MyProject::PlayerData& playerData) const {
    const MyProject::WorkDatas& works = playerData.WorkDatas();
    const std::vector<std::string> hidden = playerData.GetHideWorkIds(works.WorkMasters());
    const std::vector<MyProject::WorkId> ordered = WorkOrderMasterExtensionMethods::GetOrderedWorkIds(WorkOrderMasterTable::EnabledAll());
    // The spelled-out reference return type matters: without it the lambda would return a copy,
    // and the pointers collected from it would dangle. GetOrFirst answers an id the collection
    // lacks with the first work, and throws when there are no works at all.
    return WorkDataDetail::SimilarWorkDatas(*this, ordered, hidden, [&works](const MyProject::WorkId& id) -> const WorkData& { return works.GetOrFirst(id); });
}

// The flag is kept apart from the set because a work without categories has an empty set, which
// would otherwise look like one not yet built.
bool WorkData::ContainsWorkCategoryId(const std::string& workCategoryId) const {
    if (!m_hasWorkCategoryIdsCache) {
        const std::vector<std::string> ids =
            WorkCategoryMasterExtensionMethods::WorkCategoryToWorkCategoryId(WorkCategoryMasterTable::All(), WorkCategories());
        // Ids and names are paired by index, so the message can name the category that failed.
        for (size_t k = 0; k < ids.size(); ++k) {
            // The lookup answers an unknown name with the empty id; a broken catalogue must not pass as "no match".
            if (ids[k].empty()) throw Platform::KeyNotFoundException("work category \"" + WorkCategories()[k] + "\" of " + WorkIdText());
        }
        // Reached only once every id has passed, so after a throw the flag is still false and the
        // next call checks and throws again.
        m_workCategoryIdsCache = std::unordered_set<std::string>(ids.begin(), ids.end());
        m_hasWorkCategoryIdsCache = true;
    }
    return m_workCategoryIdsCache.contains(workCategoryId);
}

namespace WorkDataDetail {

// For a self S tagged x and y, the order S, A(x), B(z), C(y), A with C hidden gives just A: S is
// self, B shares no tag, C is hidden and the second A is already seen.
std::vector<const WorkData*> SimilarWorkDatas(const WorkData& self, std::span<const WorkId> orderedWorkIds, std::span<const std::string> hideWorkIds,
                                              const std::function<const WorkData&(const WorkId&)>& getOrFirst) {
    // Without tags on self this set is empty, no work can share one, and the result is empty.
    const std::unordered_set<std::string> tags(self.WorkTags().begin(), self.WorkTags().end());
    const std::unordered_set<std::string> hidden(hideWorkIds.begin(), hideWorkIds.end());
    std::unordered_set<std::string> seen;
    std::vector<const WorkData*> out;
    for (const WorkId& id : orderedWorkIds) {
        // Tested on the id itself, before the lookup, so a hidden id never reaches getOrFirst.
        if (hidden.contains(id.Value())) continue;
        const WorkData& work = getOrFirst(id);
        const bool sharesTag = std::any_of(work.WorkTags().begin(), work.WorkTags().end(), [&](const std::string& t) { return tags.contains(t); });
        if (!sharesTag) continue;
        // A folder row can bring a work that is also listed on its own: the first place wins.
        if (!seen.insert(work.WorkIdText()).second) continue;
        // Compared by id text, not by address, because another child's collection holds its own
        // object for the same work.
        if (work.WorkIdText() == self.WorkIdText()) continue;
        out.push_back(&work);
    }
    return out;
}

}  // namespace WorkDataDetail

}  // namespace MyProject
