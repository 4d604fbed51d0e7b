// The platform reaching up into the text helpers: must not compile.
#include "text/text_util.h"
