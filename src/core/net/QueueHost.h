#pragma once

#include "platform/io/Http.h"

namespace ostrevan {

/// What the server queues need of the game that starts them, which must outlive their use.
class QueueHost {
public:
    virtual ~QueueHost() = default;

    /// Without a server the queues only pretend to send.
    virtual bool webServerExists() = 0;
    /// The server knows a newer revision than the record's.
    virtual void forceNewVersionReload() = 0;
    /// `fields` with whatever else the server needs to know who is asking.
    virtual FormFields getAuthParams(FormFields fields) = 0;
};

}  // namespace ostrevan
