/*
 * Writes AnswerKey values as text in three forms: the full key for one student, a compact printout
 * of many variants, and CSV. All three share a few helpers: joined for lists, trimmed to drop the
 * boxes' leading blanks, padded and endLine for fixed-width columns, and ExactText for the exact
 * values. A variant is labelled by K2 written before k1.
 */
#include "tools/key/key_text.h"

#include <cstdio>
#include <cstdlib>

namespace kestrav::key {

namespace {
// The separator goes only between parts, and an empty list gives "". The test is on s, so after an
// empty first part the next part also gets no separator.
std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string s;
    for (const std::string& part : parts) s += (s.empty() ? "" : separator) + part;
    return s;
}
// Numbers keep their order, so {12, 13} with ", " gives "12, 13".
std::string joined(const std::vector<Integer>& numbers, const char* separator) {
    std::vector<std::string> parts;
    for (Integer n : numbers) parts.push_back(std::to_string(n));
    return joined(parts, separator);
}
// The boxes show a leading blank before numbers of zero and above.
std::string trimmed(const std::string& shown) {
    // An empty or all-blank box becomes "".
    const std::size_t first = shown.find_first_not_of(' ');
    return first == std::string::npos ? "" : shown.substr(first);
}
// Right-pads to width. Longer text is kept whole and pushes the following columns to the right.
std::string padded(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}
// Ends a line of padded columns without the padding of its last one.
void endLine(std::string& out) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';
}
// The two numbers are written side by side in decimal: K2 = 3 and k1 = 7 give "37".
std::string variantOf(const AnswerKey& key) { return std::to_string(key.K2) + std::to_string(key.k1); }
std::vector<std::string> trimmedAll(const std::vector<std::string>& shown) {
    std::vector<std::string> out;
    for (const std::string& s : shown) out.push_back(trimmed(s));
    return out;
}
}  // namespace

// "%.4f" always writes a point, so stripping zeros stops there. 12.5 gives "12.5000", then "12.5";
// 180 gives "180.0000", then "180"; -0.00001 gives "-0.0000", then "-0", which is returned as "0".
std::string ExactText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Writes, in order: the header, the data boxes exactly as shown, one line per check with one
// stress line for each accepted force, ten reading rows in columns, and the axis label.
std::string KeyText(const AnswerKey& key) {
    std::string out;
    out += "Answer key for student number " + key.number + " (variant " + variantOf(key) +
           ": K2 = " + std::to_string(key.K2) + ", k1 = " + std::to_string(key.k1) + ")\n\n";
    out += "Data screen\n";
    out += "  length l0       " + key.length + "\n";
    out += "  width b         " + key.width + "\n";
    out += "  thickness h     " + key.thickness + "\n";
    out += "  mass m          " + key.mass + "\n";
    out += "  short arm r     " + key.armShort + "\n";
    out += "  long arm R      " + key.armLong + "\n\n";
    out += "Checks (the positive whole numbers each check accepts)\n";
    out += "  area A = b h          exact " + ExactText(key.area.exact) + " mm2, accepted " +
           joined(key.area.accepted, ", ") + "\n";
    out += "  force P = m g R / r   exact " + ExactText(key.force.exact) + " N, accepted " +
           joined(key.force.accepted, ", ") + "\n";
    for (const StressKey& s : key.stress)
        out += "  stress s = P / A      with P = " + std::to_string(s.force) + ": exact " + ExactText(s.stress.exact) +
               " MPa, accepted " + joined(s.stress.accepted, ", ") + "\n";
    out += "\nReadings (length as the length box shows it; elongation dl = l - l0 in whole mm;\n"
           "strain as the diagram shows it for each accepted elongation)\n";
    out += "  row  time h  length l, mm        exact dl   accepted dl  strain %\n";
    for (std::size_t row = 0; row < key.rows.size(); ++row) {
        const RowKey& r = key.rows[row];
        // The columns are 5, 8, 20, 11 and 13 wide. The strain column comes last and is unpadded,
        // and each accepted elongation's strain is separated by " / ".
        out += "  " + padded(std::to_string(row + 1), 5) + padded(r.hours, 8) + padded(trimmed(r.lengthShown), 20) +
               padded(ExactText(r.elongation.exact), 11) + padded(joined(r.elongation.accepted, ", "), 13) +
               joined(trimmedAll(r.strainsShown), " / ");
        endLine(out);
    }
    out += "\nStrain axis labelled up to " + key.axisTop + " %.\n";
    return out;
}

// Prints the hours once as a heading. Each variant then gets a data line, a line of data-screen
// checks, and two ten-column lines of accepted elongations and strains, with each set joined by
// "/".
std::string CompactKeyText(const std::vector<AnswerKey>& keys) {
    // Ten columns, one per reading, under a heading of the hours.
    constexpr std::size_t column = 12, margin = 8;
    std::string out = "Answer key, every variant (the last two digits of the student number decide).\n"
                      "A area, P force, s stress for each accepted force (the positive whole numbers accepted);\n"
                      "dl accepted elongations in mm, e strains in % as the diagram shows them.\n\n";
    // With no keys, only the legend is written, since the hour heading is taken from the first
    // key.
    if (keys.empty()) return out;
    out += padded("t, h", margin);
    for (const RowKey& r : keys.front().rows) out += padded(r.hours, column);
    endLine(out);
    for (const AnswerKey& key : keys) {
        out += "\n" + variantOf(key) + "  l0 " + key.length + ", b " + key.width + ", h " + key.thickness + ", m " +
               key.mass + ", r " + key.armShort + ", R " + key.armLong + "\n";
        // The force line shows the exact value, then a colon, then the accepted answers. Each
        // stress set is prefixed with the force it was computed for.
        out += "    A " + joined(key.area.accepted, "/") + "   P " + ExactText(key.force.exact) + ": " +
               joined(key.force.accepted, "/") + "   s";
        for (const StressKey& s : key.stress)
            out += "  (P " + std::to_string(s.force) + ") " + joined(s.stress.accepted, "/");
        out += "\n" + padded("    dl", margin);
        for (const RowKey& r : key.rows) out += padded(joined(r.elongation.accepted, "/"), column);
        endLine(out);
        out += padded("    e", margin);
        for (const RowKey& r : key.rows) out += padded(joined(trimmedAll(r.strainsShown), "/"), column);
        endLine(out);
    }
    return out;
}

// One header row, then one row per key. The fourteen fixed columns are followed by five for each
// of the ten readings, giving 64 columns.
std::string KeyCsv(const std::vector<AnswerKey>& keys) {
    std::string out = "variant,k1,K2,l0_mm,b_mm,h_mm,m_kg,r_mm,R_mm,area_exact,area_accepted,force_exact,force_accepted,"
                      "stress_accepted_by_force";
    for (int row = 1; row <= 10; ++row) {
        const std::string n = std::to_string(row);
        out += ",t" + n + "_h,l" + n + "_shown,dl" + n + "_exact,dl" + n + "_accepted,strain" + n + "_shown";
    }
    out += "\n";
    // Sets within a cell are separated by blanks; no cell holds a comma or quote.
    for (const AnswerKey& key : keys) {
        std::vector<std::string> stress;
        // Each force's stress set is written as "force: a b", and the sets are separated by "; ".
        for (const StressKey& s : key.stress) stress.push_back(std::to_string(s.force) + ": " + joined(s.stress.accepted, " "));
        // The box columns keep only the leading whole number via atoi, so "180 mm" becomes 180. l0
        // comes from the initialLength member rather than the length box.
        out += variantOf(key) + "," + std::to_string(key.k1) + "," + std::to_string(key.K2) + "," +
               std::to_string(key.initialLength) + "," + std::to_string(std::atoi(key.width.c_str())) + "," +
               std::to_string(std::atoi(key.thickness.c_str())) + "," + std::to_string(std::atoi(key.mass.c_str())) +
               "," + std::to_string(std::atoi(key.armShort.c_str())) + "," +
               std::to_string(std::atoi(key.armLong.c_str())) + "," + ExactText(key.area.exact) + "," +
               joined(key.area.accepted, " ") + "," + ExactText(key.force.exact) + "," +
               joined(key.force.accepted, " ") + "," + joined(stress, "; ");
        // The strains keep their order, so the n-th strain goes with the n-th accepted elongation.
        for (const RowKey& r : key.rows)
            out += "," + r.hours + "," + trimmed(r.lengthShown) + "," + ExactText(r.elongation.exact) + "," +
                   joined(r.elongation.accepted, " ") + "," + joined(trimmedAll(r.strainsShown), " ");
        out += "\n";
    }
    return out;
}

}  // namespace kestrav::key
