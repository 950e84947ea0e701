#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialog.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogInstance.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Device/Analytics.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::PlayerDetail::Testing {

// Action components of the detail page over the shipped dialogs and a real child of a local account: the
// root holds the actions, one child per dialog template and "Messages", the dialog parent of the refusals.
class DetailActionFixture : public ::testing::Test {
protected:
    // components: the root's action components as JSON objects; dialogs: (node name, template path).
    void Build(const std::string& components, const std::vector<std::pair<std::string, std::string>>& dialogs) {
        Platform::Node* global = Platform::Node::Create("GlobalInstance", screen.canvas);
        global->AddComponent<Platform::RectTransform>();
        CloseDialog::SetInstance(global, screen.Instantiate("UI/Dialog/CloseDialog", global)->GetComponent<CloseDialogInstance>());
        YesNoDialog::SetInstance(global, screen.Instantiate("UI/Dialog/YesNoDialog", global)->GetComponent<YesNoDialogInstance>());
        layer.SignIn();
        child = PlayerData::Create(layer.Child(layer.AddChild("はな", 15, 5)));
        Platform::Analytics::Set(analytics);
        std::string children;
        for (const auto& [name, path] : dialogs) children += R"({"name": ")" + name + R"(", "template": ")" + path + R"("},)";
        const std::string json = R"({"name": "Actions", "components": [{"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1],
            "m_sizeDelta": [0, 0]},)" + components + R"(], "children": [)" + children +
                                 R"({"name": "Messages", "components": [{"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1],
            "m_sizeDelta": [0, 0]}, {"type": "DialogParent"}]}]})";
        root = Platform::Instantiate(*Platform::Template::Parse(json, "actions", Platform::Resources::Templates().get()), screen.dialogParent->GetNode());
    }
    template <class T>
    T* Get() const { return root->GetComponent<T>(); }
    template <class T>
    T* Dialog(const char* name) const { return root->Find(name)->GetComponent<T>(); }
    // The child as a fresh load of the account reads it from the store.
    std::shared_ptr<IPlayer> Reloaded() {
        for (auto& player : UserDataTest::Done(layer.Manager().GetUser()->LoadPlayers()))
            if (player->PlayerId() == child->PlayerId()) return player;
        return nullptr;
    }
    // The open close dialogs (the refusals).
    std::vector<CloseDialogInstance*> Messages() const { return root->GetComponentsInChildren<CloseDialogInstance>(false); }
    std::vector<YesNoDialogInstance*> Questions() const { return root->GetComponentsInChildren<YesNoDialogInstance>(false); }

    DialogTest::DialogScreen screen;
    FacadeTest::AccountLayer layer;
    std::shared_ptr<AppSceneTest::RecordingAnalytics> analytics = std::make_shared<AppSceneTest::RecordingAnalytics>();
    std::shared_ptr<PlayerData> child;
    Platform::Node* root = nullptr;
    int refreshes = 0;
};

}  // namespace MyProject::PlayerDetail::Testing
