#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
// The referenced component is complete here, as its serialised field needs.
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterFillCore/Scripts/DrawCharacterFillCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowel/Common/LongVowelPictures.h"

namespace MyProject {

// A picture whose name has a long vowel, its long vowel kana blanked out: the child writes it,
// told apart from the "ー" it sounds like.
class LongVowelDrawController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the one m_masterTable names; checked as a loaded one is.
    void SetMasterTable(std::shared_ptr<const LongVowelPictures::Table> table);

    Platform::Ref<DrawCharacterFillCoreController> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const LongVowelPictures::Table> m_table;

public:
    PLATFORM_FIELDS(LongVowelDrawController, m_coreController, m_masterTable)
};

}  // namespace MyProject
