#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"

namespace MyProject::Kanji::KanjiPosition {
class KanjiPositionChoice;
}

namespace MyProject::Kanji::KanjiPosition::KanjiPosition6 {

// Two animals, side by side or one above the other, and the two kanji of their places (the row's
// "sideBySide" and "stacked", left or top first) as buttons laid out the same way: the layout is the
// one whose places hold a kanji drawn from the task row. The title names the animal at that kanji's
// place, and the child taps the kanji (KanjiPositionChoice).
class KanjiPosition6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // ArgumentOutOfRangeException for a drawn kanji that is no place of either layout.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const KanjiPositionChoice& Choice() const { return *m_choice; }

    std::vector<Platform::Ref<SpriteButton>> m_horizontalSpriteButtons;
    std::vector<Platform::Ref<SpriteButton>> m_verticalSpriteButtons;
    Platform::Ref<KanjiRubyButton> m_kanjiRubyButtonSource;
    float m_textButtonLayoutSpacing = 0;

private:
    std::shared_ptr<KanjiPositionChoice> m_choice;

public:
    PLATFORM_FIELDS(KanjiPosition6Controller, m_horizontalSpriteButtons, m_verticalSpriteButtons, m_kanjiRubyButtonSource,
                    m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition6
