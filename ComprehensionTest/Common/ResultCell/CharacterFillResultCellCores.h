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
// and a tap that opens the pictures with their full names (CharacterFillResultDialog1). Cores 1 and 3 show
// the question's one picture; cores 2 and 4 one of the choice pictures (the caller names it) and open all.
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

// Cores 1 and 3 (one picture); the number keeps the two apart for the templates.
template <int Core>
class CharacterFillOnePictureResultCell final : public Platform::Component {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent, std::string emphasisName,
                                const CommonSpriteMaster& commonSpriteMaster, int hideIndex, bool isKatakana) {
        return CharacterFillResultCell::SetupOneAsync(this, {m_nameText, m_spriteImage, m_resultDialog}, std::move(resultData), resultDialogParent,
                                                      std::move(emphasisName), commonSpriteMaster, hideIndex, isKatakana);
    }

private:
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(CharacterFillOnePictureResultCell, m_nameText, m_spriteImage, m_resultDialog)
};

// Cores 2 and 4 (choice pictures): commonSpriteMaster is one of commonSpriteMasters, the one the cell shows.
template <int Core>
class CharacterFillChoicePicturesResultCell final : public Platform::Component {
public:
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
    PLATFORM_FIELDS(CharacterFillChoicePicturesResultCell, m_nameText, m_spriteImage, m_resultDialog)
};

using CharacterFillResultCellCore1 = CharacterFillOnePictureResultCell<1>;
using CharacterFillResultCellCore2 = CharacterFillChoicePicturesResultCell<2>;
using CharacterFillResultCellCore3 = CharacterFillOnePictureResultCell<3>;
using CharacterFillResultCellCore4 = CharacterFillChoicePicturesResultCell<4>;

}  // namespace MyProject
