#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/CharacterFillCore/CharacterFillCoreController.h"

namespace MyProject {

class CommonSpriteMaster;
class WorkWisdomFillHiragana1Master;

// Each task builds the name of a picture of its row's categories and of one of its row's lengths,
// not shown before in this run, from the name's own kana.
class CharacterFillHiragana2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkWisdomFillHiragana1Master>;

    // The cards of one name fit one row of the screen.
    static constexpr int MIN_NAME_LENGTH = 2;
    static constexpr int MAX_NAME_LENGTH = 6;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks"; checked as the row's is.
    void SetMasterTable(std::shared_ptr<const Table> table);

    // The pictures a row may show for a name length: of its categories, with a name of that many kana
    // in its script that can be scrambled (not one kana repeated), never "102" or "5".
    static std::vector<const CommonSpriteMaster*> Candidates(const WorkWisdomFillHiragana1Master& row, int length);
    // InvalidOperationException naming the table and the first row that asks for no category or
    // length, a length outside MIN_NAME_LENGTH to MAX_NAME_LENGTH, or a length no picture has.
    static void Validate(const Table& table, const std::string& tableName);

    Platform::Ref<CharacterFillCoreController> m_coreController;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(CharacterFillHiragana2Controller, m_coreController)
};

}  // namespace MyProject
