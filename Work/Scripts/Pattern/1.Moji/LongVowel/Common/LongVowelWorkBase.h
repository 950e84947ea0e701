#pragma once
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowel/Common/LongVowelPictures.h"

namespace MyProject {

// What the long vowel works share: the core they drive, their task table and the picture pick. TCore
// must be complete where a work derives from this, as the serialised field needs.
template <class TCore>
class LongVowelWorkBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The task table in place of the row's "tasks"; checked as the row's is.
    void SetMasterTable(std::shared_ptr<const LongVowelPictures::Table> table) {
        LongVowelPictures::Validate(*table, "the given task table");
        m_table = std::move(table);
    }

    Platform::Ref<TCore> m_coreController;

protected:
    const CommonSpriteMaster& PickPicture(const WorkMixPatternSetupData& setupData) {
        return LongVowelPictures::Pick(m_table, setupData);
    }

private:
    std::shared_ptr<const LongVowelPictures::Table> m_table;

public:
    PLATFORM_FIELDS(LongVowelWorkBase, m_coreController)
};

}  // namespace MyProject
