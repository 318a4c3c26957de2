#pragma once
// The user's decimal and group separators, from the system locale.
#include <QLocale>

#include "runtime/core/regional_settings.h"

namespace kestrav::qt {

RegionalSettings regionalSettingsOf(const QLocale& locale);

}  // namespace kestrav::qt
