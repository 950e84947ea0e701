/*
 * Runs a local account service for tests against a temp folder, with time and mail under the
 * test's control. A test starts a task on the service and hands it to a helper that steps the
 * engine until it ends, yielding a value or an error kind. Mails are read back as files from the
 * outbox folder, which is where tokens for follow-up calls come from. Restarting swaps the service
 * but keeps folder, engine and clock.
 */
#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Core/Engine.h"
#include "CloudTestSupport.h"

namespace CloudTest {

// Mail words that show which template wrote a mail and where the link went.
class PlainMailTemplates final : public Platform::Cloud::IAccountMailTemplates {
public:
    Text VerifyEmail(const std::string& link) const override { return {"Check the address", "Check at " + link + " today."}; }
    Text ResetPassword(const std::string& link) const override { return {"New password", "Reset at " + link + " soon."}; }
};

// An account service on a temp folder with a hand-driven clock and the cheapest password hash.
class AuthFixture : public ::testing::Test {
protected:
    AuthFixture() { Restart(); }

    void Restart(Platform::Cloud::PasswordHashCost cost = Platform::Cloud::PasswordHashCost::Minimum()) {
        // The old service is destroyed first; assignment alone would build the new one while the
        // old still had the folder.
        m_auth.reset();
        m_auth = std::make_unique<Platform::Cloud::LocalAuthService>(MakeSettings(cost));
    }

    Platform::Cloud::LocalAuthService::Settings MakeSettings(Platform::Cloud::PasswordHashCost cost) {
        Platform::Cloud::LocalAuthService::Settings s;
        s.dataFolder = m_folder.Path();
        s.mailTemplates = std::make_shared<PlainMailTemplates>();
        s.hashCost = cost;
        // Read through this at each call, so Advance also moves time for a service already built.
        s.clock = [this] { return m_now; };
        return s;
    }

    template <class T>
    T Run(Platform::Task<T>&& task) {
        return StepUntilDone(m_engine, std::move(task));
    }
    template <class T>
    std::optional<Platform::Cloud::ErrorKind> Fails(Platform::Task<T>&& task) {
        // The result is dropped because FailureKind itself reports a task that is still running.
        m_engine.RunUntil([&] { return task.IsCompleted(); }, 50'000'000);
        return FailureKind(task);
    }

    std::vector<std::filesystem::path> Outbox() const {
        std::vector<std::filesystem::path> files;
        auto dir = m_folder.Path() / "outbox";
        // directory_iterator throws on a missing folder, so no outbox counts as no mail.
        if (!std::filesystem::exists(dir)) return files;
        for (const auto& e : std::filesystem::directory_iterator(dir)) files.push_back(e.path());
        // Directory order is unspecified; LastToken keeps the last match, so names must sort by
        // age.
        std::sort(files.begin(), files.end());
        return files;
    }
    // The token in the link of the newest mail of that kind.
    std::string LastToken(const std::string& kind) const {
        std::string found;
        for (const auto& f : Outbox()) {
            if (f.filename().string().find(kind) == std::string::npos) continue;
            std::string text = ReadFile(f);
            auto at = text.find("token=");
            // Skips the 6 characters of "token=" and stops at the blank the templates put after
            // the link: with "token=" at 10 and the blank at 19, the length is 19 - 10 - 6 = 3.
            if (at != std::string::npos) found = text.substr(at + 6, text.find_first_of(" \r\n", at) - at - 6);
        }
        return found;
    }

    void Advance(std::chrono::seconds s) { m_now += s; }

    // Declared before m_auth, as are the engine and clock, so they outlive the service that uses
    // them.
    TempFolder m_folder;
    Platform::Engine m_engine;
    std::chrono::system_clock::time_point m_now = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    std::unique_ptr<Platform::Cloud::LocalAuthService> m_auth;
};

}  // namespace CloudTest
