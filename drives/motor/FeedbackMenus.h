#pragma once
// The context menus of the motor and encoder pages: the "Motor" pop-up (sub-menu 6) and the
// "Encoders" pop-up (sub-menu 9) of the VexaAB and VexaAD page menus.

void RegisterFeedbackMenus();
