#pragma once
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterQuestions.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceColumnDrawer.h"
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
// table. A level screen, a result cell and the dialog are one class each over both tables (a level's row
// says which, "sentences"; a cell reads it from its result); the drawer is a template over the row class
// that each family registers under its own name, with the tables in its template.
namespace MyProject::ChoiceCharacterQuestions {

// The level's drawer: the level rows and the sentence rows, named in the template by resource path and
// checked when first drawn from (a table a level could not show right is refused, naming row and fault).
// Level 2 is the sentence tests' column: the sentence with each particle in red, a right one reads the row;
// a level row naming the other table is refused, naming the level.
template <class Row>
class SetupDataCreator final : public Platform::Component, public SentenceColumn::IDrawer {
public:
    const Creator<Row>& Get() const;
    SentenceColumn::Drawn DrawColumn(const ComprehensionTestWorkPatternSetupData& setupData) const override;

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;
    mutable std::shared_ptr<const Creator<Row>> m_creator;

public:
    PLATFORM_FIELDS(SetupDataCreator, m_masterTable, m_patternMasterTable)
};

// A record of either table, once a level is set up: its row's "sentences" say which ("particles", the
// particle rows; "sound_alikes", the sound-alike rows).
template <template <class> class Record>
using EitherRecord = std::variant<std::monostate, Record<WorkParticle1PatternMaster>, Record<WorkCorrectHiragana1PatternMaster>>;

// What every particle level has: the drawer its template carries, which must read the table its row names.
class ChoiceCharacterLevel : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
protected:
    // Whether the level's row asks the sound-alike table.
    static bool AsksSoundAlikes(const ComprehensionTestWorkPatternSetupData& setupData);
    // The template's drawer over Row; InvalidOperationException naming the level when it reads the other table.
    template <class Row>
    const Creator<Row>& Drawer(const ComprehensionTestWorkPatternSetupData& setupData) const;

    Platform::Ref<Platform::Component> m_setupDataCreator;
};

// Level 1: the sentence under its picture with a ○ where the kana goes; tap which of two kana fills it
// (the kana-of-the-○ screen, over the sentence). Question<Row>() is the record being asked, once set up.
class ChoiceCharacterController1 final : public ChoiceCharacterLevel {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    template <class Row>
    const SetupData1<Row>* Question() const { return std::get_if<SetupData1<Row>>(&m_question); }

private:
    template <class Row>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupOverAsync(ComprehensionTestWorkPatternSetupData setupData);

    Platform::Ref<CharacterFillControllerCore3> m_core;
    EitherRecord<SetupData1> m_question;

public:
    PLATFORM_FIELDS(ChoiceCharacterController1, m_core, m_setupDataCreator)
};

// What a tap-answered level keeps of its question, and the report every level makes the same way.
template <template <class> class Record>
class ChoiceLevel : public ChoiceCharacterLevel {
public:
    template <class Row>
    const Record<Row>* Question() const { return std::get_if<Record<Row>>(&m_question); }
    // The choice buttons in index order (a blank keeps its slot, inactive).
    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }

protected:
    // The scene, its voices and the question's status.
    void Keep(const ComprehensionTestWorkPatternSetupData& setupData);
    // Every button answers with its own index through Answer.
    void Bind();
    virtual Platform::Task<> AnswerAsync(int index) = 0;
    // The delay after the feedback, then the result to the scene.
    Platform::Task<> ReportAsync(bool isCorrect, int index);
    // The title the level's row gives.
    void SetTitle(const ComprehensionTestWorkPatternSetupData& setupData) const;

    IComprehensionTestWorkScene* m_scene = nullptr;
    IWorkVoicePlayer* m_voices = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    EitherRecord<Record> m_question;
    std::vector<ChoiceButtonComponent*> m_buttons;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
};

// Level 2: two whole sentences under one picture, apart only in the kana; tap the right sentence.

// Level 3: two pictures of one kana, each with its sentence, one with a wrong kana; tap the right one.
class ChoiceCharacterController3 final : public ChoiceLevel<SetupData3> {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    template <class Row>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupOverAsync(ComprehensionTestWorkPatternSetupData setupData);
    Platform::Task<> AnswerAsync(int index) override;
    float m_layoutSpacing = 8.5f;

public:
    PLATFORM_FIELDS(ChoiceCharacterController3, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// Level 4: the sentence with a wrong kana, a button a character; tap the wrong one (any character of a
// longer wrong particle counts).
class ChoiceCharacterController4 final : public ChoiceLevel<SetupData4> {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    template <class Row>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupOverAsync(ComprehensionTestWorkPatternSetupData setupData);
    Platform::Task<> AnswerAsync(int index) override;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    float m_layoutSpacing = 1.5f;

public:
    PLATFORM_FIELDS(ChoiceCharacterController4, m_spriteRenderer, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// Level 5: the sentence with an aqua ○ in the gap; write which of two kana goes in (the write-fill core).
class ChoiceCharacterController5 final : public ChoiceCharacterLevel {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    template <class Row>
    const SetupData5<Row>* Question() const { return std::get_if<SetupData5<Row>>(&m_question); }

private:
    template <class Row>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupOverAsync(ComprehensionTestWorkPatternSetupData setupData);

    Platform::Ref<CharacterFillControllerCore5> m_core;
    EitherRecord<SetupData5> m_question;

public:
    PLATFORM_FIELDS(ChoiceCharacterController5, m_core, m_setupDataCreator)
};

// The right sentences again, each under its picture, of either table; a tap on any picture reads every
// sentence while their characters hop. Runs on its own until the child closes it.
class ResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    template <class Row>
    void Open(std::vector<SpritePtr> sprites, std::vector<RowPtr<Row>> rows);
    // The same, awaited until the dialog is gone; a failure while it was built is raised after the close.
    template <class Row>
    Platform::Task<> OpenAsync(std::vector<SpritePtr> sprites, std::vector<RowPtr<Row>> rows);

    const std::vector<Platform::Text*>& NameTexts() const { return m_nameTexts; }
    const std::vector<Platform::UI::Image*>& SpriteImages() const { return m_spriteImages; }

private:
    template <class Row>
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

// A result cell of either table: the sentence as the child answered it (the answered kana in red), its
// picture, and a tap that opens the right sentence in the dialog. One per record:
//   SetupData1 (levels 1, 2): the two-line sentence with the chosen kana;
//   SetupData3: the sentence that stood under the tapped picture, that picture; the dialog shows both;
//   SetupData4: the sentence with the wrong kana, the tapped character in red, a line a word group;
//   SetupData5: the two-line sentence with the written kana; a writing read as neither shows what was read.
// A result of another record throws the cast error.
template <template <class> class Record>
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

using ResultCell1 = ResultCell<SetupData1>;
using ResultCell3 = ResultCell<SetupData3>;
using ResultCell4 = ResultCell<SetupData4>;
using ResultCell5 = ResultCell<SetupData5>;

extern template class SetupDataCreator<WorkParticle1PatternMaster>;
extern template class SetupDataCreator<WorkCorrectHiragana1PatternMaster>;
extern template class ChoiceLevel<SetupData3>;
extern template class ChoiceLevel<SetupData4>;
extern template class ResultCell<SetupData1>;
extern template class ResultCell<SetupData3>;
extern template class ResultCell<SetupData4>;
extern template class ResultCell<SetupData5>;

}  // namespace MyProject::ChoiceCharacterQuestions
