#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterFillCore/Scripts/DrawCharacterFillCoreController.h"

namespace MyProject {

class WorkDakutenHandakutenHiraganaReviewMaster;

namespace DakutenHandakutenDraw {

// A kana of the task's review row, or its plain kana, drawn as the answer and written by hand into
// the gap of a name that holds it; the pair is the sample and the canvas's two candidates, so a
// mark added or left out is not taken. The writing fill core owns the task from there.
class DakutenHandakutenDrawController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkDakutenHandakutenHiraganaReviewMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The review rows in place of the row's "tasks", used as they are (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }

    // The marked kana and its plain kana as the sample shows them; the answer is one of them.
    const std::vector<std::string>& Pair() const { return m_pair; }

    Platform::Ref<DrawCharacterFillCoreController> m_coreController;

private:
    std::shared_ptr<const Table> m_table;
    std::vector<std::string> m_pair;

public:
    PLATFORM_FIELDS(DakutenHandakutenDrawController, m_coreController)
};

}  // namespace DakutenHandakutenDraw

}  // namespace MyProject
