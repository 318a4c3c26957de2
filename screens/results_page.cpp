/*
 * Builds the printable results page from the diagram screen's boxes. ReadResults copies the texts
 * of Form8's boxes, cleaned by pageText, into a Results, and gives nothing until the axis labels
 * have been written. ResultsPage then adds a heading, the ten-row table, the creep diagram and a
 * footer to one page::Drawing measured in millimetres. DiagramPoint is the single mapping from
 * hours and percent to page coordinates, used for ticks, points and outside callers; it scales
 * strain by the screen's own top axis label so the page diagram matches the screen's.
 */
#include "screens/results_page.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/conversions.h"
#include "runtime/core/utf8.h"

namespace kestrav {

namespace {

// Any box can be typed into, so each text is kept short and printable: the
// page's layout holds whatever the boxes hold.
constexpr std::size_t LongestText = 24;

// A box's text for the page: blanks trimmed, control characters dropped, an
// unpaired surrogate shown as U+FFFD, at most LongestText characters.
std::string pageText(const Text& text) {
    // Leading blanks are skipped while out is empty, control characters and DEL always; the
    // callback returns false once 24 characters are kept, and trailing blanks are trimmed
    // afterwards, so "  ab  " becomes "ab".
    std::string out;
    std::size_t characters = 0;
    forEachCharacter(text, [&](char32_t c) {
        if (characters >= LongestText) return false;
        if (c < 0x20 || c == 0x7F || (c == ' ' && out.empty())) return true;
        appendUtf8(out, c);
        ++characters;
        return true;
    });
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string boxText(Application& app, const char* name, int index = -1) {
    // A missing control, or one that is not a text box, reads as empty text instead of failing.
    const Control* c = app.formNamed("Form8").find(name, index);
    return c && c->kind() == ControlKind::TextBox ? pageText(static_cast<const TextBox*>(c)->Text) : std::string();
}

// A number as the screen writes it ('.' before decimals, whatever the locale).
std::optional<double> numberIn(const std::string& shown) {
    // Empty text and non-finite values give nullopt, which callers treat as no value.
    if (shown.empty()) return std::nullopt;
    const double value = ParseNumber(Text(shown.begin(), shown.end()));
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// The page's frame, in millimetres.
constexpr double Margin = 20;
constexpr double PageWidth = 210;
constexpr double RowHeight = 6.2;
constexpr double TableTop = 76;
// Column edges: four columns 16, 30, 38 and 38 mm wide, running from 20 to 142 mm.
constexpr double TableColumns[5] = {Margin, Margin + 16, Margin + 46, Margin + 84, Margin + 122};
// The diagram's plot area and its time scale (0 to 1600 h, ticks every 200 h).
constexpr double PlotLeft = 38, PlotRight = 186, PlotTop = 170, PlotBottom = 262;
constexpr double HoursSpan = 1600, HoursTick = 200;
constexpr page::Rgb CurveColour = 0x1F3A93;
constexpr page::Rgb HeaderFill = 0xE4E9F2;

// The top label's number sets the strain span; a missing, zero or negative label falls back to 60.
double strainSpan(const Results& results) {
    const auto top = numberIn(results.axisTop);
    return top && *top > 0 ? *top : 60;
}

// Rounded to the nearest whole number, so a span of 50 labels its ticks 8, 17, 25, and so on.
std::string numberText(double value) {
    const long whole = std::lround(value);
    return std::to_string(whole);
}

void addText(page::Drawing& d, double x, double y, std::string text, double size = 10, bool bold = false,
             page::Align align = page::Align::Left) {
    d.texts.push_back({{x, y}, size, bold, align, std::move(text), page::Black});
}

void addHeading(page::Drawing& d, const Results& r) {
    addText(d, PageWidth / 2, 30, "Изпитване на пълзене при едноосов опън", 16, true, page::Align::Centre);
    addText(d, PageWidth / 2, 38, "Виртуално изпитване: резултати", 11, false, page::Align::Centre);
    d.lines.push_back({{Margin, 43}, {PageWidth - Margin, 43}, 0.4, page::Black});
    addText(d, Margin, 53, "Факултетен номер:", 11);
    addText(d, Margin + 42, 53, r.number, 11, true);
    addText(d, 120, 53, "Дата:", 11);
    addText(d, 134, 53, r.date, 11, true);
    addText(d, Margin, 61, "Напрежение σ:", 11);
    addText(d, Margin + 42, 61, r.stress, 11, true);
    addText(d, 120, 61, "Начална дължина l₀:", 11);
    addText(d, 166, 61, r.initialLength, 11, true);
}

void addTable(page::Drawing& d, const Results& r) {
    addText(d, Margin, TableTop - 4, "Експериментални резултати", 12, true);
    const char* headings[4] = {"№", "t, h", "Δl, mm", "ε, %"};
    const double width = TableColumns[4] - TableColumns[0];
    // The header is the only filled band; data rows are outlined only by the rules drawn after
    // them.
    d.rectangles.push_back({{Margin, TableTop}, width, RowHeight, 0, HeaderFill, page::Black});
    for (int column = 0; column < 4; ++column)
        addText(d, (TableColumns[column] + TableColumns[column + 1]) / 2, TableTop + RowHeight - 1.8,
                headings[column], 10, true, page::Align::Centre);
    for (int row = 0; row < 10; ++row) {
        // Row r's baseline lies in band r + 2 below TableTop, since band 1 is the header: row 0
        // sits at 76 + 12.4 − 1.8 = 86.6 mm.
        const double baseline = TableTop + RowHeight * (row + 2) - 1.8;
        const std::string cells[4] = {std::to_string(row + 1), r.hours[std::size_t(row)],
                                      r.elongations[std::size_t(row)], r.strains[std::size_t(row)]};
        for (int column = 0; column < 4; ++column)
            addText(d, (TableColumns[column] + TableColumns[column + 1]) / 2, baseline, cells[column], 10, false,
                    page::Align::Centre);
    }
    const double bottom = TableTop + RowHeight * 11;
    // Twelve horizontal rules: 0 and 1 bound the header and 11 closes the table, drawn heavier;
    // the rest are 0.15 mm.
    for (int k = 0; k <= 11; ++k)
        d.lines.push_back({{Margin, TableTop + RowHeight * k}, {TableColumns[4], TableTop + RowHeight * k},
                           k <= 1 || k == 11 ? 0.4 : 0.15, page::Black});
    // One vertical rule at each of the five column edges.
    for (double x : TableColumns) d.lines.push_back({{x, TableTop}, {x, bottom}, 0.3, page::Black});
}

void addDiagram(page::Drawing& d, const Results& r) {
    addText(d, Margin, PlotTop - 17, "Крива на пълзене", 12, true);
    // Axes with arrow heads, the origin at the plot's bottom left.
    d.lines.push_back({{PlotLeft, PlotBottom}, {PlotRight + 6, PlotBottom}, 0.4, page::Black});
    d.lines.push_back({{PlotLeft, PlotBottom}, {PlotLeft, PlotTop - 6}, 0.4, page::Black});
    d.polylines.push_back({{{PlotRight + 3, PlotBottom - 1.2}, {PlotRight + 6, PlotBottom}, {PlotRight + 3, PlotBottom + 1.2}},
                           0.4, page::Black});
    d.polylines.push_back({{{PlotLeft - 1.2, PlotTop - 3}, {PlotLeft, PlotTop - 6}, {PlotLeft + 1.2, PlotTop - 3}},
                           0.4, page::Black});
    // Time ticks with their hours; strain ticks at sixths of the top label.
    for (double hours = HoursTick; hours <= HoursSpan; hours += HoursTick) {
        const page::Point at = DiagramPoint(r, hours, 0);
        d.lines.push_back({{at.x, PlotBottom}, {at.x, PlotBottom + 1.5}, 0.3, page::Black});
        d.lines.push_back({{at.x, PlotTop}, {at.x, PlotBottom}, 0.1, 0xB0B0B0});
        addText(d, at.x, PlotBottom + 5.5, numberText(hours), 8, false, page::Align::Centre);
    }
    addText(d, PlotLeft - 2, PlotBottom + 5.5, "0", 8, false, page::Align::Right);
    const double span = strainSpan(r);
    // Six strain ticks: a span of 60 gives 10, 20, ..., 60, the same labels the screen shows.
    for (int k = 1; k <= 6; ++k) {
        const double strain = span * k / 6;
        const page::Point at = DiagramPoint(r, 0, strain);
        d.lines.push_back({{PlotLeft - 1.5, at.y}, {PlotLeft, at.y}, 0.3, page::Black});
        d.lines.push_back({{PlotLeft, at.y}, {PlotRight, at.y}, 0.1, 0xB0B0B0});
        addText(d, PlotLeft - 2.5, at.y + 1.2, numberText(strain), 8, false, page::Align::Right);
    }
    addText(d, PlotRight + 6, PlotBottom + 11, "време t, h", 10, false, page::Align::Right);
    addText(d, PlotLeft - 6, PlotTop - 9, "относителна деформация ε, %", 10);

    // The ten points as circles, joined by the curve.
    page::Polyline curve{{}, 0.5, CurveColour};
    // A row whose hours or strain does not read as a number is skipped, so the curve joins only
    // readable points and is drawn only when at least two remain.
    for (std::size_t row = 0; row < 10; ++row) {
        const auto hours = numberIn(r.hours[row]);
        const auto strain = numberIn(r.strains[row]);
        if (!hours || !strain) continue;
        const page::Point at = DiagramPoint(r, *hours, *strain);
        curve.points.push_back(at);
        d.circles.push_back({at, 1.3, 0.35, 0xFFFFFF, CurveColour});
    }
    if (curve.points.size() > 1) d.polylines.push_back(curve);
}

}  // namespace

std::optional<Results> ReadResults(Application& app, std::string date) {
    // Checked in this order so formNamed is asked only for a registered form.
    if (!app.knowsForm("Form8") || !app.formNamed("Form8").loaded()) return std::nullopt;
    Results r;
    r.number = boxText(app, "Text2");
    r.stress = boxText(app, "Text5");
    r.initialLength = boxText(app, "Text6");
    // Index 5 is the last of the six axis labels Form8 writes, the top of its strain axis.
    r.axisTop = boxText(app, "Text1", 5);
    if (r.axisTop.empty()) return std::nullopt;  // before the screen's first tick
    for (int row = 0; row < 10; ++row) {
        r.hours[std::size_t(row)] = boxText(app, "Text12", row);
        r.elongations[std::size_t(row)] = boxText(app, "Text4", row);
        r.strains[std::size_t(row)] = boxText(app, "Text11", row);
    }
    r.date = std::move(date);
    return r;
}

// A value beyond the axes is drawn at the plot's edge, so the curve stays on the page.
page::Point DiagramPoint(const Results& results, double hours, double strain) {
    // x may run 4 % past 1600 h and y from 5 % below zero to 8 % over the top; 800 h and 30 % on a
    // span of 60 give (112, 216).
    const double x = std::clamp(hours / HoursSpan, 0.0, 1.04);
    const double y = std::clamp(strain / strainSpan(results), -0.05, 1.08);
    return {PlotLeft + x * (PlotRight - PlotLeft), PlotBottom - y * (PlotBottom - PlotTop)};
}

page::Drawing ResultsPage(const Results& results) {
    page::Drawing d;
    addHeading(d, results);
    addTable(d, results);
    addDiagram(d, results);
    // The footer sits at 284 mm, below the plot's 262 mm bottom and its time labels.
    addText(d, PageWidth / 2, 284, "Kestrav: виртуално изпитване на пълзене", 8, false, page::Align::Centre);
    return d;
}

}  // namespace kestrav
