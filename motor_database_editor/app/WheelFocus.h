#pragma once
// The desktop's rule for the mouse wheel over a choice or a number box: the field takes the
// wheel only while it has the focus. Over any other such field the wheel goes on to what
// holds it (the scroll area of a window fitted to a small screen), and the field neither
// changes nor takes the focus, so nothing is stored.

namespace kandor::WheelFocus {

// Applies the rule to every window of the application from now on; a second call does nothing.
void Install();

} // namespace kandor::WheelFocus
