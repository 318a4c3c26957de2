#pragma once
// Every picture decoded once, when the first form that shows it is loaded.
// Pictures are embedded as ":/assets/<name>.jpg"; a picture that is missing or
// does not decode is kept as a null image and simply not drawn.
#include <QImage>
#include <unordered_map>
#include <string>

namespace kestrav {
class Form;
}

namespace kestrav::qt {

class PictureCache {
public:
    // Decodes the form's background picture and the pictures of its controls.
    void load(const Form& form);
    // Puts a picture in directly (tests draw their own).
    void insert(const std::string& name, QImage image);
    // The decoded picture, or null when there is none.
    const QImage* find(const std::string& name) const;

private:
    void decode(const std::string& name);
    // Looked up at every paint, for each picture in the painted area.
    std::unordered_map<std::string, QImage> images_;
};

}  // namespace kestrav::qt
