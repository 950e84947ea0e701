#pragma once
#include <string>
#include <utility>

namespace MyProject {

// A named failure sent on the message broker; the error manager classifies the message.
class ErrorSignal final {
public:
    // The messages the services send. The error manager's lists name the same constants, so a sender and
    // the dialog it leads to cannot drift apart.
    static constexpr const char* PersistenceDisable = "PersistenceDisableException";
    static constexpr const char* MissingOrInsufficientPermissions = "MissingOrInsufficientPermissionsException";
    static constexpr const char* FailedToGetDocumentsFromServer = "FailedToGetDocumentsFromServerException";
    static constexpr const char* NetworkErrorHasOccurred = "NetworkErrorHasOccurredException";
    // Not listed by the error manager: they open the general dialog.
    static constexpr const char* FailedToReadDocument = "FailedToReadDocumentException";
    static constexpr const char* FailedToWriteDocument = "FailedToWriteDocumentException";
    // A full disk under the local copy; shown as out of space by its "Disk full. Path " text.
    static constexpr const char* DiskFull = "Disk full. Path documents.db";

    explicit ErrorSignal(std::string message) : m_message(std::move(message)) {}
    const std::string& Message() const { return m_message; }

private:
    std::string m_message;
};

}  // namespace MyProject
