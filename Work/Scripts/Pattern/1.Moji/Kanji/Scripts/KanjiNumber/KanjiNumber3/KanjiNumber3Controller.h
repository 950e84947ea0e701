#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::Kanji::KanjiNumber::KanjiNumber3 {

// As many pictures of one thing as the task's number (its task id, 1 to 10) and three kanji numeral
// buttons: the number's and two near it (the row's "wrong_within"). A wrong tap is one miss; the right
// one counts the pictures up in kanji numerals and ends the task. The pictures count when tapped; their
// groups do not come again in this run of the app until all have. The row gives the title.
class KanjiNumber3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int CHOICE_COUNT = 3;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<KanjiRubyButton> m_kanjiRubyButtonSource;
    // Element 0 for 6 to 10 pictures, element 1 for 1 to 5.
    std::vector<float> m_spriteScales{0.8f, 1.0f};
    std::vector<float> m_spriteLayoutSpacings{1.6f, 2.0f};
    std::vector<int> m_maxColumns{4, 3};
    std::vector<int> m_maxRows{3, 2};
    float m_kanjiRubyButtonLayoutSpacing = 2.4f;

private:
    Platform::Task<> AnswerAsync(int index, KanjiRubyButton* button);

    IWorkMixScene* m_scene = nullptr;
    int m_number = 0;
    std::vector<int> m_choices;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;

public:
    PLATFORM_FIELDS(KanjiNumber3Controller, m_spriteButtonSource, m_kanjiRubyButtonSource, m_spriteScales, m_spriteLayoutSpacings, m_maxColumns,
                    m_maxRows, m_kanjiRubyButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber3
