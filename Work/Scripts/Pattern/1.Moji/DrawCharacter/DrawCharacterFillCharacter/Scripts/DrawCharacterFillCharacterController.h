#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterFillCore/Scripts/DrawCharacterFillCoreController.h"

namespace MyProject {

class CommonSpriteMaster;
class WorkDrawCharacterFillCharacterMaster;

// Each task writes one kana of its row's pool, not yet asked in this work scene, into the blank of a
// picture's name (the katakana name for a katakana), choosing among it and two kana of its row.
class DrawCharacterFillCharacterController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkDrawCharacterFillCharacterMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks".
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }

    // A uniformly random usable picture whose name (katakana name for a katakana) holds the
    // character; nullptr when there is none.
    static const CommonSpriteMaster* PickPicture(const std::string& character);

    Platform::Ref<DrawCharacterFillCoreController> m_coreController;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(DrawCharacterFillCharacterController, m_coreController)
};

}  // namespace MyProject
