#pragma once

#include "core/net/DataLoader.h"

namespace ostrevan {

class Game;

/// Keeps a copy of the record on the backend, under the player's games-service identity, so that a lost phone does
/// not lose the game. Of two copies the one with more play behind it wins. Failures are only logged.
class CloudManager {
public:
    static constexpr double UPLOAD_INTERVAL = 120'000;

    static CloudManager& instance();

    /// From now on every local save is followed by `save`.
    void init(Game& game);
    /// Downloads the cloud copy, and adopts it if its activity count is the higher.
    void loadAndCheck();
    /// Uploads the record and posts the scores of a player who is signed in, at most once an interval.
    /// While a download has not been answered, only `force` uploads: otherwise it is tried again.
    void save(bool force = false);

private:
    void onLoaded();
    void adopt(const std::string& savedText) const;
    void upload();
    void submitScores() const;

    Game* _game = nullptr;
    double _prevSaveTimestamp = 0;   // of the last upload that completed
    bool _awaitsComparison = false;  // a download was asked for and has not been answered
    DataLoader _download;
    DataLoader _upload;
    Connection _onLocalSave;
};

}  // namespace ostrevan
