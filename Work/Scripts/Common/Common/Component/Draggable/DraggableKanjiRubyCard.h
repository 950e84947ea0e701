#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"

namespace MyProject {

// A card that shows a kanji word, one text per kanji with its reading above.
class DraggableKanjiRubyCard final : public DraggableCardBase {
public:
    void Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag = {},
               DropDelegate onCorrect = {}, DropDelegate onIncorrect = {});

    // Unlike the other cards the work sees every drop: an owner that is not listed comes with
    // index -1 (and none when the target has no owner at all).
    template <class TOwner>
    void Setup(const std::vector<TOwner*>& components, const std::vector<KanjiRubyData>& kanjiRubyDatas,
               std::function<bool(DraggableData<TOwner>)> onIsCorrect, std::function<void()> onBeginDrag,
               std::function<void(DraggableData<TOwner>)> onCorrect, std::function<void(DraggableData<TOwner>)> onIncorrect = {}) {
        auto wrap = [components](std::function<void(DraggableData<TOwner>)> action) -> DropDelegate {
            if (!action) return {};
            return [components, action = std::move(action)](DropComponent* target) { action(ToDraggableData(components, target)); };
        };
        Setup(
            kanjiRubyDatas,
            [components, onIsCorrect = std::move(onIsCorrect)](DropComponent* target) { return onIsCorrect(ToDraggableData(components, target)); },
            std::move(onBeginDrag), wrap(std::move(onCorrect)), wrap(std::move(onIncorrect)));
    }

private:
    Platform::Ref<Platform::TextMesh> m_textSource;
    RubySettingAsset m_rubySettingAsset;
    float m_layoutSpacing = 0;
    PLATFORM_FIELDS_BASE(DraggableKanjiRubyCard, DraggableCardBase, m_textSource, m_rubySettingAsset, m_layoutSpacing)
};

}  // namespace MyProject
