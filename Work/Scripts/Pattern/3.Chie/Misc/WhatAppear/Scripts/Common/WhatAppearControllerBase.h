#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class ColumnRowData;
class IWorkMixScene;
class WorkWhatAppear1Master;
class WorkWhatAppear1PatternMaster;
}  // namespace MyProject

namespace MyProject::WhatAppear {

// What each work asks of its rows and its template beyond the shared check.
struct Needs {
    // The squares' work reads Size: at least 1.
    bool readsSize = false;
    // The mosaic's cell sizes where the work plays one, coarsest first: at least one, each at least 1.
    const std::vector<int>* mosaicSizes = nullptr;
    // The template the sizes come from, named when they are refused.
    std::string templatePath = {};
};

// Refuses, naming the template, mosaic sizes the work could not play; then, naming path and the task, a
// row whose grade has no picture set, whose set holds fewer pictures than its buttons, with fewer than
// two buttons or no layout of them within the grid (the exclusions left out), or, where it is read, a
// Size below 1.
void Check(const std::string& path, std::span<const WorkWhatAppear1Master> tasks, std::span<const WorkWhatAppear1PatternMaster> patterns,
           const ColumnRowData& grid, const std::vector<std::string>& excludeLayoutNames, const Needs& needs);

// One picture hidden and revealed bit by bit while the child looks at a layout of picture buttons and
// taps the one being revealed; a wrong tap is one miss and the reveal goes on, a right one completes the
// reveal at a pace of its own, hops the picture and answers. The two works differ only in the reveal.
class WhatAppearControllerBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) final;

    // The task's paths in button order and the right one.
    const std::vector<std::string>& SpritePaths() const { return m_spritePaths; }
    const std::string& CorrectSpritePath() const { return m_correctSpritePath; }
    const std::vector<SpriteButtonWithCheckmark*>& Buttons() const { return m_buttons; }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 3.2f;
    LayoutArea m_maxColumnRowData{2, 2};
    std::vector<std::string> m_excludeLayoutNames;
    PLATFORM_FIELDS(WhatAppearControllerBase, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData, m_excludeLayoutNames)

protected:
    virtual Needs WorkNeeds() const = 0;
    // Hides the right picture and starts its reveal (kept in m_reveal).
    virtual void SetUpReveal(const WorkWhatAppear1Master& row, const std::shared_ptr<Platform::Sprite>& correctSprite) = 0;
    // The rest of the reveal at the right answer's pace, from where it stands.
    virtual Platform::Tween FinishReveal() = 0;
    // The renderers that hop with the right button once the picture is whole.
    virtual std::vector<const Platform::Component*> RevealedPictures() const = 0;

    Platform::Tween m_reveal;

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::vector<std::string> m_spritePaths;
    std::string m_correctSpritePath;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
};

}  // namespace MyProject::WhatAppear
