#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupData/KanjiFillSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/Image.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/UIKanjiRubyText.h"

namespace MyProject::KanjiFill {

// A question's answer again: its picture and the word as the child answered it, the place it asked about in
// red; a tap opens the question's words written right (KanjiFillResultDialog1). What each level shows is
// said at its SetupAsync.
template <class Record>
class ResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<UIKanjiRubyText> m_kanjiRubyText;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell, m_kanjiRubyText, m_spriteImage, m_resultDialog)
};

using ResultCell1 = ResultCell<SetupData1>;
using ResultCell2 = ResultCell<SetupData2>;
using ResultCell3 = ResultCell<SetupData3>;
using ResultCell4 = ResultCell<SetupData4>;
using ResultCell5 = ResultCell<SetupData5>;

template <>
Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);
template <>
Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);
template <>
Platform::Task<> ResultCell3::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);
template <>
Platform::Task<> ResultCell4::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);
template <>
Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);

}  // namespace MyProject::KanjiFill
