// What the Team Form's assistant says and points at, step by step.
#pragma once

#include <array>

namespace volley {

struct AssistantStep {
    /// How each pass draws the eye.
    enum class Effect { Blink, FocusAndBlink, Switcher, None };

    const char* text;
    const char* blinking = "";   ///< The names of the controls, parted by blanks.
    const char* focus = nullptr; ///< The control that the step asks for; without one, Next keeps the focus.
    Effect effect = Effect::Blink;
};

constexpr int AssistantStepCount = 29;

/// After the last step the assistant goes on here, with the next player.
constexpr int AddPlayerStep = 19;

extern const std::array<AssistantStep, AssistantStepCount> AssistantSteps;

} // namespace volley
