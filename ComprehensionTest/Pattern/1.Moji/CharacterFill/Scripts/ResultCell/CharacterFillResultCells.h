#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "ComprehensionTest/Common/ResultCell/CharacterFillResultCellCores.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterFill {

// The result cells: the name as the child answered it, the answered kana in red, on the level's cell core.
// ResultCell3 also shows level 5, whose results are of the same record.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;
    static std::string NameText(const ComprehensionTestResultPtr& data);

private:
    Platform::Ref<CharacterFillResultCellCore1> m_core;

public:
    PLATFORM_FIELDS(ResultCell1, m_core)
};

class ResultCell2 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;
    static std::string NameText(const ComprehensionTestResultPtr& data);

private:
    Platform::Ref<CharacterFillResultCellCore2> m_core;

public:
    PLATFORM_FIELDS(ResultCell2, m_core)
};

class ResultCell3 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;
    static std::string NameText(const ComprehensionTestResultPtr& data);

private:
    Platform::Ref<CharacterFillResultCellCore3> m_core;

public:
    PLATFORM_FIELDS(ResultCell3, m_core)
};

class ResultCell4 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;
    static std::string NameText(const ComprehensionTestResultPtr& data);

private:
    Platform::Ref<CharacterFillResultCellCore4> m_core;

public:
    PLATFORM_FIELDS(ResultCell4, m_core)
};

}  // namespace MyProject::CharacterFill
