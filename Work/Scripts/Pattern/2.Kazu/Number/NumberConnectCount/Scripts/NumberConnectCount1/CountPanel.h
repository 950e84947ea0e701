/*
 * Holds the count, picture and layout of one panel and declares the component that shows them. The
 * controller builds a CountPanelData for each of its four panels, passes it to Setup and later
 * reads the count back through Data(). A finished drag runs StopAnswer on the four panels and
 * PlayAnswer on the joined ones. After a right line ReadySequence runs on the four panels before
 * PlaySequenceAsync counts the picture panels, equal counts together.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/IDragConnectPanel.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Component/NumberOrHiraganaText/NumberOrHiraganaText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberConnectCount1 {

enum class CountPanelType { SPRITE = 0, NUMBER = 1, HIRAGANA = 2 };
// The type a row names; a name of no type is SPRITE.
CountPanelType ParseCountPanelType(const std::string& name);

// What one panel shows.
class CountPanelData final : public IHasVoiceFileName {
public:
    // The controller gives its four panels the same size flag, scale and spacing, so one drawn
    // count above 5 makes the pictures small on both sides.
    CountPanelData(bool isVisible, IWorkMixScene* workMixScene, int count, std::shared_ptr<Platform::Sprite> commonSprite, CountPanelType countPanelType,
                   bool isLargeSprite, float scale, glm::vec2 layoutSpacing);
    // False for a left panel beyond the row's total count. Such a panel still carries a count, so
    // a search for partners has to test this first.
    bool IsVisible() const { return m_isVisible; }
    IWorkMixScene* WorkMixScene() const { return m_workMixScene; }
    int Count() const { return m_count; }
    const std::shared_ptr<Platform::Sprite>& CommonSprite() const { return m_commonSprite; }
    CountPanelType Type() const { return m_countPanelType; }
    bool IsLargeSprite() const { return m_isLargeSprite; }
    float Scale() const { return m_scale; }
    glm::vec2 LayoutSpacing() const { return m_layoutSpacing; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }

private:
    bool m_isVisible;
    // A plain pointer that is not owned here: the scene has to live as long as it is used through
    // this data.
    IWorkMixScene* m_workMixScene;
    int m_count;
    std::shared_ptr<Platform::Sprite> m_commonSprite;
    CountPanelType m_countPanelType;
    bool m_isLargeSprite;
    float m_scale;
    glm::vec2 m_layoutSpacing;
    std::string m_voiceFileName;
};

// The widest row of pictures a panel of count pictures may take, drawn at random from the counts'
// choices (large pictures show at most 5); ArgumentOutOfRangeException outside them.
int MaxColumn(int count, bool isLargeSprite);

// One panel of the connect screen: pictures to count, or a numeral or number word with dots.
class CountPanel final : public Sorvel::CacheableBehaviour, public IDragConnectPanel<CountPanel>, public IHasVoiceFileName {
public:
    void Setup(std::shared_ptr<const CountPanelData> data);
    bool CanConnect(CountPanel* other) override;
    void PlayAnswer(bool isCorrect);
    void StopAnswer();
    void ReadySequence();
    // isLast is true for one panel of a group that counts together: with two picture panels the
    // first gets false and the second true.
    Platform::Task<> PlaySequenceAsync(std::optional<float> intervalRate, bool isLast);

    // Null until data has been set, so the result may be dereferenced only after that.
    const CountPanelData* Data() const { return m_data.get(); }
    bool IsNumberOrHiragana() const { return m_isNumberOrHiragana; }
    DragConnectDot* Dot() const { return m_dragConnectDot.Get(); }
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }
    const std::string& VoiceFileName() const override;

private:
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_spriteButtonParent;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Number::NumberOrHiraganaText> m_numberOrHiraganaText;
    Platform::Ref<NumberDotLayout> m_numberDotLayout;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<DragConnectDot> m_dragConnectDot;
    PLATFORM_FIELDS(CountPanel, m_spriteButtonSource, m_spriteButtonParent, m_button, m_numberOrHiraganaText, m_numberDotLayout, m_tweenSpriteCorrect,
                    m_dragConnectDot)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
    // Shared and const: the panel reads its data but can't change it, and new content means a new
    // object.
    std::shared_ptr<const CountPanelData> m_data;
    bool m_isNumberOrHiragana = false;
};

}  // namespace MyProject::NumberConnectCount1
