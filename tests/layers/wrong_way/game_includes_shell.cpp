// The game reaching up into the shell: must not compile.
#include "shell/call.h"
