#pragma once

namespace ostrevan {

class BaseUserData;

/// Where the running game finds the player record. It does not own the record, and forgets one that is destroyed.
namespace CurrentUser {

/// Throws while no record is set.
BaseUserData& instance();
void setInstance(BaseUserData& record);
bool isInitialized();

}  // namespace CurrentUser

}  // namespace ostrevan
