#include "runtime/qt/regional_locale.h"

namespace kestrav::qt {

namespace {
// A separator is one code unit; a locale that spells it longer keeps the default.
char16_t single(const QString& separator, char16_t fallback) {
    return separator.size() == 1 ? char16_t(separator.at(0).unicode()) : fallback;
}
}  // namespace

RegionalSettings regionalSettingsOf(const QLocale& locale) {
    RegionalSettings settings;
    settings.decimalSeparator = single(locale.decimalPoint(), settings.decimalSeparator);
    settings.groupSeparator = single(locale.groupSeparator(), settings.groupSeparator);
    return settings;
}

}  // namespace kestrav::qt
