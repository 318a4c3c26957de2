#include "tools/key/answer_key.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

#include "runtime/core/conversions.h"
#include "tools/key/student_run.h"

namespace kestrav::key {

namespace {

using Check = std::function<bool(StudentRun&, Integer)>;
using FreshRun = std::function<std::unique_ptr<StudentRun>()>;

const Check dataChecks[3] = {
    [](StudentRun& run, Integer a) { return run.tryArea(a); },
    [](StudentRun& run, Integer a) { return run.tryForce(a); },
    [](StudentRun& run, Integer a) { return run.tryStress(a); },
};

// The answers a run gives, in order: area, force, stress, then row by row.
struct Path {
    std::vector<Integer> data;
    std::vector<Integer> rows;
};

// A fresh run of `number` given the path's answers; with `readNextRow`, the
// next row's reading is played too, so the run stands at that row's check.
std::unique_ptr<StudentRun> replay(const std::string& number, const Path& path, bool readNextRow) {
    auto run = std::make_unique<StudentRun>(number);
    for (std::size_t i = 0; i < path.data.size(); ++i)
        if (!dataChecks[i](*run, path.data[i])) throw std::runtime_error("a data answer accepted once was refused later");
    if (path.data.size() == 3) run->goOn();
    for (std::size_t row = 0; row < path.rows.size(); ++row) {
        run->readRow(int(row));
        if (!run->tryElongation(int(row), path.rows[row]))
            throw std::runtime_error("an elongation accepted once was refused later");
    }
    if (readNextRow) run->readRow(int(path.rows.size()));
    return run;
}

// The whole numbers a check marks right. On `run`, 1, 2, 3 ... are tried until
// one is right: a wrong answer only shows the wrong mark and empties the box,
// so the run stays at the same check. Each number after it is tried on a fresh
// run brought to the same check, until one is wrong. `run` is left past the
// check with the lowest right answer.
std::vector<Integer> acceptedAnswers(StudentRun& run, const FreshRun& fresh, const Check& check) {
    constexpr Integer largest = std::numeric_limits<Integer>::max();
    Integer lowest = 1;
    while (!check(run, lowest)) {
        if (lowest == largest) throw std::runtime_error("the check takes no whole number from 1 to 32767");
        ++lowest;
    }
    std::vector<Integer> accepted{lowest};
    for (Integer next = lowest; next < largest;) {
        ++next;
        auto other = fresh();
        if (!check(*other, next)) break;
        accepted.push_back(next);
    }
    return accepted;
}

// The leading whole number of a box such as "180 mm".
Integer leadingInteger(const std::string& shown) { return Integer(std::atoi(shown.c_str())); }

}  // namespace

std::string VariantNumber(int variant) {
    const std::string digits = std::to_string(variant % 100);
    return std::string(digits.size() == 1 ? "000" : "00") + digits;
}

std::optional<AnswerKey> ComputeKey(const std::string& number) {
    auto run = std::make_unique<StudentRun>(number);
    if (!run->taken()) return std::nullopt;

    AnswerKey key;
    key.number = number;
    key.k1 = run->member("Form1", "k1");
    key.K2 = run->member("Form1", "K2");
    key.length = run->text("Form5", "Text1");
    key.width = run->text("Form5", "Text2");
    key.thickness = run->text("Form5", "Text3");
    key.mass = run->text("Form5", "Text5");
    key.armShort = run->text("Form5", "Text6");
    key.armLong = run->text("Form5", "Text7");
    key.initialLength = run->member("Form5", "c1");

    // The data screen: area, force, then the stress for each right force answer.
    Path path;
    auto freshAt = [&](const Path& p, bool readNextRow) -> FreshRun {
        return [&number, p, readNextRow] { return replay(number, p, readNextRow); };
    };
    key.area.exact = double(leadingInteger(key.width)) * leadingInteger(key.thickness);
    key.area.accepted = acceptedAnswers(*run, freshAt(path, false), dataChecks[0]);
    path.data.push_back(key.area.accepted.front());

    key.force.exact = double(leadingInteger(key.mass)) * 10 * leadingInteger(key.armLong) / leadingInteger(key.armShort);
    key.force.accepted = acceptedAnswers(*run, freshAt(path, false), dataChecks[1]);
    for (Integer force : key.force.accepted) {
        Path withForce = path;
        withForce.data.push_back(force);
        auto forceRun = force == key.force.accepted.front() ? nullptr : replay(number, withForce, false);
        StudentRun& at = forceRun ? *forceRun : *run;
        StressKey entry{force, {double(force) / path.data[0], {}}};
        entry.stress.accepted = acceptedAnswers(at, freshAt(withForce, false), dataChecks[2]);
        key.stress.push_back(entry);
    }
    path.data.push_back(key.force.accepted.front());
    path.data.push_back(key.stress.front().stress.accepted.front());
    run->goOn();

    // The measurement screen, row by row.
    for (int row = 0; row < 10; ++row) {
        RowKey& rowKey = key.rows[std::size_t(row)];
        rowKey.hours = run->text("Form7", ("Text" + std::to_string(row + 1)).c_str());
        rowKey.lengthShown = run->readRow(row);
        // Read as the screens write it ('.' before decimals), whatever the C locale.
        rowKey.elongation.exact =
            ParseNumber(Text(rowKey.lengthShown.begin(), rowKey.lengthShown.end())) - key.initialLength;
        rowKey.elongation.accepted = acceptedAnswers(
            *run, freshAt(path, true), [row](StudentRun& r, Integer a) { return r.tryElongation(row, a); });
        path.rows.push_back(rowKey.elongation.accepted.front());
    }
    run->waitForDiagram();
    key.axisTop = run->text("Form8", "Text1", 5);

    // The diagram's strains: one full run per choice of right elongations, the
    // j-th run giving each row its j-th right answer (or its last).
    std::size_t choices = 0;
    for (const RowKey& rowKey : key.rows) choices = std::max(choices, rowKey.elongation.accepted.size());
    for (std::size_t j = 0; j < choices; ++j) {
        Path chosen = path;
        for (int row = 0; row < 10; ++row) {
            const auto& accepted = key.rows[std::size_t(row)].elongation.accepted;
            chosen.rows[std::size_t(row)] = accepted[std::min(j, accepted.size() - 1)];
        }
        std::unique_ptr<StudentRun> diagramRun = j == 0 ? std::move(run) : replay(number, chosen, false);
        diagramRun->waitForDiagram();
        for (int row = 0; row < 10; ++row) {
            RowKey& rowKey = key.rows[std::size_t(row)];
            if (j < rowKey.elongation.accepted.size())
                rowKey.strainsShown.push_back(diagramRun->text("Form8", "Text11", row));
        }
    }
    return key;
}

}  // namespace kestrav::key
