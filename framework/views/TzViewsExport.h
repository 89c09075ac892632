#pragma once
#include "framework/model/TzModelExport.h"
