#pragma once
// The context menus of the motor and encoder pages: the "Motor" pop-up (sub-menu 6) and the
// "Encoders" pop-up (sub-menu 9) of the VexaAB and VexaAD page menus, and the "Motor"
// pop-ups of the Fenn (251/9, SERCOS 301/2) and Galt (250/23) motor pages.

void RegisterFeedbackMenus();
