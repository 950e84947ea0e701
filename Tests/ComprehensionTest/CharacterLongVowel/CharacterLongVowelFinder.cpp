// Answers the long-vowel levels from what the screen shows: a name or caption is written right when the
// picture table knows it; the kana of a ○ is the hidden character; on the captions that hide a kana each,
// the right one is the caption the title's kana makes into a name; on the written level the right kana is
// the one of the title's two that makes the name under the picture whole.
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/ComprehensionTest/Common/KanaFillFinders.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {
namespace {

std::vector<Platform::Node*> Buttons(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>()) out.push_back(button->GetNode());
    return out;
}

std::string CaptionOf(Platform::Node* button) {
    Platform::Node* text = button->Find("Text");
    auto* mesh = text ? text->GetComponent<Platform::TextMesh>() : nullptr;
    return mesh ? mesh->text() : std::string();
}

bool IsPictureName(const std::string& name) {
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All())
        if (picture.GetName(false) == name || picture.GetName(true) == name) return true;
    return false;
}

// The kana the title names after each 「, its markup taken off (the header adds a reading to katakana).
std::vector<std::string> QuotedKana(Platform::Node* task) {
    std::vector<std::string> out;
    Platform::Scene* scene = task->GetScene();
    if (!scene) return out;
    for (Platform::Node* root : scene->GetRootNodes()) {
        auto* header = root->GetComponentInChildren<WorkHeaderTitleText>(true);
        if (!header || !header->TitleText()) continue;
        const std::string title = header->TitleText()->text();
        const std::string quote = "「";
        for (size_t open = title.find(quote); open != std::string::npos; open = title.find(quote, open + quote.size())) {
            std::string plain;
            for (size_t i = open + quote.size(); i < title.size(); ++i) {
                if (title[i] == '<') i = title.find('>', i);
                else plain += title[i];
                if (i == std::string::npos) break;
            }
            const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(plain);
            if (!characters.empty()) out.push_back(characters.front());
        }
        if (!out.empty()) return out;
    }
    return out;
}

std::string AskedKana(Platform::Node* task) {
    const std::vector<std::string> quoted = QuotedKana(task);
    return quoted.empty() ? std::string() : quoted.front();
}

// The written level: of the title's two kana, the one that fills the ○ of the name into a picture's name.
std::string KanaToWrite(Platform::Node* task, bool isRight) {
    Platform::Node* sentence = task->Find("Sentence");
    auto* mesh = sentence ? sentence->GetComponent<Platform::TextMesh>() : nullptr;
    if (!mesh) return {};
    for (const std::string& kana : QuotedKana(task)) {
        const bool fits = IsPictureName(Sorvel::StringExtensionMethods::ReplaceFirst(mesh->text(), SentenceLevel5Utils::AquaCircle(), kana));
        if (fits == isRight) return kana;
    }
    return {};
}

bool IsRight(Platform::Node* task, Platform::Node* button) {
    if (task->GetComponent<CharacterFillControllerCore1>() || task->GetComponent<CharacterFillControllerCore2>()) return IsPictureName(CaptionOf(button));
    if (task->GetComponent<CharacterFillControllerCore3>()) {
        for (Platform::TextMesh* mesh : task->GetComponentsInChildren<Platform::TextMesh>())
            if (mesh->GetNode()->Name() != "Circle" && mesh->GetNode()->LocalScale().x == 0.0f) return mesh->text() == CaptionOf(button);
        return false;
    }
    const std::string asked = AskedKana(task);
    return !asked.empty() && IsPictureName(Sorvel::StringExtensionMethods::ReplaceFirst(CaptionOf(button), "○", asked));
}

Platform::Node* ChoiceWhere(Platform::Node* task, bool isRight) {
    for (Platform::Node* button : Buttons(task))
        if (IsRight(task, button) == isRight) return button;
    return nullptr;
}

WorkPlayerSupport::AnswerFinder Tap() {
    WorkPlayerSupport::AnswerFinder finder{[](Platform::Node* task) { return ChoiceWhere(task, true); },
                                           [](Platform::Node* task) { return ChoiceWhere(task, false); }};
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (task->GetComponent<CharacterFillControllerCore5>()) return WriteFillFinders::WriteAndCheck(player, task, KanaToWrite(task, isRight));
        Platform::Node* button = ChoiceWhere(task, isRight);
        if (button) Platform::UITestInput::Tap(button);
        return button != nullptr;
    };
    return finder;
}

}  // namespace

WorkPlayerSupport::AnswerFinder KanaFillFinders::CharacterLongVowel() { return Tap(); }

}  // namespace MyProject
