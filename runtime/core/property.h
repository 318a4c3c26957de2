#pragma once
// A control property that reads like a plain value (`Image8->Visible = true`)
// and tells its control when it changes, so the form knows what to repaint
// and a timer knows when to start or stop counting.

namespace kestrav {

class Control;

// Implemented by Control: called around every real change of a property.
class PropertyOwner {
public:
    virtual void beforePropertyChange() = 0;
    virtual void afterPropertyChange(const void* property) = 0;
    // Called at every assignment, changed or not: showing a mark that already
    // shows is still news to a screen reader.
    virtual void propertyAssigned(const void* property) = 0;

protected:
    ~PropertyOwner() = default;
};

template <class T>
class Property {
public:
    Property(PropertyOwner& owner, T initial) : owner_(owner), value_(std::move(initial)) {}
    Property(const Property&) = delete;

    Property& operator=(const T& value) {
        if (!(value_ == value)) {
            owner_.beforePropertyChange();
            value_ = value;
            owner_.afterPropertyChange(this);
        }
        owner_.propertyAssigned(this);
        return *this;
    }
    // Assigning one property to another copies the value, never the owner.
    Property& operator=(const Property& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

private:
    PropertyOwner& owner_;
    T value_;
};

}  // namespace kestrav
