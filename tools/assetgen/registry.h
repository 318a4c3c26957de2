#pragma once
// Every picture registers its file name, its exact pixel size and the code that
// draws it. main.cpp renders them all (or the ones named on the command line).
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace assetgen {

using DrawFn = std::function<void(QPainter&, QSize)>;

struct Picture {
    QString file;  // without ".jpg", e.g. "Form1_Image3" or "Form7"
    QSize size;
    DrawFn draw;
};

void registerPicture(const QString& file, QSize size, DrawFn draw);
const std::vector<Picture>& pictures();

// A form's picture file defines one function that registers its pictures and
// names it with ASSETGEN_FORM(function) at namespace scope.
struct Registrar {
    explicit Registrar(void (*registerAll)());
};

}  // namespace assetgen

#define ASSETGEN_CONCAT_(a, b) a##b
#define ASSETGEN_CONCAT(a, b) ASSETGEN_CONCAT_(a, b)
#define ASSETGEN_FORM(fn) static ::assetgen::Registrar ASSETGEN_CONCAT(assetgenRegistrar_, fn)(fn)
