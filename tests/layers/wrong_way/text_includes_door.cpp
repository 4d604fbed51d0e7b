// The text helpers reaching up into the door: must not compile.
#include "door/output.h"
