#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/text/TextField.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

class Achievement;
class AchievementScreen;
class UserData;

/// One row of the achievements screen: every achievement on one counter of the record, as a star each, and the
/// first one that is not yet reached or not yet paid, with its progress or its button.
class AchievementGroup : public GpuUIObject {
public:
    /// The icon of each counter that the achievements table names.
    static const std::map<std::string, int, std::less<>>& groupIcons();

    AchievementGroup(UserData& userData, std::string groupId, AchievementScreen& screen);

    const std::string& groupId() const { return _groupId; }
    double rowHeight() const { return _bg->height(); }

    /// The first one sets the icon.
    void addAchievement(std::shared_ptr<Achievement> achievement);
    /// By threshold, lowest first.
    void sort();
    /// Picks the achievement to show and redraws the row and its stars.
    void updateCompletion();
    /// Shows the row only near the visible band, given the scrolled content's place.
    void update(double contentY);

    void dispose() override;

private:
    void setup();
    void showCurrent();
    void onCollect();

    UserData& _userData;
    std::string _groupId;
    AchievementScreen& _achievementScreen;
    std::vector<std::shared_ptr<Achievement>> _achievements;
    std::shared_ptr<Achievement> _currentAchievement;

    ImagePtr _bg;
    ImagePtr _icon;
    std::vector<ImagePtr> _stars;
    TextFieldPtr _description;
    TextFieldPtr _progress;
    ImagePtr _progressBG;
    ImagePtr _progressBar;
    SpritePtr _actionButton;
    TextFieldPtr _actionText;
    TextFieldPtr _rewardText;
    ImagePtr _rubyIcon;
};

}  // namespace ostrevan
