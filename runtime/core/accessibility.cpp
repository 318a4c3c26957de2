#include "runtime/core/accessibility.h"

#include <string>

#include "runtime/core/form.h"

namespace kestrav {

Text spokenName(const Control& control) {
    const Accessibility& a = control.access;
    const Text& rowName = control.form().access().rowName;
    // Column 0 heads its row (the week's button or number): it says the row itself.
    if (a.row < 1 || a.column == 0 || rowName.empty() || a.role == AccessRole::ColumnHeader) return a.name;
    const std::string row = std::to_string(a.row);
    return a.name + u", " + rowName + u" " + Text(row.begin(), row.end());
}

}  // namespace kestrav
