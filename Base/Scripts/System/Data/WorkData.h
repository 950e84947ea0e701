#pragma once
#include <functional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/Master/Partial/Interface/ICanAging.h"
#include "Base/Scripts/Master/Partial/Interface/IHasThumbnailSpriteResourcesPath.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkLevel.h"
#include "Base/Scripts/Master/Partial/Interface/IIsNewOrUpdate.h"
#include "Base/Scripts/System/ValueObject/Runtime/IHasWorkId.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Platform/Core/Color.h"

namespace MyProject {

class PlayerData;
class WorkMaster;

// One selection work for one child: the work row joined with the child's live progress (never copied,
// so it never goes stale after a play).
class WorkData final : public IHasWorkId, public ICanAging, public IIsNewOrUpdate, public IHasThumbnailSpriteResourcesPath, public IHasWorkLevel {
public:
    // Both must outlive this object: the row lives in its table, the child owns its collections.
    WorkData(const MyProject::PlayerData& playerData, const MyProject::WorkMaster& workMaster);

    const MyProject::WorkMaster& WorkMaster() const { return *m_workMaster; }
    const MyProject::PlayerData& PlayerData() const { return *m_playerData; }

    MyProject::WorkId WorkId() const;
    MyProject::WorkId GetWorkId() const override { return WorkId(); }
    const std::string& WorkIdText() const;
    const std::string& WorkDetail() const;
    int WorkLevel() const override;
    MyProject::WorkType WorkType() const;
    const std::string& VoiceFilePath() const;
    const std::string& WorkName() const;
    const std::string& WorkNameInFolder() const;
    const std::string& WorkTypeName() const;
    Platform::Color WorkTypeColor() const;
    const std::string& WorkNameWithoutNewLine() const;
    bool HasThumbnail() const override;
    const std::string& ThumbnailSpriteFileName() const;
    const std::string& ThumbnailSpriteResourcesPath() const override;
    float ThumbnailScale() const override;
    bool IsNew() const override;
    bool IsUpdate() const override;
    bool HasWorkTags() const;
    const std::vector<std::string>& WorkTags() const;
    const std::vector<std::string>& WorkCategories() const;
    bool IsSpeaker() const;
    const std::string& WorkSceneName() const;

    // Completed missions, 0 to 10, read from the child at every call.
    int Progress() const;
    bool IsCompleted() const { return Progress() == 10; }
    bool IsPlayed() const { return Progress() > 0; }
    bool IsNotPlayed() const { return Progress() < 1; }
    float ProgressAmount() const { return static_cast<float>(Progress()) / 10.0f; }
    bool CanPlayVoice() const;
    bool CanAging() const override;

    const std::string& GetName(bool isInFolder) const { return isInFolder ? WorkNameInFolder() : WorkName(); }
    // Works sharing a tag with this one, in menu order, without this one and without the child's hidden
    // works; the hidden set, the collection and the progress all come from the given child.
    std::vector<const WorkData*> GetSimilarWorkDatas(const MyProject::PlayerData& playerData) const;
    // Throws when the work names a category the category table does not hold.
    bool ContainsWorkCategoryId(const std::string& workCategoryId) const;

private:
    const MyProject::PlayerData* m_playerData;
    const MyProject::WorkMaster* m_workMaster;
    mutable bool m_hasWorkCategoryIdsCache = false;
    mutable std::unordered_set<std::string> m_workCategoryIdsCache;
};

namespace WorkDataDetail {
// The part of GetSimilarWorkDatas after its inputs are gathered: the works of the ordered ids, hidden ids
// dropped and each mapped through getOrFirst, that share a tag with self, once each, without self.
std::vector<const WorkData*> SimilarWorkDatas(const WorkData& self, std::span<const WorkId> orderedWorkIds, std::span<const std::string> hideWorkIds,
                                              const std::function<const WorkData&(const WorkId&)>& getOrFirst);
}  // namespace WorkDataDetail

}  // namespace MyProject
