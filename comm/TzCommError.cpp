#include "comm/TzCommError.h"
