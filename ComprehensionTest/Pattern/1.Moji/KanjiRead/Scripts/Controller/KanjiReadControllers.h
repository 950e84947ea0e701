#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/SetupDataCreator/KanjiReadSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

// One word with its picture, one kanji red; tap its reading in a column of readings. The title is the level row's.
class KanjiReadController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_kanjiWordText;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<KanjiRead::SetupDataCreator1> m_setupDataCreator;

public:
    PLATFORM_FIELDS(KanjiReadController1, m_spriteRenderer, m_kanjiWordText, m_choiceButtonSource, m_setupDataCreator)
};

// Level 2, words sharing a kanji side by side each with its readings, is a KanjiWordChoiceController over
// KanjiRead::SetupDataCreator2.

}  // namespace MyProject
