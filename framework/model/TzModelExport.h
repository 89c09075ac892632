#pragma once
// Symbol visibility of the TzTools libraries (default visibility on this platform).
#define TZTOOLS_API __attribute__((visibility("default")))
