#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/UIKanjiRubyText.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class KanjiWordMaster;
}

namespace MyProject::KanjiRead {

// The question's words read right, side by side in button order: each picture over its word, the asked
// kanji red. A tap on a picture speaks its word while the word hops. Runs until the child closes it.
class ResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    void Open(const SpritePtr& sprite, const KanjiWordMaster& word, int hideIndex);
    // One picture and one hide index per word, in the same order.
    void Open(std::vector<SpritePtr> sprites, std::vector<const KanjiWordMaster*> words, std::vector<int> hideIndexes);
    // The same, awaited until the dialog is gone; a failure while it was built is raised after the close.
    Platform::Task<> OpenAsync(std::vector<SpritePtr> sprites, std::vector<const KanjiWordMaster*> words, std::vector<int> hideIndexes);

    const std::vector<UIKanjiRubyText*>& KanjiRubyTexts() const { return m_kanjiRubyTexts; }
    const std::vector<Platform::UI::Image*>& SpriteImages() const { return m_spriteImages; }

private:
    void Build(const std::vector<SpritePtr>& sprites, const std::vector<const KanjiWordMaster*>& words, const std::vector<int>& hideIndexes);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<UIKanjiRubyText> m_kanjiRubyTextSource;
    float m_layoutSpacing = 400.0f;
    std::vector<UIKanjiRubyText*> m_kanjiRubyTexts;
    std::vector<Platform::UI::Image*> m_spriteImages;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_spriteImageSource, m_kanjiRubyTextSource, m_layoutSpacing)
};

}  // namespace MyProject::KanjiRead
