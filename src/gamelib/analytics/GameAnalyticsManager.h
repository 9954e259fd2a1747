#pragma once

namespace ostrevan {

class UserData;

/// Reports the pace of play to the design analytics service. Nothing is sent before `init`.
class GameAnalyticsManager {
public:
    static GameAnalyticsManager& instance();

    void init(const UserData& userData);
    /// After the ascension has run.
    void ascend() const;
    /// Reports the hours that it took to reach zone 2 and every fifth zone up to 300.
    void newHighestZone(int zone) const;

private:
    const UserData* _userData = nullptr;
};

}  // namespace ostrevan
