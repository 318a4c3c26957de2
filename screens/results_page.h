#pragma once
// The results page for the lab report: the diagram screen's values as a
// one-page drawing (student number, date, stress, initial length, the table
// of the ten readings and the creep diagram with titled axes). The same
// description is painted as a PDF or printed on the desktop and drawn as SVG
// in the browser.
#include <array>
#include <optional>
#include <string>

#include "runtime/core/application.h"
#include "runtime/core/page_drawing.h"

namespace kestrav {

// What the diagram screen shows, as UTF-8 texts without their leading blanks.
struct Results {
    std::string number, stress, initialLength, date;
    std::array<std::string, 10> hours, elongations, strains;
    std::string axisTop;  // the strain axis's top label (60 or 120)
};

// Reads the diagram screen's boxes; nullopt while it has not filled them.
std::optional<Results> ReadResults(Application& app, std::string date);

page::Drawing ResultsPage(const Results& results);

// Where a strain (percent) at a time (hours) is plotted on the page, for the
// page's tests and for anything that marks the diagram.
page::Point DiagramPoint(const Results& results, double hours, double strain);

}  // namespace kestrav
