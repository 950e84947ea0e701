#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana2/CharacterPanel.h"

namespace MyProject {

class IWorkMixScene;

namespace SelectAnyKatakana2 {

// Two pictures with their names, one above the other in random order: a picture for a katakana of
// the task row under its katakana name, and a picture of another group whose hiragana name holds the
// same reading, under that hiragana name. The child taps the one written in katakana.
class SelectAnyKatakana2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<CharacterPanel*>& CharacterPanels() const { return m_characterPanels; }

    Platform::Ref<CharacterPanel> m_characterPanelSource;
    float m_layoutSpacing = 4.2f;

private:
    Platform::Task<> AnswerAsync(bool isKatakana, CharacterPanel* characterPanel);

    IWorkMixScene* m_scene = nullptr;
    std::vector<CharacterPanel*> m_characterPanels;

public:
    PLATFORM_FIELDS(SelectAnyKatakana2Controller, m_characterPanelSource, m_layoutSpacing)
};

}  // namespace SelectAnyKatakana2

}  // namespace MyProject
