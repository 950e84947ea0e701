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
// name. With m_pictureSpacing set, the one renderer is a template cloned once per picture, that far apart (a
// family whose rows have one picture or several).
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
    float m_pictureSpacing = 0.0f;
    std::optional<WriteWord::Question> m_question;

public:
    PLATFORM_FIELDS(WriteWordController, m_coreController, m_spriteRenderers, m_wordText, m_writeSentenceText, m_setupDataCreator, m_pictureSpacing)
};

}  // namespace MyProject
