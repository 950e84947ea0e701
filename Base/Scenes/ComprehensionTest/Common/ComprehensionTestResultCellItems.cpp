/*
 * Fills the small parts of a result cell from one answer's record. SetupResultCellItems finds the
 * parts below a component and hands each the same record; the number text takes its plate colour
 * and number from the status, and the mark icon takes its picture and tint from the answer result.
 * The icon can also be set directly with a result type, without a record.
 */
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestAnswerResultIcon.h"
#include "Base/Scenes/ComprehensionTest/Common/TaskNumberText.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TaskNumberText, TaskNumberText);
PLATFORM_REGISTER_COMPONENT(ComprehensionTestAnswerResultIcon, ComprehensionTestAnswerResultIcon);

void UIResultCellItemBaseExtensionMethods::SetupResultCellItems(const Platform::Component* component,
                                                                const IComprehensionTestWorkPatternResultData& data) {
    // Thrown explicitly because calling through a null pointer is undefined behaviour in C++ and
    // gives no exception to catch.
    if (!component) throw Platform::NullReferenceException();
    // Parts are found by their base type, so a new kind of part needs no change here.
    for (UIResultCellItemBase* item : component->GetNode()->GetComponentsInChildren<UIResultCellItemBase>(true)) item->Setup(data);
}

CommonSpriteColorType TaskNumberText::PlateColorType(WorkType workType) {
    switch (workType) {
        case WorkType::MOJI: return CommonSpriteColorType::RED;
        case WorkType::KAZU: return CommonSpriteColorType::AQUA;
        case WorkType::CHIE: return CommonSpriteColorType::GREEN;
    }
    // Reached by a value outside the three cases; its number goes into the message, so 9 would
    // read "workType: 9".
    throw Platform::ArgumentOutOfRangeException("workType: " + std::to_string(static_cast<int>(workType)));
}

void TaskNumberText::DoSetup(const IComprehensionTestWorkPatternResultData& data) {
    const ComprehensionTestWorkPatternStatus& status = data.Status();
    // Looked up before anything is changed, so an unknown work type throws with plate and text
    // untouched, even when no plate is assigned.
    const CommonSpriteColorType plate = PlateColorType(status.WorkType());
    if (auto* base = m_base.Get()) CommonSpriteColorTypeExtensionMethods::SetColor(*base, plate);
    if (auto* text = m_text.Get()) text->SetText(std::to_string(status.TaskNumber()));
}

// The result shares ownership, so the picture stays loaded while the caller holds it. Null means
// no mark, and callers have to expect it.
std::shared_ptr<Platform::Sprite> ComprehensionTestAnswerResultIconSetting::GetSprite(ComprehensionTestAnswerResultType answerResultType) const {
    switch (answerResultType) {
        case ComprehensionTestAnswerResultType::CORRECT: return m_correctSprite.Shared();
        case ComprehensionTestAnswerResultType::INCORRECT: return m_incorrectSprite.Shared();
        case ComprehensionTestAnswerResultType::PARTIALLY_CORRECT: return m_partiallyCorrectSprite.Shared();
        default: return nullptr;
    }
}

Platform::Color ComprehensionTestAnswerResultIconSetting::GetColor(ComprehensionTestAnswerResultType answerResultType) {
    switch (answerResultType) {
        case ComprehensionTestAnswerResultType::CORRECT: return CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::GREEN);
        case ComprehensionTestAnswerResultType::INCORRECT: return CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::ORANGE);
        case ComprehensionTestAnswerResultType::PARTIALLY_CORRECT:
            return CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::BLUE);
        default: return Platform::Color(0, 0, 0, 0);
    }
}

void ComprehensionTestAnswerResultIcon::Setup(const ComprehensionTestAnswerResultType& answerResultType) {
    // A separate flag is needed because either component may be missing, and an empty reference
    // can't tell "not there" from "not looked up yet". A component added after the first call is
    // not noticed.
    if (!m_isCached) {
        m_imageCache = GetNode()->GetComponent<Platform::UI::Image>();
        m_spriteRendererCache = GetNode()->GetComponent<Platform::SpriteRenderer>();
        m_isCached = true;
    }
    // Without an answer this gives a null picture and a colour of alpha 0, and both are still
    // applied below, so a reused icon loses its earlier mark.
    std::shared_ptr<Platform::Sprite> sprite = m_setting.GetSprite(answerResultType);
    const Platform::Color color = ComprehensionTestAnswerResultIconSetting::GetColor(answerResultType);
    if (auto* image = m_imageCache.Get()) {
        Sorvel::UIExtensionMethods::SetSpriteAndEnabled(image, sprite);
        image->SetColor(color);
    }
    if (auto* renderer = m_spriteRendererCache.Get()) {
        // The picture is moved only here, at its last use; moving it in the image branch would
        // leave nothing for a node that has both components.
        renderer->SetSprite(std::move(sprite));
        renderer->SetColor(color);
    }
}

}  // namespace MyProject
