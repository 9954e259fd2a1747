/*
 * Builds a monster's animation clips from four still poses. One function draws the poses of a
 * source file and groups them by monster; the other copies a pose for each frame and gives it a
 * name, a movement and an alpha. The idle clip follows sine waves and loops, while the hit and
 * death clips follow key values spread over their length.
 */
#include "art/Monster.h"

#include "art/Variables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ostrevan::baker {
namespace {

// These values index `monsterPoses`, so both must keep the same order.
enum Pose : size_t { Idle, Blink, Hurt, Defeated };

struct MotionStyle {
    std::string_view name;
    /// Breaths in one idle loop.
    int breaths;
    /// How much taller the monster grows with a breath, and how much of that it loses in width.
    double stretch, narrowing;
    /// How far its top leans, for each unit of height.
    double lean;
    /// How much it gives way to a blow.
    double softness;
};

constexpr std::array motionStyles{
    MotionStyle{"squash", 3, 0.036, 0.8, 0.008, 1.0},
    MotionStyle{"hover", 3, 0.05, 0.15, 0.02, 0.9},
    MotionStyle{"sway", 2, 0.018, 0.6, 0.06, 1.0},
    MotionStyle{"heavy", 2, 0.018, 0.4, 0.006, 0.5},
};

constexpr int idleFrames = 96, hitFrames = 10, deathFrames = 18;
constexpr int firstBlinkFrame = 66, blinkFrames = 4;

constexpr std::array hitSquash{0.1, 0.17, 0.12, -0.02, -0.07, -0.02, 0.02, 0.0};
constexpr std::array hitLean{0.05, 0.12, 0.08, -0.03, -0.03, 0.01, 0.0};
constexpr std::array deathHeight{0.9, 1.1, 1.15, 1.04, 0.7, 0.42, 0.3, 0.34, 0.26, 0.22};
constexpr std::array deathWidth{1.08, 0.93, 0.9, 0.97, 1.14, 1.28, 1.35, 1.32, 1.37, 1.4};
constexpr std::array deathAlpha{1.0, 1.0, 1.0, 1.0, 0.85, 0.45, 0.0};

/// A shear, unlike a rotation, keeps the feet and the shadow on the ground.
Matrix stance(double width, double height, double lean) {
    // The shift grows with the distance from y = 0, where the feet are: at y = -100 a lean of 0.05
    // moves a point 5 to the right.
    return {width, 0, -lean, height, 0, 0};
}

}  // namespace

std::vector<MonsterPoses> drawMonsters(const Studio& studio, const Path& file) {
    std::vector<MonsterPoses> monsters;
    for (size_t pose = 0; pose < monsterPoses.size(); ++pose) {
        auto drawings = studio.draw(file, monsterPoses[pose]);
        // The idle pose comes first and sets the number of monsters. Poses are matched by
        // position, so the other drawings must be as many and in the same order.
        if (pose == Idle) monsters.resize(drawings.size());
        if (drawings.size() != monsters.size()) throw std::runtime_error(file.string() + ": a frame lacks some poses");
        for (size_t i = 0; i < drawings.size(); ++i)
            monsters[i][pose] = std::move(drawings[i]);
    }
    return monsters;
}

std::vector<Drawing> animateMonster(const MonsterPoses& poses) {
    const auto style = std::ranges::find(motionStyles, poses[Idle].motion, &MotionStyle::name);
    if (style == motionStyles.end())
        throw std::runtime_error(fmt::format("{}: unknown motion \"{}\"", poses[Idle].name, poses[Idle].motion));

    std::vector<Drawing> frames;
    const auto add = [&](const char* clip, int index, Pose pose, Matrix movement, double alpha) {
        Drawing& frame = frames.emplace_back(poses[pose]);
        frame.name = fmt::format("{}_{:04}", clip, index);
        frame.movement = movement;
        frame.alpha = alpha;
    };
    for (int i = 0; i < idleFrames; ++i) {
        // Divides by the full frame count, so that the frame after the last would equal the first
        // and the loop closes without a repeat. Whole numbers of breaths are needed for the same
        // reason.
        const double phase = 2 * std::numbers::pi * i / idleFrames;
        const double stretch = style->stretch * std::sin(phase * style->breaths);
        const bool blinking = i >= firstBlinkFrame && i < firstBlinkFrame + blinkFrames;
        add("idle_2", i, blinking ? Blink : Idle,
            stance(1 - stretch * style->narrowing, 1 + stretch, style->lean * std::sin(phase)), 1);
    }
    for (int i = 0; i < hitFrames; ++i) {
        // This clip does not loop, so progress reaches 1 on its last frame.
        const double progress = double(i) / (hitFrames - 1);
        // Softness scales the blow: a key of 0.17 at softness 0.5 gives 0.085, so the height is
        // 0.915 and the width 1.068.
        const double squash = style->softness * throughKeys(progress, hitSquash);
        add("dmg_2", i, Hurt, stance(1 + squash * 0.8, 1 - squash, style->softness * throughKeys(progress, hitLean)),
            1);
    }
    for (int i = 0; i < deathFrames; ++i) {
        const double progress = double(i) / (deathFrames - 1);
        add("ded_2", i, Defeated, stance(throughKeys(progress, deathWidth), throughKeys(progress, deathHeight), 0),
            throughKeys(progress, deathAlpha));
    }
    return frames;
}

}  // namespace ostrevan::baker
