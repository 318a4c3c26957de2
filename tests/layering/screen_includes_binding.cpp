// Must not compile: a screen sees neither the Qt binding nor Qt.
#include "runtime/qt/qt_binding.h"
