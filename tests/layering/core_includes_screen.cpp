// Must not compile: the runtime core sees no screen.
#include "screens/Form1.h"
