#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/ResultDialog/PictureWordsResultDialog.h"
#include "ComprehensionTest/Common/SentenceWord/SentenceWordQuestions.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"

namespace Platform {
class Sprite;
}

// The result cells and dialog of the one-word sentence tests, registered once for every family
// (SentenceWordResultCell1, ...), and what the written level shows; a level's template root carries the
// family's level name and its drawer the family's source.
namespace MyProject::SentenceWord {

// Level 5, a character of the word written by hand on the sentence tests' written screen: where the ○
// stands among the shown characters, and the written sentence with a character in the word's place.
int CircleIndex(const Row& row, int hideIndex);
std::string WrittenSentence(const Row& row, int hideIndex, const std::string& character);

// The right sentences under their pictures (the word tests' picture dialog); a tap on a picture reads its
// sentence while the characters hop. Runs until the child closes it.
class ResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    void Open(SpritePtr sprite, RowPtr row) { Open(std::vector<SpritePtr>{std::move(sprite)}, std::vector<RowPtr>{std::move(row)}); }
    void Open(std::vector<SpritePtr> sprites, std::vector<RowPtr> rows);

    const std::vector<Platform::Text*>& NameTexts() const { return m_shown->texts; }
    const std::vector<Platform::UI::Image*>& SpriteImages() const { return m_shown->images; }

private:
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 360.0f;
    std::shared_ptr<PictureWordsDialogShown> m_shown = std::make_shared<PictureWordsDialogShown>();

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_spriteImageSource, m_nameTextSource, m_layoutSpacing)
};

// What a result cell shows of its question: the rows whose pictures the dialog gets, the one the cell
// shows, and the sentence as the child answered it (the chosen word or written character in red).
struct Shown {
    std::vector<RowPtr> rows;
    size_t shown = 0;
    std::string sentence;
};
Shown ShownOf(const ComprehensionTestResultPtr& data, const SetupData1*);
Shown ShownOf(const ComprehensionTestResultPtr& data, const SetupData4*);
Shown ShownOf(const ComprehensionTestResultPtr& data, const SetupData5*);

// A result cell over one record type (a result of another type throws the cast error).
template <class Record>
class ResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;
    static std::string NameText(const ComprehensionTestResultPtr& data) { return ShownOf(data, static_cast<const Record*>(nullptr)).sentence; }

private:
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell, m_nameText, m_spriteImage, m_resultDialog)
};

using ResultCell1 = ResultCell<SetupData1>;
using ResultCell4 = ResultCell<SetupData4>;
using ResultCell5 = ResultCell<SetupData5>;

extern template class ResultCell<SetupData1>;
extern template class ResultCell<SetupData4>;
extern template class ResultCell<SetupData5>;

}  // namespace MyProject::SentenceWord
