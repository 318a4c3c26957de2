#pragma once
// What assistive technology is told about a control: a screen reader's name
// and role for it, whether it is spoken when it appears, and its place in the
// form's table. The screens fill it in as data; every binding reads the same.
#include <span>

#include "runtime/core/value_types.h"

namespace kestrav {

class Control;

enum class AccessRole {
    Decorative,    // not exposed: backgrounds, animation frames, a label another control carries
    Text,          // a picture of words: its name is the words
    Picture,       // a drawing: its name describes it
    Button,        // a picture with a Click handler
    TextBox,       // a text box (read-only when Locked)
    Option,        // an option button
    ColumnHeader,  // a picture heading a column of the form's table
};

struct Accessibility {
    AccessRole role = AccessRole::Decorative;
    Text name;
    bool live = false;  // spoken each time a handler shows it (marks and messages)
    // The place in the form's table: row 0 holds the column headings, rows
    // 1 and on the data; -1 outside the table.
    int row = -1;
    int column = -1;
};

// The form as a whole: the name a window or page gets for assistive
// technology (the visible caption stays as designed), its table's caption, and
// the word before a row's number ("седмица 3").
struct FormAccessibility {
    Text name;
    Text tableName;
    Text rowName;
};

// One row of a screen's table of names.
struct AccessEntry {
    static constexpr int EveryElement = -2;  // index: every element of a control array
    static constexpr int RowOfElement = -2;  // row: the element's index + 1
    const char* control;
    int index;
    Accessibility access;
};

// What a screen reader says for a control: its name, and for a data cell of
// the table also its row ("удължение Δl [mm], седмица 3"); the cells of
// column 0 head their rows and say it themselves.
Text spokenName(const Control& control);

}  // namespace kestrav
