/*
 * Declares an abstract service for a social network's session and dialogs. Session changes reach
 * every listener through one signal, while each dialog reports to the callback passed with its own
 * call.
 */
#pragma once

#include "platform/native/Native.h"

#include <string>
#include <vector>

namespace ostrevan {

/// Sign-in, sharing and invitations through a social network.
class SocialNetwork {
public:
    using Callback = std::function<void()>;

    // One type describes every change, so a listener should look at `kind` first; the other fields
    // default to empty.
    struct SessionEvent {
        enum class Kind { Opened, OpenError, OpenDisabled, OpenCancelled, Closed };

        Kind kind = Kind::Closed;
        std::string userId = {};
        std::string expirationDate = {};
        std::vector<std::string> permissions = {};
        std::string error = {};
    };
    struct Share {
        std::string link;
        std::string title;
        std::string caption;
        std::string description;
        std::string picture;
    };

    static SocialNetwork& standIn();
    virtual ~SocialNetwork() = default;

    virtual bool isSupported() const = 0;
    virtual void initialiseApp(const std::string& appId) = 0;
    virtual void openSession(const std::vector<std::string>& permissions, bool allowLoginUi, bool forceNew) = 0;
    virtual bool isSessionOpen() const = 0;
    virtual bool isMessageDialogSupported() const = 0;
    /// The callbacks run when the dialog has closed.
    virtual void openMessageDialog(const Share& share, Callback onClosed) = 0;
    // The callback takes no arguments, so it tells that the dialog has closed but not whether an
    // invitation was sent.
    virtual void openAppInvite(const std::string& appLink, const std::string& previewImage, Callback onClosed) = 0;

    Signal<const SessionEvent&> sessionChanged;
};

}  // namespace ostrevan
