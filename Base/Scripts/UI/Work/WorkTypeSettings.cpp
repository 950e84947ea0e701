/*
 * Looks up the colour or sprite for a work type, throwing for values that have no entry.
 */
#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"
#include "Base/Scripts/UI/Work/WorkTypeColorSetting.h"
#include "Base/Scripts/UI/Work/WorkTypeIconSetting.h"

namespace MyProject {

Platform::Color WorkTypeColorSetting::GetColor(WorkType workType) const {
    switch (workType) {
        case WorkType::MOJI: return m_moji;
        case WorkType::KAZU: return m_kazu;
        case WorkType::CHIE: return m_chie;
    }
    throw ArgumentOutOfRange("workType", static_cast<int>(workType));
}

std::shared_ptr<Platform::Sprite> WorkTypeIconSetting::GetSprite(int index) const {
    // With three sprites, indexes 0 to 2 pass and 3 throws; negatives are refused before the cast
    // to size_t would make them huge.
    if (index < 0 || index >= static_cast<int>(m_sprites.size())) throw Platform::IndexOutOfRangeException();
    return m_sprites[static_cast<size_t>(index)].Shared();
}

}  // namespace MyProject
