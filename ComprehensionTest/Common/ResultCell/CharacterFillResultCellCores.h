#pragma once
#include <memory>
#include <string>
#include <vector>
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

// The cell core of every kana question: one picture, or the shown one of the choice pictures (a tap then
// opens them all). The family's cell picks which from its record.
class CharacterFillResultCellCore final : public Platform::Component {
public:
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
