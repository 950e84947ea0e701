#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordQuestion.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

// The written-kana level of the word and sentence tests: the pictures, the word beside (where the template
// has its text) and the written text with an aqua ○, on WriteFillControllerCore1. The question comes from the
// family's creator (WriteWord::ISource) named by m_setupDataCreator; the template's root carries the level's
// name.
class WriteWordController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<WriteWord::Question>& Question() const { return m_question; }
    // The family's record of it, or nullptr (before the set-up, or of another type).
    template <class T>
    const T* Record() const {
        return m_question ? std::any_cast<T>(&m_question->record) : nullptr;
    }

private:
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    Platform::Ref<Platform::TextMesh> m_wordText;
    Platform::Ref<WriteSentenceText> m_writeSentenceText;
    Platform::Ref<Platform::Component> m_setupDataCreator;
    std::optional<WriteWord::Question> m_question;

public:
    PLATFORM_FIELDS(WriteWordController, m_coreController, m_spriteRenderers, m_wordText, m_writeSentenceText, m_setupDataCreator)
};

}  // namespace MyProject
