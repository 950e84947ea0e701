/*
 * Builds a whole screen from template text and checks that fields, asset names, node references
 * and layout arrive in the live components, then that a copy of the tree is wired to itself.
 * PanelAsset stands in for the asset lookup while the screen is built, so the sprite named in the
 * text needs no file. A second test looks up the UI types by name in the type registry and checks
 * that each has a given field, since the names written in template text must match registered
 * ones.
 */
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Toggle.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/UI/UITestSupport.h"

namespace UITest {
namespace {

// Serves a sliced white panel at "UI/Panel".
class PanelAsset {
public:
    PanelAsset() {
        // The resolver is shared by the whole process, so the one it replaces is kept and put back
        // by the destructor. Path and type must both match; any other request gets nullptr.
        m_previous = SetAssetResolver([](std::string_view path, std::string_view type) -> std::shared_ptr<Object> {
            if (path == "UI/Panel" && type == "Sprite")
                return Sprite::Create(SolidTexture(30, 30, kWhite), Rect{0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f, glm::vec4(10));
            return nullptr;
        });
    }
    ~PanelAsset() { SetAssetResolver(std::move(m_previous)); }

private:
    AssetResolver m_previous;
};

// Node references are paths that start below the root, so the button's is "Panel/OK" without
// "Screen". The slider refers to its Fill child, which comes later in the text. The layout group
// neither sizes nor stretches its children, so they keep their own 80 x 40 and 150 x 20.
constexpr const char* kScreen = R"({
  "name": "Screen",
  "components": [
    { "type": "RectTransform" },
    { "type": "Canvas", "m_sortingOrder": 2 },
    { "type": "CanvasScaler", "m_uiScaleMode": "ScaleWithScreenSize", "m_referenceResolution": [800, 600], "m_screenMatchMode": "Expand" },
    { "type": "GraphicRaycaster" } ],
  "children": [
    { "name": "Panel",
      "components": [
        { "type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [0, 0], "m_pivot": [0, 0], "m_anchoredPosition": [20, 20], "m_sizeDelta": [300, 200] },
        { "type": "Image", "m_sprite": "UI/Panel", "m_type": "Sliced", "m_color": [0.2, 0.4, 0.8, 1] },
        { "type": "HorizontalLayoutGroup", "m_spacing": 10, "m_padding": { "left": 5, "top": 5 }, "m_childForceExpandWidth": false,
          "m_childForceExpandHeight": false, "m_childControlWidth": false, "m_childControlHeight": false } ],
      "children": [
        { "name": "OK", "components": [
            { "type": "RectTransform", "m_sizeDelta": [80, 40] },
            { "type": "Image" },
            { "type": "Button", "m_targetGraphic": { "node": "Panel/OK" }, "m_colors": { "pressedColor": [1, 0, 0, 1] } } ],
          "children": [
            { "name": "Label", "components": [
                { "type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0] },
                { "type": "Text", "m_text": "OK", "m_fontSize": 20 } ] } ] },
        { "name": "Volume", "components": [
            { "type": "RectTransform", "m_sizeDelta": [150, 20] },
            { "type": "Image" },
            { "type": "Slider", "m_fillRect": { "node": "Panel/Volume/Fill" }, "m_maxValue": 10, "m_value": 4, "m_wholeNumbers": true } ],
          "children": [
            { "name": "Fill", "components": [ { "type": "RectTransform", "m_sizeDelta": [0, 0] }, { "type": "Image" } ] } ] } ] } ]
})";

using UITemplate = UIEngine;

TEST_F(UITemplate, ScreensBuildFromTemplatesWithTheirFieldsAndReferences) {
    // Has to be in place before the template is parsed and built, because the panel's image names
    // its sprite by path.
    PanelAsset asset;
    MakeEventSystem();
    auto t = Template::Parse(kScreen, "Screen.template.json");
    Node* root = Instantiate(*t);
    // The values below are read after one frame, which gives the scaler and the layout group their
    // turn.
    engine().Step();

    auto* canvas = root->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 2);
    // Both ratios agree, 400 / 800 and 300 / 600, so the scale is 0.5 whichever side decides.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f) << "400x300 against 800x600";
    auto* panel = root->Find("Panel")->GetComponent<UI::Image>();
    ASSERT_NE(panel->sprite(), nullptr);
    EXPECT_EQ(panel->type(), UI::Image::Type::Sliced);
    Node* ok = root->Find("Panel/OK");
    auto* button = ok->GetComponent<Button>();
    // Compared by address: the reference must lead to this very component, not to one that looks
    // the same.
    EXPECT_EQ(button->targetGraphic(), ok->GetComponent<UI::Image>());
    EXPECT_EQ(button->colors().pressedColor, Color::Red());
    EXPECT_EQ(ok->Find("Label")->GetComponent<Text>()->text(), "OK");
    auto* slider = root->Find("Panel/Volume")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_EQ(slider->fillRect(), root->Find("Panel/Volume/Fill")->Rect());
    // The fill ends at the value's share of the range: 4 of 0 to 10 is 0.4.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.4f);
    // The layout group placed the button and the slider side by side.
    EXPECT_FLOAT_EQ(ok->Rect()->anchoredPosition().x, 5 + 40);
    // Positions are those of the pivot, in the middle of each child as the template sets none. The
    // button's centre is at 5 + 40 = 45; the slider starts at 5 + 80 + 10 = 95 and, with half its
    // width of 150, is centred at 170.
    EXPECT_FLOAT_EQ(root->Find("Panel/Volume")->Rect()->anchoredPosition().x, 5 + 80 + 10 + 75);

    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    // This path includes the root's name, unlike those given to Find on the root. Press and
    // release both fall within the single step that follows.
    UITestInput::Tap("Screen/Panel/OK");
    engine().Step();
    EXPECT_EQ(clicks, 1);

    // A copy of the live tree refers to its own parts.
    Node* copy = Instantiate(root);
    auto* copiedSlider = copy->Find("Panel/Volume")->GetComponent<Slider>();
    // Original and copy hold equal values, so only the address shows whether the reference was
    // moved over to the copy's own Fill.
    EXPECT_EQ(copiedSlider->fillRect(), copy->Find("Panel/Volume/Fill")->Rect());
    EXPECT_EQ(copy->Find("Panel/OK")->GetComponent<Button>()->targetGraphic(), copy->Find("Panel/OK")->GetComponent<UI::Image>());
}

TEST_F(UITemplate, EveryUIComponentIsRegisteredWithItsFields) {
    struct Case {
        const char* type;
        const char* field;
    };
    // One field stands for each type, and a new component is covered only once it has a row here.
    const Case cases[] = {
        {"Canvas", "m_renderMode"}, {"CanvasScaler", "m_referenceResolution"}, {"CanvasGroup", "m_blocksRaycasts"},
        {"Image", "m_fillAmount"}, {"RawImage", "m_uvRect"}, {"Mask", "m_showMaskGraphic"}, {"RectMask2D", "m_padding"},
        {"HorizontalLayoutGroup", "m_childControlWidth"}, {"VerticalLayoutGroup", "m_spacing"}, {"GridLayoutGroup", "m_cellSize"},
        {"LayoutElement", "m_preferredWidth"}, {"ContentSizeFitter", "m_verticalFit"}, {"EventSystem", "m_dragThreshold"},
        {"GraphicRaycaster", "m_ignoreReversedGraphics"}, {"Physics2DRaycaster", "m_eventMask"}, {"Button", "m_interactable"},
        {"Toggle", "m_isOn"}, {"ToggleGroup", "m_allowSwitchOff"}, {"Slider", "m_handleRect"}, {"Scrollbar", "m_size"},
        {"ScrollRect", "m_movementType"}, {"InputField", "m_characterLimit"}, {"UILineRenderer", "m_points"},
    };
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::Find(c.type);
        // A missing type ends the test, as info is dereferenced next; a missing field is only
        // noted and the remaining rows still run.
        ASSERT_NE(info, nullptr) << c.type;
        auto names = TypeRegistry::FieldNames(*info);
        EXPECT_NE(std::find(names.begin(), names.end(), c.field), names.end()) << c.type << "." << c.field;
    }
}

}  // namespace
}  // namespace UITest
