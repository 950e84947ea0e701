#pragma once
#include <memory>
#include <utility>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/SmallCharacter/Scripts/Common/SmallCharacterPictures.h"

namespace MyProject {

// What the small kana choice works share: the core they drive, their task table and the picture pick.
// TCore must be complete where a work derives from this, as the serialised field needs.
template <class TCore>
class SmallCharacterWorkBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The task table in place of the row's "tasks", checked as the row's is with the screen's longest name.
    void SetMasterTable(std::shared_ptr<const SmallCharacterPictures::Table> table, int maxNameLength) {
        SmallCharacterPictures::Validate(*table, "the given task table", maxNameLength);
        m_table = std::move(table);
    }

    Platform::Ref<TCore> m_coreController;

protected:
    const CommonSpriteMaster& PickPicture(const WorkMixPatternSetupData& setupData, bool& isKatakana) {
        return SmallCharacterPictures::Pick(m_table, setupData, isKatakana);
    }

private:
    std::shared_ptr<const SmallCharacterPictures::Table> m_table;

public:
    PLATFORM_FIELDS(SmallCharacterWorkBase, m_coreController)
};

}  // namespace MyProject
