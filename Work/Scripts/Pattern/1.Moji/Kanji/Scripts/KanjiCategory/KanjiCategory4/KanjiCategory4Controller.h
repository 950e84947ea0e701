#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"

namespace MyProject {
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCategory::KanjiCategory4 {

// Five kanji on a layout, one of the category the title names and four of others, each read when
// tapped; the child writes the one of the category on the canvas, which tells it from the other four.
// Once the writing is taken the kanji hops, turns red and is read before the canvas answers.
class KanjiCategory4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    // Three columns unless the template says otherwise.
    LayoutArea m_maxColumnRowData{3, 2};
    float m_layoutSpacing = 2.4f;

    // The kanji shown, in button order, and the one to write.
    const std::vector<std::string>& Kanjis() const { return m_kanjis; }
    const std::string& RightKanji() const { return m_rightKanji; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }

private:
    Platform::Task<> PlayCorrectAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::vector<std::string> m_kanjis;
    std::string m_rightKanji;
    std::vector<ClickableCharacterText*> m_buttons;
    ClickableCharacterText* m_rightButton = nullptr;

public:
    PLATFORM_FIELDS(KanjiCategory4Controller, m_kanjiButtonSource, m_drawCharacterComponent, m_maxColumnRowData, m_layoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategory4
