#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterQuestions.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace Platform {
class Sprite;
}

// The level screens, result cells and result dialog of the two particle tests, over either sentence
// table; a family registers them under its own names (WordParticleGaHaWoNiDeController1, ...).
namespace MyProject::ChoiceCharacterQuestions {

// The level's drawer: the level rows and the sentence rows, named in the template by resource path and
// checked when first drawn from (a table a level could not show right is refused, naming row and fault).
template <class Row>
class SetupDataCreator final : public Platform::Component {
public:
    const Creator<Row>& Get() const;

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;
    mutable std::shared_ptr<const Creator<Row>> m_creator;

public:
    PLATFORM_FIELDS(SetupDataCreator, m_masterTable, m_patternMasterTable)
};

// Level 1: the sentence under its picture with a ○ where the kana goes; tap which of two kana fills it
// (the kana-of-the-○ screen, over the sentence). Question() is the record being asked, once set up.
template <class Row>
class Controller1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const SetupData1<Row>* Question() const { return m_question ? &*m_question : nullptr; }

private:
    Platform::Ref<CharacterFillControllerCore3> m_core;
    Platform::Ref<SetupDataCreator<Row>> m_setupDataCreator;
    std::optional<SetupData1<Row>> m_question;

public:
    PLATFORM_FIELDS(Controller1, m_core, m_setupDataCreator)
};

// What a tap-answered level keeps of its question, and the report every level makes the same way.
template <class Row, class Record>
class ChoiceLevel : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    const Record* Question() const { return m_question ? &*m_question : nullptr; }
    // The choice buttons in index order (a blank keeps its slot, inactive).
    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }

protected:
    // The scene, its voices and the question's status; the title of the level's template.
    void Keep(const ComprehensionTestWorkPatternSetupData& setupData);
    // Every button answers with its own index through Answer.
    void Bind();
    virtual Platform::Task<> AnswerAsync(int index) = 0;
    // The delay after the feedback, then the result to the scene.
    Platform::Task<> ReportAsync(bool isCorrect, int index);
    void SetTitle() const;

    IComprehensionTestWorkScene* m_scene = nullptr;
    IWorkVoicePlayer* m_voices = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    std::optional<Record> m_question;
    std::vector<ChoiceButtonComponent*> m_buttons;
    Platform::Ref<SetupDataCreator<Row>> m_setupDataCreator;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    std::string m_title;
    std::string m_titleVoice;
};

// Level 2: two whole sentences under one picture, apart only in the kana; tap the right sentence.
template <class Row>
class Controller2 final : public ChoiceLevel<Row, SetupData1<Row>> {
    using Base = ChoiceLevel<Row, SetupData1<Row>>;
    using Base::m_choiceButtonSource;
    using Base::m_setupDataCreator;
    using Base::m_title;
    using Base::m_titleVoice;

public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Task<> AnswerAsync(int index) override;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

public:
    PLATFORM_FIELDS(Controller2, m_spriteRenderer, m_choiceButtonSource, m_setupDataCreator, m_title, m_titleVoice)
};

// Level 3: two pictures of one kana, each with its sentence, one with a wrong kana; tap the right one.
template <class Row>
class Controller3 final : public ChoiceLevel<Row, SetupData3<Row>> {
    using Base = ChoiceLevel<Row, SetupData3<Row>>;
    using Base::m_choiceButtonSource;
    using Base::m_setupDataCreator;
    using Base::m_title;
    using Base::m_titleVoice;

public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Task<> AnswerAsync(int index) override;
    float m_layoutSpacing = 8.5f;

public:
    PLATFORM_FIELDS(Controller3, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing, m_title, m_titleVoice)
};

// Level 4: the sentence with a wrong kana, a button a character; tap the wrong one (any character of a
// longer wrong particle counts).
template <class Row>
class Controller4 final : public ChoiceLevel<Row, SetupData4<Row>> {
    using Base = ChoiceLevel<Row, SetupData4<Row>>;
    using Base::m_choiceButtonSource;
    using Base::m_setupDataCreator;
    using Base::m_title;
    using Base::m_titleVoice;

public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Task<> AnswerAsync(int index) override;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    float m_layoutSpacing = 1.5f;

public:
    PLATFORM_FIELDS(Controller4, m_spriteRenderer, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing, m_title, m_titleVoice)
};

// Level 5: the sentence with an aqua ○ in the gap; write which of two kana goes in (the write-fill core).
template <class Row>
class Controller5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    using RowType = Row;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const SetupData5<Row>* Question() const { return m_question ? &*m_question : nullptr; }

private:
    Platform::Ref<CharacterFillControllerCore5> m_core;
    Platform::Ref<SetupDataCreator<Row>> m_setupDataCreator;
    std::optional<SetupData5<Row>> m_question;

public:
    PLATFORM_FIELDS(Controller5, m_core, m_setupDataCreator)
};

// The right sentences again, each under its picture; a tap on any picture reads every sentence while their
// characters hop. Runs on its own until the child closes it.
template <class Row>
class ResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    void Open(std::vector<SpritePtr> sprites, std::vector<RowPtr<Row>> rows);
    // The same, awaited until the dialog is gone; a failure while it was built is raised after the close.
    Platform::Task<> OpenAsync(std::vector<SpritePtr> sprites, std::vector<RowPtr<Row>> rows);

    const std::vector<Platform::Text*>& NameTexts() const { return m_nameTexts; }
    const std::vector<Platform::UI::Image*>& SpriteImages() const { return m_spriteImages; }

private:
    void Build(const std::vector<SpritePtr>& sprites, const std::vector<RowPtr<Row>>& rows);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 544.0f;
    std::vector<Platform::Text*> m_nameTexts;
    std::vector<Platform::UI::Image*> m_spriteImages;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_spriteImageSource, m_nameTextSource, m_layoutSpacing)
};

// A result cell: the sentence as the child answered it (the answered kana in red), its picture, and a
// tap that opens the right sentence in the dialog. One per record:
//   SetupData1 (levels 1, 2): the two-line sentence with the chosen kana;
//   SetupData3: the sentence that stood under the tapped picture, that picture; the dialog shows both;
//   SetupData4: the sentence with the wrong kana, the tapped character in red, a line a word group;
//   SetupData5: the two-line sentence with the written kana; a writing read as neither shows what was read.
template <class Row, class Record>
class ResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;
    static std::string NameText(const ComprehensionTestResultPtr& data);

private:
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell, m_spriteImage, m_nameText, m_resultDialog)
};

template <class Row>
using ResultCell1 = ResultCell<Row, SetupData1<Row>>;
template <class Row>
using ResultCell3 = ResultCell<Row, SetupData3<Row>>;
template <class Row>
using ResultCell4 = ResultCell<Row, SetupData4<Row>>;
template <class Row>
using ResultCell5 = ResultCell<Row, SetupData5<Row>>;

extern template class SetupDataCreator<WorkParticle1PatternMaster>;
extern template class SetupDataCreator<WorkCorrectHiragana1PatternMaster>;
extern template class Controller1<WorkParticle1PatternMaster>;
extern template class Controller1<WorkCorrectHiragana1PatternMaster>;
extern template class Controller2<WorkParticle1PatternMaster>;
extern template class Controller2<WorkCorrectHiragana1PatternMaster>;
extern template class Controller3<WorkParticle1PatternMaster>;
extern template class Controller3<WorkCorrectHiragana1PatternMaster>;
extern template class Controller4<WorkParticle1PatternMaster>;
extern template class Controller4<WorkCorrectHiragana1PatternMaster>;
extern template class ResultDialog1<WorkParticle1PatternMaster>;
extern template class ResultDialog1<WorkCorrectHiragana1PatternMaster>;
extern template class ResultCell<WorkParticle1PatternMaster, SetupData1<WorkParticle1PatternMaster>>;
extern template class ResultCell<WorkCorrectHiragana1PatternMaster, SetupData1<WorkCorrectHiragana1PatternMaster>>;
extern template class ResultCell<WorkParticle1PatternMaster, SetupData3<WorkParticle1PatternMaster>>;
extern template class ResultCell<WorkCorrectHiragana1PatternMaster, SetupData3<WorkCorrectHiragana1PatternMaster>>;
extern template class ResultCell<WorkParticle1PatternMaster, SetupData4<WorkParticle1PatternMaster>>;
extern template class ResultCell<WorkCorrectHiragana1PatternMaster, SetupData4<WorkCorrectHiragana1PatternMaster>>;
extern template class ResultCell<WorkParticle1PatternMaster, SetupData5<WorkParticle1PatternMaster>>;
extern template class ResultCell<WorkCorrectHiragana1PatternMaster, SetupData5<WorkCorrectHiragana1PatternMaster>>;
extern template class Controller5<WorkParticle1PatternMaster>;
extern template class Controller5<WorkCorrectHiragana1PatternMaster>;

}  // namespace MyProject::ChoiceCharacterQuestions
