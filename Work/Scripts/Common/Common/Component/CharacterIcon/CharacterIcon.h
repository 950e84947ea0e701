#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"

namespace MyProject::DakutenHandakutenSelect2 {

// A character icon of the voiced-mark works; a blank panel can cover it for the child to fill.
class CharacterIcon final : public Sorvel::CacheableBehaviour {
public:
    Platform::TextBase* CharacterText() const { return m_hiraganaText.Get(); }
    // The text is kept under the panel.
    void Setup(bool isHide, const std::string& hiragana);

private:
    Platform::Ref<Platform::TextBase> m_hiraganaText;
    Platform::Ref<Platform::Node> m_panelObject;
    PLATFORM_FIELDS(CharacterIcon, m_hiraganaText, m_panelObject)
};

// The two lists go side by side by index over the icons; there must be a character per icon.
namespace CharacterIconExtensionMethods {
// Only the icon at hideIndex is covered; an index outside the list covers none.
void Setup(const std::vector<CharacterIcon*>& icons, int hideIndex, const std::vector<std::string>& characters);
void Setup(const std::vector<CharacterIcon*>& icons, bool isHide, const std::vector<std::string>& characters);
}  // namespace CharacterIconExtensionMethods

}  // namespace MyProject::DakutenHandakutenSelect2
