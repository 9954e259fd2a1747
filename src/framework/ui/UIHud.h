#pragma once

#include "framework/ui/UIObject.h"

namespace ostrevan {

/// Shows "label : value".
class UICounter : public UIObject {
public:
    UICounter();

    const std::string& text() const { return _field->text(); }
    void setLabel(std::string label);
    void setValue(double value);
    void update();

private:
    TextFieldPtr _field;
    std::string _label = "label";
    std::string _value = "0";
};

/// The plainest head-up display: a score and a count of lives.
class UIHud : public UIObject {
public:
    UIHud();

    void setScoreCounter(std::shared_ptr<UICounter> counter);
    void setLivesCounter(std::shared_ptr<UICounter> counter);
    /// Each does nothing before its counter is set.
    void updateScore(int score);
    void updateLives(int lives);

private:
    std::shared_ptr<UICounter> _scoreCounter;
    std::shared_ptr<UICounter> _livesCounter;
};

}  // namespace ostrevan
