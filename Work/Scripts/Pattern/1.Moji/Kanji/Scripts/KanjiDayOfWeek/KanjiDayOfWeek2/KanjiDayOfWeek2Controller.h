#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek2 {

// The week row's header with one day turned into an aqua circle; the child taps the kanji that
// belongs in it among three buttons. A wrong tap is a miss; the right one writes the kanji in.
class KanjiDayOfWeek2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choice buttons and the right one's index, for the work player.
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    int CorrectIndex() const;

    // The seven header texts, Sunday first.
    std::vector<Platform::Ref<Platform::TextMesh>> m_dayOfWeekTexts;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.2f;

private:
    // The largest layout of the choices.
    ColumnRowData m_maxColumnRowData{3, 2};
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::string m_correctKanji;
    std::vector<std::string> m_choices;
    std::vector<ClickableCharacterText*> m_buttons;
    Platform::TextMesh* m_blankText = nullptr;

public:
    PLATFORM_FIELDS(KanjiDayOfWeek2Controller, m_dayOfWeekTexts, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek2
