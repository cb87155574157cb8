#include "shell/loop/gamepad_input.hpp"

namespace wayfarrow::runner {

std::optional<Key> GamepadInput::apply(const ui::InputPoll& input, std::optional<Key> taken,
                                       GameController& controller, PadClock::time_point now) {
  if (input.stick_y) stick_position_ = *input.stick_y;
  // The stick is followed every frame, so that its repeats keep time.
  const std::optional<Key> step = stick_.update(stick_position_, now);
  if (input.stick_x) stick_x_position_ = *input.stick_x;
  // Across, the same steps stand for Left (pushed left) and Right.
  std::optional<Key> step_across = stick_x_.update(stick_x_position_, now);
  if (step_across) step_across = *step_across == Key::UP ? Key::LEFT : Key::RIGHT;
  if (taken) return taken;
  if (input.pad_button) {
    const PadButton button = *input.pad_button;
    if (button != PadButton::BACK) return key_for_pad_button(button, controller.mode());
    if (!back_quits_in(controller.mode())) return std::nullopt;
    if (back_.press(now)) return Key::Q;
    controller.event_log().add_to_log("Press Back again to quit.", ui::LogCategory::INFO);
    return std::nullopt;
  }
  return step ? step : step_across;
}

}  // namespace wayfarrow::runner
