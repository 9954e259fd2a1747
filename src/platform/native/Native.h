#pragma once

#include "platform/runtime/Runtime.h"

#include <memory>

// What a phone offers and a desktop lacks. Each service is a small interface whose outcomes are signals, raised from
// the event loop and never inside the call that asked for them. Each has a stand-in under `local/`, which talks to
// no other host.

namespace ostrevan {

template <class Service>
struct InstalledNative {
    std::shared_ptr<Service> service;
};

/// The device's `Service`: the one installed, else its local stand-in.
template <class Service>
Service& native() {
    const std::shared_ptr<Service>& installed = singleton<InstalledNative<Service>>().service;
    return installed ? *installed : Service::standIn();
}

/// For a port to a phone, and for tests. It must come before the service is first used.
template <class Service>
void installNative(std::shared_ptr<Service> service) {
    singleton<InstalledNative<Service>>().service = std::move(service);
}

}  // namespace ostrevan
