#pragma once

#include "platform/native/Native.h"

#include <string>

namespace ostrevan {

/// The device's own screen and browser.
class SystemUi {
public:
    static SystemUi& standIn();
    virtual ~SystemUi() = default;

    /// Hides the system's bars, where it has any.
    virtual void enterImmersiveMode() = 0;
    virtual void openLink(const std::string& url) = 0;
};

/// The device's dialog that lets the player keep a text as a file of their own.
class FileSaveDialog {
public:
    static FileSaveDialog& standIn();
    virtual ~FileSaveDialog() = default;

    /// Offers `content` under the suggested `fileName`. `saved` comes once the player has put it somewhere; a new
    /// offer replaces the one before.
    virtual void offer(const std::string& fileName, const std::string& content) = 0;
    /// Forgets the offer, which then raises nothing.
    virtual void cancel() = 0;

    Signal<> saved;
};

/// The store's dialog that asks for a rating.
class RatingDialog {
public:
    struct Texts {
        std::string title;
        std::string message;
        std::string yes;
        std::string later;
        std::string never;
    };
    /// When the dialog would open by itself.
    struct Schedule {
        int launches = 0;
        int days = 0;
        int events = 0;
    };

    static RatingDialog& standIn();
    virtual ~RatingDialog() = default;

    virtual void create(const std::string& storeId, const Texts& texts, const Schedule& schedule) = 0;
    virtual void show(const Texts& texts) = 0;

    Signal<> laterSelected;
    Signal<> neverSelected;
};

/// Which other apps are on the device.
class InstalledPackages {
public:
    static InstalledPackages& standIn();
    virtual ~InstalledPackages() = default;

    virtual bool contains(const std::string& packageName) const = 0;
};

}  // namespace ostrevan
