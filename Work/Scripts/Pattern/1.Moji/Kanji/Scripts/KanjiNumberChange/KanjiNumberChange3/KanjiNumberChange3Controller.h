#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/Common/KanjiNumberChangeProblem.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange3 {

// The number in digits, an arrow and its kanji numeral word with one character behind a circle; the
// child writes that kanji on the canvas, told apart from the kanji the row's "incorrects" table gives
// it. The canvas judges and ends the task; the row gives the title.
class KanjiNumberChange3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // InvalidOperationException naming the table for a hidden kanji without a row there.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRenderer;
    Platform::Ref<KanjiRubyWordText> m_kanjiRubyWordText;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    Problem m_problem;

public:
    PLATFORM_FIELDS(KanjiNumberChange3Controller, m_numberText, m_arrowSpriteRenderer, m_kanjiRubyWordText, m_drawCharacterComponent)
};

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange3
