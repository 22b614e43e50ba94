#pragma once

class QWidget;

namespace kalmoren::ui {

// The program's name in yellow lettering on navy, shown at the top of the
// right column of the bond pages. The caller places it.
QWidget* makeTitleImage(QWidget* parent);

} // namespace kalmoren::ui
