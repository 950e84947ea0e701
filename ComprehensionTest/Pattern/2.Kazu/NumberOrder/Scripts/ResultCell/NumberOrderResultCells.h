#pragma once
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"

namespace MyProject::NumberOrder {

namespace ResultCellUtils {
// The window of at most count consecutive numbers around numberIndex, and the index of its first element.
std::pair<int, std::vector<int>> GetCenteredNumbers(const std::vector<int>& all, int count, int numberIndex);
}  // namespace ResultCellUtils

// Five numbers of the sequence around the gap, the child's answer in red in it; a tap opens the whole sequence.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    const std::vector<Platform::Text*>& NumberTexts() const { return m_numberTexts; }

private:
    Platform::Ref<Platform::Text> m_numberTextSource;
    Platform::Ref<Platform::Text> m_arrowTransformSource;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
    float m_numberTextLayoutSpacing = 200.0f;
    std::vector<Platform::Text*> m_numberTexts;

public:
    PLATFORM_FIELDS(ResultCell1, m_numberTextSource, m_arrowTransformSource, m_resultDialog, m_numberTextLayoutSpacing)
};

// Five numbers of the shown sequence around the tapped one, in red; a tap opens the true sequence, the wrong
// number's place in red.
class ResultCell2 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    const std::vector<Platform::Text*>& NumberTexts() const { return m_numberTexts; }

private:
    Platform::Ref<Platform::Text> m_numberTextSource;
    Platform::Ref<Platform::Text> m_arrowTransformSource;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog2;
    float m_numberTextLayoutSpacing = 200.0f;
    std::vector<Platform::Text*> m_numberTexts;

public:
    PLATFORM_FIELDS(ResultCell2, m_numberTextSource, m_arrowTransformSource, m_resultDialog2, m_numberTextLayoutSpacing)
};

// The first five numbers of the chosen sequence, none in red; a tap opens the stored sequence.
class ResultCell4 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    const std::vector<Platform::Text*>& NumberTexts() const { return m_numberTexts; }

private:
    Platform::Ref<Platform::Text> m_numberTextSource;
    Platform::Ref<Platform::Text> m_arrowTransformSource;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
    float m_numberTextLayoutSpacing = 200.0f;
    std::vector<Platform::Text*> m_numberTexts;

public:
    PLATFORM_FIELDS(ResultCell4, m_numberTextSource, m_arrowTransformSource, m_resultDialog, m_numberTextLayoutSpacing)
};

}  // namespace MyProject::NumberOrder
