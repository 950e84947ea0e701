/*
 * Runs the dialog that a tapped result cell opens: a row of pictures with a cursor, where tapping
 * a picture shows and speaks its place. Open starts RunAsync and returns at once. RunAsync opens
 * the shell, fills it once the sprites are loaded and then awaits the disposal of the scope. A
 * failure while filling is held back until after that.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/ResultDialog/NumberWhatResultDialog1.h"
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/CharTweenJump.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberWhat {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, NumberWhatResultDialog1);

// Both rows are passed on as pointers and read again after the sprite load, so they have to
// outlive this call; the picture list is moved into the coroutine.
void ResultDialog1::Open(const WorkRow& levelRow, const ComprehensionTestNumberWhat1Master& row, int targetIndex, std::vector<const CommonSpriteMaster*> pictures) {
    RunAsync(&levelRow, &row, targetIndex, std::move(pictures)).Forget();
}

Platform::Task<> ResultDialog1::RunAsync(const WorkRow* levelRow, const ComprehensionTestNumberWhat1Master* row, int targetIndex,
                                         std::vector<const CommonSpriteMaster*> pictures) {
    // Checked outside the try block, because without a shell there is no scope to dispose of.
    if (!m_resultDialogComponent) throw Platform::NullReferenceException("NumberWhatResultDialog1 has no shell");
    ResultDialogComponentScope scope = m_resultDialogComponent->Open();
    // C++ allows no co_await inside a catch block, so the exception is carried out in this
    // variable and rethrown once the scope is disposed of.
    std::exception_ptr failure;
    try {
        if (!m_imageTransformSource || !m_orderText) throw Platform::NullReferenceException("NumberWhatResultDialog1 has no picture template or order text");
        m_pictures = CloneExtensionMethods::Clone(m_imageTransformSource.Get(), static_cast<int>(pictures.size()), m_layoutSpacing);
        const Platform::UI::Image* target = m_pictures.at(static_cast<size_t>(targetIndex));
        const std::vector<const ILoadableSprite*> loadable(pictures.begin(), pictures.end());
        const auto loadSprites = ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadable, this);
        const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loadSprites;
        const WorkRowTitle& place = levelRow->Title("place");
        // The text stays empty until a picture is tapped.
        m_orderText->SetText("");
        const int count = static_cast<int>(m_pictures.size());
        for (int i = 0; i < count; ++i) {
            // The pictures stand from left to right, so the place depends on the counting side: of
            // five, i = 0 is place 5 from the right and 1 from the left, and i = 4 is place 1 and
            // 5.
            const int position = row->IsRight() ? count - i : i + 1;
            // References that notice destruction, as a click may come after the text is gone; the
            // handler then does nothing.
            Platform::Ref<Platform::Text> text(m_orderText.Get());
            Platform::Ref<WorkVoicePlayerComponent> player(m_workVoicePlayer.Get());
            std::vector<std::string> voices;
            for (const std::string& voice : place.voices) voices.push_back(voice == "{number}" ? VoiceUtils::GetVoiceFileName(position) : voice);
            // Position and voices are captured by value, so each picture keeps its own after the
            // loop has moved on.
            ButtonEventExtensionMethods::SetOnClick2(m_pictures[static_cast<size_t>(i)], [text, player, voices, position, format = place.text] {
                if (!text) return;
                text->SetText(OrderText(format, "", position));
                CharTweenJumpExtensionMethods::PlayCharTweenJumpAsync(text.Get(), player.Get(), voices, std::nullopt, true).Forget();
            });
        }
        SetSpriteComponentExtensionMethods::SetSprite2(std::vector<const Platform::Component*>(m_pictures.begin(), m_pictures.end()), sprites);
        if (auto* cursor = m_choiceCursorTransform.Get()) Sorvel::NodeExtensionMethods::SetLocalPositionX(cursor->GetNode(), target->GetNode()->LocalPosition().x);
        if (auto* scale = m_scaleTransform.Get()) scale->SetLocalScale({row->ResultDialogScale(), row->ResultDialogScale(), 1.0f});
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    // Reached after success and failure alike; rethrowing first would skip the awaited disposal.
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace MyProject::NumberWhat
