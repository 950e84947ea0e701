// Every app service keeps its state in the running engine: a second engine starts clean, and the
// first finds its own state again once the second has ended.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/ConnectingIndicator/ConnectingIndicator.h"
#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CloseDialog/ChildCloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialog.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialogInstance.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialog.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogInstance.h"
#include "Base/Scripts/UserData/Cloud/CloudManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/KeyCache.h"
#include "Base/Scripts/UserData/UserDataManager.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

namespace MyProject {
namespace {

// The smallest dialog that can be registered: both calls finish without waiting for a tap or
// showing anything. The cases need only its address, to see whether a dialog is registered.
class FaceOnly final : public IErrorDialog {
public:
    Platform::Task<bool> OpenAsync(std::string) override { co_return true; }
    Platform::Task<void> OpenWithoutCloseAsync(std::string) override { co_return; }
};

// Creates a node in the current engine, adds the component and hands both to the service's static
// setter. The setter's type fixes the order of arguments, node first and component second, so any
// service with that signature can be passed in.
template <class T>
T* Registered(const char* name, void (*set)(Platform::Node*, T*)) {
    auto* component = Platform::Node::Create(name)->AddComponent<T>();
    set(component->GetNode(), component);
    // The pointer is not owned by the caller. The component belongs to its node, so it must not be
    // used after the node or its engine has gone.
    return component;
}

// What a service's state looks like from inside the engine that is current.
struct Case {
    // Names the service in the trace of a failing check.
    const char* service;
    // Leaves state behind in the current engine; what it returns keeps that state alive.
    std::function<std::shared_ptr<void>()> dirty;
    // Whether the current engine shows that state.
    std::function<bool()> sees;
};

// Builds the table of services. Each entry pairs a way to leave state behind with a way to see it.
// An entry whose state lives in the engine returns an empty pointer, and one whose state lasts
// only as long as a handle returns that handle.
std::vector<Case> Cases() {
    // Static, so that its address stays valid after this function returns and while the engines of
    // all the cases come and go. It also lets the lambda that uses it capture nothing.
    static FaceOnly face;
    return {
        {"tap gate", [] { return std::shared_ptr<void>(TapBlocker::Block("held")); }, [] { return TapBlocker::IsBlock(); }},
        {"tap gate hooks",
         [] {
             // The accessor returns a reference to the hook slot of the current engine, so
             // assigning through it changes that engine only.
             TapBlocker::OnGetName() = [] { return std::string("hooked"); };
             return std::shared_ptr<void>();
         },
         [] { return static_cast<bool>(TapBlocker::OnGetName()); }},
        {"back key stack",
         [] {
             // The entry belongs to a node made here, and no handle is needed to keep it on the
             // stack.
             AndroidBackKey::Add(Platform::Node::Create("Key"), [] {});
             return std::shared_ptr<void>();
         },
         [] { return AndroidBackKey::Count() > 0; }},
        {"back key disable scope", [] { return std::shared_ptr<void>(AndroidBackKey::DisableScope()); }, [] { return AndroidBackKey::IsDisable(); }},
        {"back key gate and virtual press",
         [] {
             // Two pieces of state in one case: the probe is true if either remains, so both must
             // be absent in the second engine for it to answer false.
             AndroidBackKey::CanClick() = [] { return false; };
             AndroidBackKey::IsPressedVirtual() = true;
             return std::shared_ptr<void>();
         },
         [] { return static_cast<bool>(AndroidBackKey::CanClick()) || AndroidBackKey::IsPressedVirtual(); }},
        {"connecting indicator hide", [] { return std::shared_ptr<void>(ConnectingIndicator::Hide()); }, [] { return ConnectingIndicator::IsHidden(); }},
        {"left-handed child",
         [] {
             LeftHandedComponent::SetIsLeft(true);
             return std::shared_ptr<void>();
         },
         [] { return LeftHandedComponent::IsLeft(); }},
        {"global instance made",
         [] {
             auto* node = Platform::Node::Create("Creator");
             // The node is switched off while the component is added and given its template, and
             // on again afterwards. This way the component has its template before it is active on
             // an active node.
             node->SetActive(false);
             node->AddComponent<GlobalInstanceCreator>()->SetTemplate([] { return Platform::Node::Create("Made"); });
             node->SetActive(true);
             return std::shared_ptr<void>();
         },
         [] { return GlobalInstanceCreator::IsInitialized(); }},
        {"busy counters",
         [] {
             // Takes one reference from each counter. Both handles must outlive this lambda, or
             // the counters would drop back before the probe looks.
             auto network = ReferenceCounters::Network().Refer("held");
             auto transition = ReferenceCounters::Transition().Refer("held");
             // Packs the two handles into one pointer: dropping it destroys the vector, which in
             // turn releases both references.
             return std::shared_ptr<void>(std::make_shared<std::vector<std::shared_ptr<void>>>(
                 std::vector<std::shared_ptr<void>>{network, transition}));
         },
         [] { return ReferenceCounters::Network().IsReferenced() || ReferenceCounters::Transition().IsReferenced(); }},
        {"fade", [] { Registered<Fade>("Fade", &Fade::SetInstance); return std::shared_ptr<void>(); }, [] { return Fade::HasInstance(); }},
        {"white fade", [] { Registered<WhiteFade>("WhiteFade", &WhiteFade::SetInstance); return std::shared_ptr<void>(); },
         [] { return WhiteFade::HasInstance(); }},
        {"bgm player", [] { Registered<BgmPlayer>("Bgm", &BgmPlayer::SetInstance); return std::shared_ptr<void>(); },
         [] { return BgmPlayer::Instance() != nullptr; }},
        {"se player", [] { Registered<SePlayer>("Se", &SePlayer::SetInstance); return std::shared_ptr<void>(); },
         [] { return SePlayer::Instance() != nullptr; }},
        {"voice player", [] { Registered<VoicePlayer>("Voice", &VoicePlayer::SetInstance); return std::shared_ptr<void>(); },
         [] { return VoicePlayer::Instance() != nullptr; }},
        {"close dialog", [] { Registered<CloseDialogInstance>("Close", &CloseDialog::SetInstance); return std::shared_ptr<void>(); },
         [] { return CloseDialog::Instance() != nullptr; }},
        {"child close dialog",
         [] { Registered<CloseDialogInstance>("ChildClose", &ChildCloseDialog::SetInstance); return std::shared_ptr<void>(); },
         [] { return ChildCloseDialog::Instance() != nullptr; }},
        {"yes-no dialog", [] { Registered<YesNoDialogInstance>("YesNo", &YesNoDialog::SetInstance); return std::shared_ptr<void>(); },
         [] { return YesNoDialog::Instance() != nullptr; }},
        {"error dialog and its app-wide face",
         [] { Registered<ErrorDialogInstance>("Error", &ErrorDialog::SetInstance); return std::shared_ptr<void>(); },
         [] { return ErrorDialog::Instance() != nullptr || GlobalErrorDialog::Instance() != nullptr; }},
        {"app-wide error dialog",
         [] {
             // A plain component serves as the owner, so this case registers the app-wide dialog
             // without any of the real dialog classes.
             auto* owner = Platform::Node::Create("Owner")->AddComponent<Platform::Component>();
             // The dialog passed in is not the component itself but a separate object, which is
             // why the node, the owner and the dialog are three arguments.
             GlobalErrorDialog::SetInstance(owner->GetNode(), owner, &face);
             return std::shared_ptr<void>();
         },
         [] { return GlobalErrorDialog::Instance() != nullptr; }},
    };
}

// Nests one engine inside the life of another, where the hook tests run them in turn. This shows
// both directions: the inner engine must not see the outer one's state, and ending the inner one
// must neither clear that state nor leave the wrong engine current.
TEST(EngineServices, ASecondEngineStartsCleanAndTheFirstKeepsItsState) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.service);
        Platform::Engine first;
        ASSERT_FALSE(c.sees()) << "a new engine starts clean";
        // The handle has to be kept in a variable, as some states end when it is dropped. Being
        // declared after the engine, it is destroyed before it.
        auto keep = c.dirty();
        ASSERT_TRUE(c.sees());
        {
            // Becomes the current engine for the static calls below, while the first one stays
            // alive with its state.
            Platform::Engine second;
            EXPECT_FALSE(c.sees()) << "the second engine sees the first's state";
            // Leaves the same kind of state in the second engine, so that its end has something to
            // clean up and could take the first's along if the two shared storage. The handle is
            // released before the engine ends.
            auto alsoKept = c.dirty();
        }
        EXPECT_TRUE(c.sees()) << "the second engine's end took the first's state with it";
    }
}

// Covers the opposite order of lifetimes: a handle is still held when its engine has ended, and is
// released while another engine is running. It must not lower the count or lift the block of that
// engine.
TEST(EngineServices, HandlesOutlivingTheirEngineReleaseNothingInTheNext) {
    struct Release {
        const char* handle;
        std::function<std::shared_ptr<Sorvel::IDisposable>()> take;
        std::function<bool()> held;
    };
    // Only services that hand out a disposable handle belong here. The handles are converted to
    // one common type so the loop can treat them alike.
    const std::vector<Release> releases = {
        {"tap block", [] { return std::shared_ptr<Sorvel::IDisposable>(TapBlocker::Block("old")); }, [] { return TapBlocker::IsBlock(); }},
        {"back key disable scope", [] { return AndroidBackKey::DisableScope(); }, [] { return AndroidBackKey::IsDisable(); }},
        {"indicator hide", [] { return ConnectingIndicator::Hide(); }, [] { return ConnectingIndicator::IsHidden(); }},
    };
    for (const Release& r : releases) {
        SCOPED_TRACE(r.handle);
        // Declared outside the inner block so that the handle outlives the engine it came from.
        std::shared_ptr<Sorvel::IDisposable> old;
        {
            Platform::Engine ended;
            old = r.take();
        }
        Platform::Engine next;
        // Taken before the old handle is released, so the next engine holds a block of its own
        // that a stray release would remove.
        auto current = r.take();
        // Disposes the handle and then drops it, so both ways of releasing are tried: the explicit
        // call and the destructor.
        old->Dispose();
        old.reset();
        EXPECT_TRUE(r.held()) << "the old handle reached into the next engine";
        current->Dispose();
        // Shows that the block seen above came from this handle alone, and that releasing in the
        // right engine still works.
        EXPECT_FALSE(r.held());
    }
}

// Compares addresses, not contents, to tell whether two calls gave the same object. The first
// engine stays alive throughout, so its objects still occupy their addresses and a new object
// can't happen to be placed there.
TEST(EngineServices, EachEngineMakesItsOwnAccountManagersAndKeys) {
    Platform::Engine first;
    UserDataManager* manager = &UserDataManager::Get();
    CloudManager* cloud = &CloudManager::Get();
    CloudStoreManager* store = &CloudStoreManager::Get();
    // The key is returned by reference to a stored string, so its address shows which engine's
    // cache it came from.
    const std::string* key = &KeyCache::GetProgressKey("kazu_0001");
    EXPECT_EQ(&UserDataManager::Get(), manager) << "made once per engine";
    {
        Platform::Engine second;
        EXPECT_NE(&UserDataManager::Get(), manager);
        EXPECT_NE(&CloudManager::Get(), cloud);
        EXPECT_NE(&CloudStoreManager::Get(), store);
        EXPECT_NE(&KeyCache::GetProgressKey("kazu_0001"), key);
        // The text is the same in both engines, the id followed by "_progress"; only the stored
        // copy is a different one.
        EXPECT_EQ(KeyCache::GetProgressKey("kazu_0001"), "kazu_0001_progress");
    }
    // Back in the first engine, the same pointers are returned, so the managers were neither
    // replaced nor made anew while the second ran.
    EXPECT_EQ(&UserDataManager::Get(), manager);
    EXPECT_EQ(&CloudManager::Get(), cloud);
    EXPECT_EQ(&CloudStoreManager::Get(), store);
    EXPECT_EQ(&KeyCache::GetProgressKey("kazu_0001"), key);
}

}  // namespace
}  // namespace MyProject
