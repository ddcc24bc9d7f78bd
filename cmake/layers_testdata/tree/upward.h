// A header of the bottom layers that includes one of the top: the check must refuse it.
#include "session/header_session.h"
