/*
 * Fills a result cell from one ResultData1: the character as text, the stored pixels as a picture,
 * and a click handler that opens a ResultDialog1 on the same result. The cell keeps its share of
 * the rebuilt texture until OnDestroy lets go of it.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/ResultCell/CharacterWriteResultCell1.h"
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/ResultData/CharacterWriteResultData1.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/ResultDialog/CharacterWriteResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Texture2D.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintTextureManager.h"

namespace MyProject::CharacterWrite {

PLATFORM_REGISTER_COMPONENT_SCOPED(ResultCell1, CharacterWriteResultCell1, "CharacterWriteResultCell1");

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto result = CastExtensionMethods::To<ResultData1>(resultData);
    const std::vector<uint8_t>& bytes = result->TextureBytes();
    if (!bytes.empty()) {
        constexpr size_t size = static_cast<size_t>(PaintTextureManager::TEXTURE_SIZE) * PaintTextureManager::TEXTURE_SIZE * sizeof(Platform::Color32);
        // Checked before the bytes are viewed as Color32: 512 x 512 pixels of four bytes make
        // 1,048,576, and any other length would not match the texture.
        if (bytes.size() != size) throw Platform::ArgumentException("a drawing of " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(size));
        m_texture = PaintTextureManager::CreateTexture2D();
        m_texture->SetPixels32(std::span<const Platform::Color32>(reinterpret_cast<const Platform::Color32*>(bytes.data()), bytes.size() / sizeof(Platform::Color32)));
        m_texture->Apply();
    }
    std::shared_ptr<Platform::TemplateAsset> dialogTemplate = m_resultDialog.Shared();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    // The handler captures nothing of the cell. The shared pointer keeps the template alive, while
    // the parent is a Ref tested at each tap, as it may have been destroyed since setup.
    ButtonEventExtensionMethods::SetOnClick2(this, [dialogTemplate, parent, resultData] {
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(resultData);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    if (Platform::Text* text = m_characterText.Get()) text->SetText(result->Character());
    // For a result without pixels no texture is made above, so the image is handed a null one.
    if (Platform::RawImage* image = m_characterImage.Get()) Sorvel::UIExtensionMethods::SetTextureAndEnabled(image, m_texture);
    co_return;
}

void ResultCell1::OnDestroy() { m_texture.reset(); }

}  // namespace MyProject::CharacterWrite
