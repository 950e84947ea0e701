/*
 * Declares the panel that asks the user to page through pictures and then register or go back. The
 * serialized references and lists describe the content, and the number of images sets the number
 * of pages. The selected index is the state that drives the display: changing it leads to Setup,
 * which passes the lists to m_pages.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/WalkThroughPages.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/Dot.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// A paged picture book with one voice per page; the last page's register button finishes it.
class WalkThroughPanel final : public Sorvel::CacheableBehaviour {
public:
    WalkThroughPanel();
    ~WalkThroughPanel() override;

    // True when the register button was pressed, false on Back. The panel stays shown until Close.
    Platform::Task<bool> OpenAsync(bool isResetIndex);
    // Stops the voice and closes the view. It gives no answer itself, so an OpenAsync still
    // waiting is not completed by this call.
    void Close();
    // Redraws the current page and restarts its voice; OpenAsync calls it once and then each index
    // change does.
    void Setup();
    int Count() const { return static_cast<int>(m_images.size()); }
    int SelectedIndex() const { return m_selectedIndex.Value(); }
    std::vector<Dot*> Dots() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Platform::Ref<ButtonEvent> m_backButton;
    Platform::Ref<ButtonEvent> m_prevButton;
    Platform::Ref<ButtonEvent> m_nextButton;
    Platform::Ref<ButtonEvent> m_screenButton;
    // Matched to m_images by index: entry 2 is loaded into slot 2.
    std::vector<std::string> m_resourcesPaths;
    std::vector<Platform::Ref<Platform::UI::Image>> m_images;
    std::vector<std::string> m_voiceFileNames;
    Platform::Ref<ButtonEvent> m_registerButton;
    // Template that Awake copies once per image; without it the panel has no dots.
    Platform::Ref<Dot> m_dotSource;
    Platform::Ref<Platform::Node> m_dotParent;
    Platform::Ref<Sorvel::OpenableComponent> m_initializer;

public:
    PLATFORM_FIELDS(WalkThroughPanel, m_backButton, m_prevButton, m_nextButton, m_screenButton, m_resourcesPaths, m_images,
                    m_voiceFileNames, m_registerButton, m_dotSource, m_dotParent, m_initializer)

private:
    // Zero-based page. It survives Close, so OpenAsync(false) resumes at the page last shown.
    Sorvel::Selectable<int> m_selectedIndex{0};
    // Filled by Awake at run time and therefore not among the serialized fields above.
    std::vector<Platform::Ref<Dot>> m_dots;
    WalkThroughPages m_pages;
};

}  // namespace MyProject
