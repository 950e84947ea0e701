#pragma once
#include <optional>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceCircleWriteDrawer.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A picture and its sentence from the template's drawer, with an aqua ○ where a character is written by hand
// on the write core's sheet; the title names the candidates.
class SentenceCircleWriteController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question asked, once set up.
    const SentenceCircleWrite::Drawn* Question() const { return m_drawn ? &*m_drawn : nullptr; }

private:
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<WriteSentenceText> m_writeSentenceText;
    Platform::Ref<Platform::Component> m_drawer;
    std::optional<SentenceCircleWrite::Drawn> m_drawn;

public:
    PLATFORM_FIELDS(SentenceCircleWriteController, m_coreController, m_spriteRenderer, m_writeSentenceText, m_drawer)
};

}  // namespace MyProject
