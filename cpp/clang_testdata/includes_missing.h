// A header that includes one that is not there.
#pragma once
#include "not_there.h"

struct Present {
  int value;
};
