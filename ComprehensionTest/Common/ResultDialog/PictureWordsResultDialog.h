#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

// The word tests' dialogs: pictures in a centred row, each with its word below; a tap on a picture speaks
// its word while the word hops. A picture that brings its own background shows no backing.
struct PictureWordsDialogEntry {
    std::shared_ptr<Platform::Sprite> sprite;
    std::string word;
    std::string voiceFileName;
    bool hasBackground = false;
};

struct PictureWordsDialogParts {
    ResultDialogComponent* shell = nullptr;
    WorkVoicePlayerComponent* voicePlayer = nullptr;
    Platform::UI::Image* spriteImageSource = nullptr;
    Platform::Text* nameTextSource = nullptr;
    float layoutSpacing = 0.0f;
    // The picture slots widened to each picture's aspect at their height; else they keep the template's size.
    bool fitToAspect = false;
};

struct PictureWordsDialogShown {
    std::vector<Platform::UI::Image*> images;
    std::vector<Platform::Text*> texts;
};

namespace PictureWordsResultDialog {
// Opens the shell, builds the row into shown and waits until the child closes it; a failure while it was built
// is raised after the close.
Platform::Task<> RunAsync(PictureWordsDialogParts parts, std::vector<PictureWordsDialogEntry> entries, std::shared_ptr<PictureWordsDialogShown> shown);
}  // namespace PictureWordsResultDialog

}  // namespace MyProject
