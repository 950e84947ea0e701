#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
// The referenced components are complete here, as their serialised fields need.
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/Common/KanjiNumberChangeProblem.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange2 {

// A kanji numeral word; the child taps its number in digits among four. The task's number comes from
// the row's problems; the row gives the title.
class KanjiNumberChange2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int CHOICE_COUNT = kWrongChoiceCount + 1;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::TextMesh> m_kanjiText;
    Platform::Ref<ClickableCharacterText> m_numberButtonSource;
    glm::vec2 m_textButtonLayoutSpacing{4.0f, 2.4f};
    int m_textButtonColumn = 2;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    Problem m_problem;
    std::vector<std::string> m_choices;

public:
    PLATFORM_FIELDS(KanjiNumberChange2Controller, m_kanjiText, m_numberButtonSource, m_textButtonLayoutSpacing, m_textButtonColumn)
};

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange2
