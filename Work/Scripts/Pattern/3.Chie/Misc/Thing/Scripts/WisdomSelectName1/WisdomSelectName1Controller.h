#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCoreController.h"

namespace MyProject {

class CommonSpriteMaster;
class WorkWisdomSelectName1Master;

namespace WisdomSelectName1 {

// One picture and two names of one length, its own and another thing's; the drag-connect core shows
// them, judges the line and answers.
class WisdomSelectName1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkWisdomSelectName1Master>;
    using Pictures = std::vector<const CommonSpriteMaster*>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The pictures a task may show or name: one per group, of the row's categories, whose name in the
    // row's script has `length` characters (katakana ones only with a katakana name).
    static Pictures Candidates(const WorkWisdomSelectName1Master& row, int length);
    // The pictures that may give the other name beside `shown`: another group and another name.
    static Pictures Others(const Pictures& candidates, const CommonSpriteMaster& shown);
    // InvalidOperationException naming the table and the task of the first row without a category or
    // a length, or with a length whose pictures offer no two of different groups and names.
    static void Validate(const Table& table, const std::string& tableName);

    // The two names of the last setup: the picture's own and the other one.
    const std::string& CorrectText() const { return m_correctText; }
    const std::string& IncorrectText() const { return m_incorrectText; }

    Platform::Ref<DragConnectCharacterCoreController> m_coreController;

private:
    std::string m_correctText;
    std::string m_incorrectText;

public:
    PLATFORM_FIELDS(WisdomSelectName1Controller, m_coreController)
};

}  // namespace WisdomSelectName1

}  // namespace MyProject
