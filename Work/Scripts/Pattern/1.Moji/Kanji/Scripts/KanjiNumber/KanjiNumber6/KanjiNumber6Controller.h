#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber6/NumberPanel.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::Kanji::KanjiNumber::KanjiNumber6 {

// The ten number panels with the task's number's kanji behind "？", that many pictures of one thing to
// count, and three kanji numeral buttons: the number's and two others of 1 to 10. A wrong tap is one miss
// ("？" stays); the right one fills the panel in red, the pictures count up and the task ends.
class KanjiNumber6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int CHOICE_COUNT = 3;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<NumberPanel> m_numberPanelSource;
    Platform::Ref<KanjiRubyButton> m_kanjiRubyButtonSource;
    RubySettingAsset m_rubySettingAsset;
    std::vector<Platform::Color> m_colors;
    float m_spriteButtonLayoutSpacing = 1.7f;
    glm::vec2 m_numberPanelLayoutSpacing{3.2f, 1.45f};
    float m_textButtonLayoutSpacing = 2.125f;
    // The picture grid's columns: m_largeColumns from m_largeFrom pictures on.
    int m_columns = 3;
    int m_largeColumns = 4;
    int m_largeFrom = 10;

private:
    Platform::Task<> AnswerAsync(int index, KanjiRubyButton* button);

    IWorkMixScene* m_scene = nullptr;
    int m_number = 0;
    std::vector<int> m_choices;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
    Platform::TextMesh* m_questionText = nullptr;

public:
    PLATFORM_FIELDS(KanjiNumber6Controller, m_spriteButtonSource, m_numberPanelSource, m_kanjiRubyButtonSource, m_rubySettingAsset, m_colors,
                    m_spriteButtonLayoutSpacing, m_numberPanelLayoutSpacing, m_textButtonLayoutSpacing, m_columns, m_largeColumns, m_largeFrom)
};

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber6
