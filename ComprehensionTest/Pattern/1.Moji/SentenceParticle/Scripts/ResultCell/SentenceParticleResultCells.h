#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::SentenceParticle {

// A cell shows a picture of the question and the sentence as the child answered it, its particles in red; a tap
// opens the question's pictures with their right sentences.
#define SENTENCE_PARTICLE_RESULT_CELL(Name)                                                                                  \
    class Name final : public Platform::Component, public IComprehensionTestResultCell {                                   \
    public:                                                                                                                \
        Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override; \
                                                                                                                           \
    private:                                                                                                               \
        Platform::Ref<Platform::Text> m_nameText;                                                                          \
        Platform::Ref<Platform::UI::Image> m_spriteImage;                                                                  \
        Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;                                                        \
                                                                                                                           \
    public:                                                                                                                \
        PLATFORM_FIELDS(Name, m_nameText, m_spriteImage, m_resultDialog)                                                   \
    };

// The question's picture and the sentence chosen, told by the answer's type (level 1).
SENTENCE_PARTICLE_RESULT_CELL(ResultCell1)
// The chosen picture and the sentence that stood under it (level 2).
SENTENCE_PARTICLE_RESULT_CELL(ResultCell2)
// The question's picture and its sentence with the written character in red (level 5).
SENTENCE_PARTICLE_RESULT_CELL(ResultCell5)

#undef SENTENCE_PARTICLE_RESULT_CELL

}  // namespace MyProject::SentenceParticle
