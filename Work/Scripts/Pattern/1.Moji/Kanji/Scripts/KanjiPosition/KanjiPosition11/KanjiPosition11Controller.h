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

namespace MyProject::Kanji::KanjiPosition::KanjiPosition11 {

// Three animals in a row and the words of their places (the row's "places", left to right) as buttons
// in that order; the title names the middle animal, so the middle word is always the right one
// (KanjiPositionChoice). No task row is read.
class KanjiPosition11Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const KanjiPositionChoice& Choice() const { return *m_choice; }

    std::vector<Platform::Ref<SpriteButton>> m_spriteButtons;
    Platform::Ref<KanjiRubyButton> m_kanjiRubyButtonSource;
    float m_textButtonLayoutSpacing = 0;

private:
    std::shared_ptr<KanjiPositionChoice> m_choice;

public:
    PLATFORM_FIELDS(KanjiPosition11Controller, m_spriteButtons, m_kanjiRubyButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition11
