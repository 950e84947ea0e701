/*
 * Fills the card by cloning its text source for the given kanji data, then passes the work's
 * callbacks to the base, which wires the drag.
 */
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableKanjiRubyCard.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/KanjiRubyCloneExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DraggableKanjiRubyCard, DraggableKanjiRubyCard);

void DraggableKanjiRubyCard::Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag,
                                   DropDelegate onCorrect, DropDelegate onIncorrect) {
    KanjiRubyCloneExtensionMethods::CloneKanjiRubyTexts(m_textSource.Get(), kanjiRubyDatas, m_layoutSpacing, m_rubySettingAsset);
    // The empty argument is the end-drag callback, which this card's Setup does not offer to the
    // work.
    Arm(std::move(onIsCorrect), std::move(onBeginDrag), {}, std::move(onCorrect), std::move(onIncorrect));
}

}  // namespace MyProject
