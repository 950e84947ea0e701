#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
// Complete, as its serialised field needs.
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::HiddenNumber::HiddenNumber1 {

// A picture and its name; the child writes the number hidden in the name on the handwriting canvas,
// which takes every try and reports the right answer itself. A right numeral shows it red in the name.
class HiddenNumber1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    int CorrectNumber() const { return m_correctNumber; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;  // carries the picture's button and its hop
    Platform::Ref<Platform::TextBase> m_nameText;               // carries the name's button
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;

private:
    Platform::Task<> OnPlayCorrectAsync();
    void PlayName();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_picture = nullptr;
    std::string m_correctName;
    int m_correctNumber = 0;

public:
    PLATFORM_FIELDS(HiddenNumber1Controller, m_spriteRenderer, m_nameText, m_drawCharacterComponent)
};

}  // namespace MyProject::HiddenNumber::HiddenNumber1
