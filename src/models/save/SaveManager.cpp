/*
 * Owns the one live record and moves it between memory and a local slot, where it lies as JSON
 * text under a single key. `loadData` and `newUser` both end in `makeLive`, which replaces the
 * object, so a pointer taken from `userData` earlier is dead afterwards; `reset` changes the same
 * object in place. Every write goes through `writeSlot`, which refuses as long as an unreadable
 * save still occupies the slot.
 */
#include "models/save/SaveManager.h"

#include "core/text/Translate.h"
#include "models/UserData.h"
#include "models/save/Resets.h"
#include "platform/io/LocalStore.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

// Reading and writing share these two names, so changing either leaves the saves already on a
// device unfound.
constexpr const char* SLOT_NAME = "OstrevanSO";
constexpr const char* SLOT_KEY = "json";

struct SaveState {
    std::unique_ptr<UserData> live;
    // Stays set once the save has been moved aside, so that `loadNotice` can still tell the
    // player; the flag below is cleared as soon as the move succeeds.
    bool foundDamagedSave = false;
    bool slotHoldsDamagedSave = false;  // it could not be moved aside yet, so nothing may be written over it
    Signal<> saved;
};

SaveState& state() {
    return singleton<SaveState>();
}

/// Whether the slot may be written now.
bool clearSlotOfDamagedSave() {
    // Called before each write, so a move that failed is tried again at the next save. Until it
    // succeeds, nothing is written.
    if (!state().slotHoldsDamagedSave) return true;
    try {
        logWarning("SaveManager: the unreadable save is kept as {}", StoreSlot(SLOT_NAME).setAside());
        state().slotHoldsDamagedSave = false;
    } catch (const std::exception& error) {
        logError("SaveManager: the unreadable save cannot be moved aside: {}", error.what());
    }
    return !state().slotHoldsDamagedSave;
}

bool writeSlot(Json value) {
    return clearSlotOfDamagedSave() && StoreSlot(SLOT_NAME).write(Json::object({{SLOT_KEY, std::move(value)}}));
}

/// Null when no player is saved, or the one who is cannot be read.
std::unique_ptr<UserData> readSlot() {
    try {
        const Json slot = StoreSlot(SLOT_NAME).read();
        const Json& text = member(slot, SLOT_KEY);
        // A null text is what `reset` leaves for a new player: no damage, just nobody saved.
        if (text.is_null()) return nullptr;
        if (!text.is_string()) throw JsonError("The slot holds no text");
        return SaveManager::readRecord(text.get_ref<const std::string&>());
    } catch (const std::exception& error) {
        logError("SaveManager: the save cannot be read: {}", error.what());
        // Both flags must be set before the call below, which returns at once when the slot is not
        // marked as damaged.
        state().foundDamagedSave = state().slotHoldsDamagedSave = true;
        clearSlotOfDamagedSave();
        return nullptr;
    }
}

void makeLive(std::unique_ptr<UserData> record, const SaveManager::Callback& onLoaded) {
    state().live = record ? std::move(record) : std::make_unique<UserData>();
    // Called last, so that the callback already finds the new record through `userData`.
    if (onLoaded) onLoaded();
}

UserData& liveRecord() {
    if (!state().live) throw GameError("No player record is loaded");
    return *state().live;
}

}  // namespace

UserData* SaveManager::userData() {
    return state().live.get();
}

void SaveManager::loadData(const Callback& onLoaded) {
    makeLive(readSlot(), onLoaded);
}

void SaveManager::newUser(const Callback& onLoaded) {
    makeLive(nullptr, onLoaded);
}

void SaveManager::checkVersion(const Json&, const Callback&, const Callback&, const Callback&,
                               const Callback& onNewUser) {
    newUser(onNewUser);
}

std::string SaveManager::loadNotice() {
    if (!state().foundDamagedSave) return {};
    return _(
        "Your saved game could not be read, so a new one has begun. The damaged save has been kept on this device.");
}

bool SaveManager::save() {
    UserData* user = userData();
    if (!user) return false;
    user->getUniqueId();
    user->getPasswordHash();
    // Whatever changes the record has to happen before `toJson`, or the saved text would lack it.
    user->updatePrevLoginTime();
    const bool isWritten = writeSlot(user->toJson());
    saved().emit();  // a copy in the cloud is worth all the more when the device has none
    return isWritten;
}

Signal<>& SaveManager::saved() {
    return state().saved;
}

std::string SaveManager::getUserDataAsString() {
    return liveRecord().toJson();
}

std::unique_ptr<UserData> SaveManager::readRecord(std::string_view json) {
    // Works on a record of its own, so a text that throws halfway leaves the live player
    // untouched.
    auto record = std::make_unique<UserData>();
    record->fromSavedText(json);
    record->versionData();
    return record;
}

void SaveManager::reset(bool ascend, bool transcend) {
    UserData& user = liveRecord();
    // With both flags set, transcending wins.
    if (transcend) {
        resets::transcend(user);
    } else if (ascend) {
        resets::ascend(user);
    } else {
        resets::startOver(user);
        // Without this the old player would return if the game closed before the next save. The
        // other two resets leave the slot alone, so until then it still holds the player from
        // before.
        writeSlot(nullptr);
    }
    user.goldModified = true;
    user.attributes().recalculate();
    user.needsActionBarUpdate = true;
}

}  // namespace ostrevan
