/*
 * Builds a counter as one text field and a head-up display that can hold two of them. Each setter
 * of a counter stores its part as text and redraws the whole line through `update`, so a new
 * counter reads "label : 0" at once.
 */
#include "framework/ui/UIHud.h"

#include "platform/runtime/NumberText.h"

namespace ostrevan {

UICounter::UICounter() {
    // The clip has to be there first, because the text field is added to it.
    setDisplay(std::make_shared<Clip>());
    _field = _display->add<TextField>(100, 100);
    update();
}

void UICounter::setLabel(std::string label) {
    _label = std::move(label);
    update();
}

void UICounter::setValue(double value) {
    _value = numberToText(value);
    update();
}

void UICounter::update() {
    _field->setText(_label + " : " + _value);
}

UIHud::UIHud() {
    setDisplay(std::make_shared<Clip>());
}

void UIHud::setScoreCounter(std::shared_ptr<UICounter> counter) {
    _scoreCounter = std::move(counter);
    _display->addChild(_scoreCounter->display());
}

void UIHud::setLivesCounter(std::shared_ptr<UICounter> counter) {
    _livesCounter = std::move(counter);
    _display->addChild(_livesCounter->display());
}

void UIHud::updateScore(int score) {
    if (_scoreCounter) _scoreCounter->setValue(score);
}

void UIHud::updateLives(int lives) {
    if (_livesCounter) _livesCounter->setValue(lives);
}

}  // namespace ostrevan
