/*
 * Sets up a screen where a missing character is written into a word shown with its pictures.
 * SetupAsync draws the question from the family's source, loads and places the pictures, fills in
 * the texts and then hands over to the write core through the question's setUpCore, whose result
 * it returns. The core comes last because the set-up data is moved into it.
 */
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceTemplateFields.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WriteWordController, WriteWordController);

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WriteWordController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "WriteWordController";
    Platform::Ref<WriteWordController> self(this);
    const auto* source = dynamic_cast<const WriteWord::ISource*>(m_setupDataCreator.Get());
    if (!source) throw Platform::NullReferenceException(std::string(level) + " has no written-word source");
    m_question = source->CreateWritten(setupData);
    const WriteWord::Question question = *m_question;
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // A row's picture set wins over the single pictures, which are then not read.
    if (question.pictureSet)
        sprites = co_await ILoadableSpritesExtensionMethods::LoadSpritesAsync(*question.pictureSet, this);
    else
        sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(question.pictures, this);
    // The controller may have gone while the sprites loaded; its members are read only after this
    // test.
    if (!self) throw Platform::OperationCanceledException();
    std::vector<Platform::SpriteRenderer*> renderers;
    for (const auto& renderer : m_spriteRenderers) renderers.push_back(ChoiceQuestionFlow::Required(renderer, level, "picture"));
    // A positive spacing means one template for a varying number of pictures: three sprites give
    // three renderers. At zero the template's own renderers are used as they stand.
    if (m_pictureSpacing > 0.0f) {
        if (renderers.size() != 1) throw Platform::InvalidOperationException(std::string(level) + ": one picture template to clone");
        renderers = CloneExtensionMethods::Clone(renderers.front(), static_cast<int>(sprites.size()), m_pictureSpacing);
    }
    if (question.scaleBySpriteSetter) {
        // The loop below uses one index for both lists, so their sizes must agree first.
        if (renderers.size() != sprites.size()) throw Platform::InvalidOperationException(std::string(level) + ": one picture per renderer");
        for (size_t i = 0; i < renderers.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndScale2(renderers[i], sprites[i]);
    } else {
        SpriteRendererExtensionMethods::SetSpriteAndScale2(renderers, sprites);
    }
    if (auto* word = m_wordText.Get()) word->SetText(question.word);
    // The text starts with the aqua circle at the asked place; the function is passed along too,
    // so that the text can be built again with another character there.
    ChoiceQuestionFlow::Required(m_writeSentenceText, level, "written text")->Setup(question.circleIndex, question.written(SentenceLevel5Utils::AquaCircle()), question.written);
    WriteFillControllerCore1::SetDefaultTitleText(setupData, question.m_choiceCharacters);
    WriteFillControllerCore1* core = ChoiceQuestionFlow::Required(m_coreController, level, "write core");
    co_return co_await question.setUpCore(*core, std::move(setupData));
}

}  // namespace MyProject
