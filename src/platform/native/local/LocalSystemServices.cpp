/*
 * Stands in for system dialogs, sharing, file saving, installed packages and the web portal. Calls
 * that would show something open a `SystemScreen` sheet or write to the log, and those that expect
 * an answer get a fixed one, such as a guest user or an ad that is unavailable. Saving a file is
 * the exception, as it does real work: the content lands in the data folder. Replies of the social
 * network and the portal go through an outbox.
 */
#include "platform/io/Files.h"
#include "platform/native/Portal.h"
#include "platform/native/SocialNetwork.h"
#include "platform/native/SystemServices.h"
#include "platform/native/local/Outbox.h"
#include "platform/native/local/SystemScreen.h"
#include "platform/runtime/Log.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/text/TextField.h"

// The stand-ins that do no more than show that the call has arrived.

namespace ostrevan {

namespace {

/// A dialog of texts and buttons. Its `later` and `never` are there only if they are given a label.
void showDialog(const RatingDialog::Texts& texts, SystemScreen::Callback onClosed = {}) {
    // The label of `later` alone decides this value; `showLink` leaves it empty and so asks for a
    // sheet without choices.
    const ClipPtr sheet = Layout::create("SystemDialog", {{"choices", texts.later.empty() ? "0" : "1"}});
    // The pairs refer to the strings in `texts` and do not copy them, which is fine as the array
    // ends with this call.
    const std::pair<const char*, const std::string&> labels[] = {{"title", texts.title},
                                                                 {"message", texts.message},
                                                                 {"yes.textField", texts.yes},
                                                                 {"later.textField", texts.later},
                                                                 {"never.textField", texts.never}};
    for (const auto& [path, text] : labels)
        if (const TextFieldPtr field = sheet->find<TextField>(path)) field->setText(text);
    SystemScreen::instance().show(sheet, std::move(onClosed));
    // Comes after `show`, as does each choice a caller adds once this returns. "yes" has no
    // callback of its own.
    SystemScreen::instance().addChoice("yes");
}

// An empty link is replaced by a sentence saying so, so the dialog never comes up without a
// message.
void showLink(std::string title, const std::string& link, SystemScreen::Callback onClosed) {
    showDialog({std::move(title), link.empty() ? SystemScreen::_("There is no link to share on this device.") : link,
                SystemScreen::_("OK"), "", ""},
               std::move(onClosed));
}

class LocalSystemUi : public SystemUi {
    void enterImmersiveMode() override { logDebug("SystemUi: immersive mode"); }
    void openLink(const std::string& url) override { logDebug("SystemUi: open {}", url); }
};

/// Keeps the file in the data folder, under the last part of its suggested name, at the loop's next turn.
class LocalFileSaveDialog : public FileSaveDialog {
    void offer(const std::string& fileName, const std::string& content) override {
        // Comes before the name is checked, so a new offer drops the waiting one even if its own
        // name is of no use.
        cancel();
        // "exports/save.txt" gives "save.txt". Without a slash the search gives `npos`, and adding
        // 1 wraps to 0, which keeps the whole name.
        const std::string name = fileName.substr(fileName.find_last_of('/') + 1);
        // A name ending in a slash leaves nothing, and the two dot names are folders; neither can
        // be a file, so nothing is saved or signalled.
        if (name.empty() || name == "." || name == "..") return;
        // Path and content are copied into the call, since the caller's strings may be gone by the
        // time it runs.
        _pending = Runtime::current().post([this, path = Runtime::current().dataDir() + "/" + name, content] {
            try {
                writeFileAtomically(path, content);
                logDebug("FileSaveDialog: kept {}", path);
                // Reached only if the write went through; a failure is logged and gives no signal.
                saved.emit();
            } catch (const std::exception& error) {
                logWarning("FileSaveDialog: {}", error.what());
            }
        });
    }
    void cancel() override { _pending.cancel(); }

    // Holds at most one save that has yet to run.
    ScheduledCall _pending;
};

class LocalRatingDialog : public RatingDialog {
    // Nothing is kept from here: `show` brings its own texts, and no schedule is followed.
    void create(const std::string& /*storeId*/, const Texts&, const Schedule&) override {}
    void show(const Texts& texts) override {
        showDialog(texts);
        // Only these two answers are signalled; "yes" passes without a signal.
        SystemScreen::instance().addChoice("later", [this] { laterSelected.emit(); });
        SystemScreen::instance().addChoice("never", [this] { neverSelected.emit(); });
    }
};

class LocalInstalledPackages : public InstalledPackages {
    // Each package counts as absent, and the log shows which one was asked for.
    bool contains(const std::string& packageName) const override {
        logDebug("InstalledPackages: no {}", packageName);
        return false;
    }
};

class LocalSocialNetwork : public SocialNetwork {
    bool isSupported() const override { return true; }
    void initialiseApp(const std::string& /*appId*/) override {}
    void openSession(const std::vector<std::string>&, bool, bool) override {
        // The session never opens, which agrees with `isSessionOpen`; the event lets a caller that
        // waits for the outcome go on.
        _outbox.raise(sessionChanged, SessionEvent{.kind = SessionEvent::Kind::OpenDisabled});
    }
    bool isSessionOpen() const override { return false; }
    bool isMessageDialogSupported() const override { return true; }
    void openMessageDialog(const Share& share, Callback onClosed) override {
        // The link is shown as text, and `onClosed` is handed to the screen together with the
        // sheet.
        showLink(SystemScreen::_("Share"), share.link, std::move(onClosed));
    }
    void openAppInvite(const std::string& appLink, const std::string& /*previewImage*/, Callback onClosed) override {
        showLink(SystemScreen::_("Invite Friends"), appLink, std::move(onClosed));
    }

    Outbox _outbox;
};

/// A portal with one guest and no ads. It fetches nothing.
class LocalPortal : public Portal {
    std::optional<std::string> pageParameter(const std::string&) const override { return std::nullopt; }
    void load(const std::string& /*location*/) override { _outbox.raise(loaded); }
    void connect() override { logDebug("Portal: connected"); }
    void submitStat(const std::string& name, double value) override { logDebug("Portal: {} is {}", name, value); }
    std::string userId() const override { return "0"; }
    std::string username() const override { return "Guest"; }
    std::string gameAuthToken() const override { return {}; }
    bool isGuest() const override { return true; }
    void showSignInBox() override { logDebug("Portal: sign-in box"); }
    // Answers with `Unavailable`, and a show asked for regardless ends in `Abandoned`, so both
    // calls get a notice.
    void initializeIncentivizedAds() override { _outbox.raise(adNotice, AdNotice::Unavailable); }
    void showIncentivizedAd() override { _outbox.raise(adNotice, AdNotice::Abandoned); }

    Outbox _outbox;
};

}  // namespace

SystemUi& SystemUi::standIn() {
    return singleton<LocalSystemUi>();
}

FileSaveDialog& FileSaveDialog::standIn() {
    return singleton<LocalFileSaveDialog>();
}

RatingDialog& RatingDialog::standIn() {
    return singleton<LocalRatingDialog>();
}

InstalledPackages& InstalledPackages::standIn() {
    return singleton<LocalInstalledPackages>();
}

SocialNetwork& SocialNetwork::standIn() {
    return singleton<LocalSocialNetwork>();
}

Portal& Portal::standIn() {
    return singleton<LocalPortal>();
}

}  // namespace ostrevan
