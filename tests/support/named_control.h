#pragma once

#include <QWidget>

#include <stdexcept>
#include <string>

namespace kalmoren::test_support {

// The control of that name and type inside `parent`, as the window tests and
// the screenshot program find them. A renamed or missing control stops the run
// with its name instead of a null pointer further on.
template <class T = QWidget> T* namedControl(const QObject& parent, const char* name)
{
    T* control = parent.findChild<T*>(name);
    if (control == nullptr)
        throw std::runtime_error(std::string("no control named ") + name);
    return control;
}

} // namespace kalmoren::test_support
