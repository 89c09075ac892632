#pragma once
#define TZCOMM_API __attribute__((visibility("default")))
