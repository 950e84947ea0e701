#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject {

class CommonSpriteMaster;

// The result cells of the kana questions: the picture, the name as the family marked it, the answer mark,
// and a tap that opens the pictures with their full names (CharacterFillResultDialog1): the question's one
// picture, or one of the choice pictures (the caller names it) opening all.
struct CharacterFillResultCellFields {
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
};

namespace CharacterFillResultCell {
Platform::Task<> SetupOneAsync(Platform::Component* cell, CharacterFillResultCellFields fields, ComprehensionTestResultPtr resultData,
                               Platform::Node* resultDialogParent, std::string emphasisName, const CommonSpriteMaster& commonSpriteMaster, int hideIndex,
                               bool isKatakana);
Platform::Task<> SetupManyAsync(Platform::Component* cell, CharacterFillResultCellFields fields, ComprehensionTestResultPtr resultData,
                                Platform::Node* resultDialogParent, std::string emphasisName, const CommonSpriteMaster& commonSpriteMaster,
                                std::vector<const CommonSpriteMaster*> commonSpriteMasters, std::vector<int> hideIndexes, bool isKatakana);
}  // namespace CharacterFillResultCell

// What a kana cell shows of one result: the name as the family marked it, the picture shown, and the pictures
// the dialog opens with the hidden index of each (a question of one picture: that picture and its index).
struct KanaCellView {
    std::string name;
    const CommonSpriteMaster* shown = nullptr;
    std::vector<const CommonSpriteMaster*> pictures;
    std::vector<int> hideIndexes;
    bool isKatakana = false;
};

namespace KanaCellViews {
// A kana family's reading of its own results; nullopt for a result of another family. Each family adds its
// reader once, at load.
using Reader = std::optional<KanaCellView> (*)(const ComprehensionTestResultPtr&);
bool Add(Reader reader);
// The view of the family that reads the result; InvalidOperationException when none does.
KanaCellView Of(const ComprehensionTestResultPtr& result);
}  // namespace KanaCellViews

// The result cell of every kana question: one picture, or the shown one of the choice pictures (a tap then
// opens them all), as the family that made the result reads it.
class CharacterFillResultCellCore final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent, std::string emphasisName,
                                const CommonSpriteMaster& commonSpriteMaster, int hideIndex, bool isKatakana) {
        return CharacterFillResultCell::SetupOneAsync(this, {m_nameText, m_spriteImage, m_resultDialog}, std::move(resultData), resultDialogParent,
                                                      std::move(emphasisName), commonSpriteMaster, hideIndex, isKatakana);
    }
    // commonSpriteMaster is one of commonSpriteMasters, the one the cell shows.
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent, std::string emphasisName,
                                const CommonSpriteMaster& commonSpriteMaster, std::vector<const CommonSpriteMaster*> commonSpriteMasters,
                                std::vector<int> hideIndexes, bool isKatakana) {
        return CharacterFillResultCell::SetupManyAsync(this, {m_nameText, m_spriteImage, m_resultDialog}, std::move(resultData), resultDialogParent,
                                                       std::move(emphasisName), commonSpriteMaster, std::move(commonSpriteMasters),
                                                       std::move(hideIndexes), isKatakana);
    }

private:
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(CharacterFillResultCellCore, m_nameText, m_spriteImage, m_resultDialog)
};

}  // namespace MyProject
