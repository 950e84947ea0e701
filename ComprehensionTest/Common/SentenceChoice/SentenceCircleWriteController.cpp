/*
 * Sets up a question in which one character is written by hand. The drawer supplies the question,
 * its picture is loaded, the picture, sentence and title are filled from it, and the write core
 * finishes the set-up and gives the return value.
 */
#include "ComprehensionTest/Common/SentenceChoice/SentenceCircleWriteController.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceCircleWriteController, SentenceCircleWriteController);

namespace {

template <class T>
T* Required(const Platform::Ref<T>& ref, const char* what) {
    if (!ref) throw Platform::NullReferenceException(std::string("SentenceCircleWriteController has no ") + what);
    return ref.Get();
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceCircleWriteController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<SentenceCircleWriteController> self(this);
    // The field holds a plain component, so the cast looks for the drawing interface on it. A null
    // result covers both an empty field and a component of another kind; the message tells them
    // apart.
    const auto* drawer = dynamic_cast<const SentenceCircleWrite::IDrawer*>(m_drawer.Get());
    if (!drawer) throw Platform::NullReferenceException(m_drawer ? "the drawer draws no written sentence" : "no written sentence drawer");
    m_drawn = drawer->DrawWrite(setupData);
    // This copy in the coroutine's frame shares the record, so a picture pointing into it stays
    // valid through the load even if m_drawn is replaced meanwhile.
    const SentenceCircleWrite::Drawn drawn = *m_drawn;
    if (!drawn.picture || !drawn.sentence || !drawn.setUp) throw Platform::InvalidOperationException("SentenceCircleWriteController: the question has no picture or sentence");
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*drawn.picture, this);
    // The component may be gone once the load ends, so this comes before its fields are read
    // again.
    if (!self) throw Platform::OperationCanceledException();
    Platform::SpriteRenderer* picture = Required(m_spriteRenderer, "picture");
    if (drawn.scaleBySpriteSetter) SetSpriteComponentExtensionMethods::SetSpriteAndScale2(picture, sprite);
    else SpriteRendererExtensionMethods::SetSpriteAndScale2(picture, sprite);
    Required(m_writeSentenceText, "sentence text")->Setup(drawn.circleIndex, drawn.sentence(SentenceLevel5Utils::AquaCircle()), drawn.sentence);
    WriteFillControllerCore1::SetDefaultTitleText(setupData, drawn.choiceCharacters);
    // setupData is moved only in this last step, because the title above still reads it.
    co_return co_await drawn.setUp(*Required(m_coreController, "write core"), std::move(setupData));
}

}  // namespace MyProject
