#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCoreController.h"

namespace MyProject {

class WorkDakutenHandakutenHiraganaReviewMaster;

namespace DakutenHandakutenSelect3 {

// A kana of the task's review row, or its plain kana, drawn as the answer; a picture whose name holds
// it is joined by a line to its name or to the name with that kana's first occurrence swapped for
// the other one. The connect core owns the task from there.
class DakutenHandakutenSelect3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkDakutenHandakutenHiraganaReviewMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The review rows in place of the row's "tasks"; the row's picture limit still holds.
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }

    // The name with the first occurrence of kana replaced; the name itself when it lacks the kana.
    static std::string ReplaceFirst(const std::string& name, const std::string& kana, const std::string& replacement);

    // The picture's name as written, the word the line must reach.
    const std::string& CorrectText() const { return m_correctText; }

    Platform::Ref<DragConnectCharacterCoreController> m_coreController;

private:
    std::shared_ptr<const Table> m_table;
    std::string m_correctText;

public:
    PLATFORM_FIELDS(DakutenHandakutenSelect3Controller, m_coreController)
};

}  // namespace DakutenHandakutenSelect3

}  // namespace MyProject
